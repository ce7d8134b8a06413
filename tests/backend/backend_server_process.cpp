/*
 * Runs the server binary as a real child process and talks to it over HTTP. The constructor
 * launches it through Start, which reads the port actually bound from the child's first output
 * line; url() is built from that port, Send posts to it, and Post and Fault go through Send. pid_
 * is the shared state: positive while a child is owned, -1 otherwise, so Stop and Kill can be
 * called repeatedly. Restart is a Stop followed by repeated Start calls with the remembered port_.
 */
#include "backend_server_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/net/http.h"

namespace backend_test {

BackendServerProcess::BackendServerProcess(std::filesystem::path db, std::vector<std::string> extraArgs)
    : db_(std::move(db)), extraArgs_(std::move(extraArgs)) {
    Start(0);
}

BackendServerProcess::~BackendServerProcess() {
    Stop();
}

void BackendServerProcess::Start(int port) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    const std::string portText = std::to_string(port);
    const std::string dbText = db_.string();
    std::vector<std::string> args = {SWITCHYARD_BACKEND_SERVER, "--port", portText, "--db", dbText,
                                     "--test-controls"};
    args.insert(args.end(), extraArgs_.begin(), extraArgs_.end());
    // These pointers refer into args, so args must not be resized or destroyed before execv, which
    // also needs the closing null pointer.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // All allocation is done before the fork: in a child of a multithreaded process only
    // async-signal-safe calls are allowed until execv.
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(SWITCHYARD_BACKEND_SERVER, argv.data());
        // _exit skips exit handlers and the flushing of stdio buffers copied from the test
        // process. The parent then reads end of file instead of a line and throws.
        _exit(127);
    }
    // While the parent held this write end, a child that died early would never produce end of
    // file and the read loop would block.
    close(out[1]);
    // The first line says where it listens.
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    const auto colon = line.rfind(':');
    if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
        // A destructor does not run when its constructor throws, so the child has to be ended and
        // reaped here.
        Kill();
        throw std::runtime_error("the back-end server did not start: " + line);
    }
    // Takes the digits after the last colon: a line ending in ":40123" gives 40123.
    port_ = std::stoi(line.substr(colon + 1));
}

void BackendServerProcess::Stop() {
    // kill() reads 0 and negative pids as process groups or as every reachable process, so -1 must
    // not get past this check.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void BackendServerProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void BackendServerProcess::Restart() {
    Stop();
    // The port was just released; binding it again may take a moment.
    for (int attempt = 0;; ++attempt) {
        try {
            Start(port_);
            return;
        } catch (const std::exception&) {
            // Attempts 0 to 40 are followed by a sleep and attempt 41 rethrows: 42 starts with
            // about 4.1 seconds of waiting between them. port_ changes only when a start succeeds,
            // so each retry asks for the same port.
            if (attempt > 40) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

std::string BackendServerProcess::Post(const std::string& path, const std::string& body) {
    return Send(path, body).body;
}

engine::HttpResponse BackendServerProcess::Send(
    const std::string& path, const std::string& body,
    const std::vector<std::pair<std::string, std::string>>& headers) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = url() + path;
    request.body = body;
    request.headers = {{"Content-Type", "application/json"}};
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    request.timeoutSeconds = 30.0;
    return engine::CurlHttpBackend().Perform(request);
}

long BackendServerProcess::ResidentKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // Skips the six characters of "VmRSS:"; atol passes over the blanks and stops at the unit.
        // With no child the file does not open and the result is 0.
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

void BackendServerProcess::Fault(const std::string& mode, const std::string& path, int count, int delayMs) {
    const std::string answer = Post("/Test/Fault", "{\"mode\":\"" + mode + "\",\"path\":\"" + path +
                                                       "\",\"count\":" + std::to_string(count) +
                                                       ",\"delayMs\":" + std::to_string(delayMs) + "}");
    // A fatal assertion returns from this function only, which must therefore be void; the calling
    // test carries on unless it checks for the failure itself.
    ASSERT_NE(answer.find("200"), std::string::npos) << answer;
}

}  // namespace backend_test
