#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers each request with a fixed reply and records what
// it was asked. Serves on its own thread until destroyed.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
  public:
    /// `reply` is sent as the body with `status`; `delayMs` holds each answer back.
    explicit LoopbackHttpServer(std::string reply, int status = 200, int delayMs = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    /// The raw text of every request received so far.
    std::vector<std::string> requests() const;

  private:
    void Serve();
    std::string reply_;
    int status_;
    int delayMs_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace testing_support
