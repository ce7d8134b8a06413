#pragma once
// The HTTP server with a deadline for each whole request. The library's own loop times each read on its
// own, so a caller that sends one byte just before every read times out holds a worker for as long as it
// likes; enough of them hold every worker. Here each request (request line, headers, body and answer) must
// be done within REQUEST_SECONDS of its first byte, and a connection silent for IDLE_SECONDS is closed.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace backend_server {

class DeadlineServer : public httplib::Server {
  public:
    struct Limits {
        int workers = 64;
        int idleSeconds = 2;
        int requestSeconds = 5;
        int requestsPerConnection = 100;
    };

    explicit DeadlineServer(Limits limits);
    ~DeadlineServer() override;

    /// Serves the bound socket until Stop(); returns when every worker has ended.
    void Serve();
    /// Callable from any thread (a signal's waiting thread).
    void Stop();

  private:
    void Work();
    void ServeConnection(int fd);

    Limits limits_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<int> waiting_;
    std::vector<std::thread> workers_;
};

}  // namespace backend_server
