#pragma once
// The back-end server as a child process on 127.0.0.1 for the tests: started on a free port, told about
// faults through its test controls, stopped, killed and started again on the same port and database.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http.h"

namespace backend_test {

class BackendServerProcess {
  public:
    /// Starts the server on a free port with its database in `db`.
    explicit BackendServerProcess(std::filesystem::path db, std::vector<std::string> extraArgs = {});
    ~BackendServerProcess();
    BackendServerProcess(const BackendServerProcess&) = delete;
    BackendServerProcess& operator=(const BackendServerProcess&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    bool running() const { return pid_ > 0; }

    /// SIGTERM and wait.
    void Stop();
    /// SIGKILL and wait: whatever it was doing is cut off.
    void Kill();
    /// Starts again on the same port and database.
    void Restart();
    /// POST /Test/Fault: mode "fail", "delay", "stall", "drop" or "none" for calls whose path starts with
    /// `path`.
    void Fault(const std::string& mode, const std::string& path, int count = 1, int delayMs = 0);
    /// A POST to the server, answered body (blocking).
    std::string Post(const std::string& path, const std::string& body);
    /// A POST with extra headers, the whole answer (blocking).
    engine::HttpResponse Send(const std::string& path, const std::string& body,
                              const std::vector<std::pair<std::string, std::string>>& headers = {});
    /// The server's resident memory in kB (from /proc), 0 when unknown.
    long ResidentKb() const;

  private:
    void Start(int port);
    std::filesystem::path db_;
    std::vector<std::string> extraArgs_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace backend_test
