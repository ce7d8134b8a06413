/*
 * Accepts one connection at a time on a loopback socket, reads a whole request, records it and
 * sends back the same fixed reply. The constructor opens the socket and starts the thread that
 * runs the accept loop; the destructor raises the stop flag and waits for that thread. The
 * recorded requests are shared with the test's thread and guarded by the mutex.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace testing_support {

LoopbackHttpServer::LoopbackHttpServer(std::string reply, int status, int delayMs)
    : reply_(std::move(reply)), status_(status), delayMs_(delayMs) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so tests running side by side don't collide;
    // getsockname then reads back which one it was.
    addr.sin_port = 0;
    ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listenFd_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, since the loop uses the listening socket at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    // Joined before the socket is closed, so the thread never polls a closed descriptor.
    if (thread_.joinable()) thread_.join();
    ::close(listenFd_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // Waits at most 50 ms, which bounds how long an idle server takes to notice the stop flag.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::string request;
        char buf[4096];
        // Read the head, then as much body as Content-Length says.
        std::size_t need = std::string::npos;
        for (int guard = 0; guard < 1000; ++guard) {
            pollfd q{fd, POLLIN, 0};
            // A client silent for a second is answered on what has arrived so far.
            if (::poll(&q, 1, 1000) <= 0) break;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
            const auto head = request.find("\r\n\r\n");
            if (head != std::string::npos && need == std::string::npos) {
                std::size_t length = 0;
                const auto cl = request.find("Content-Length: ");
                if (cl != std::string::npos && cl < head) length = std::stoul(request.substr(cl + 16));
                // The head, its 4-byte blank line and the body: a head of 60 bytes with a length
                // of 5 needs 69. With no length header the body counts as 0.
                need = head + 4 + length;
            }
            if (need != std::string::npos && request.size() >= need) break;
        }
        {
            // Recorded before the delay and the answer, so a client that has its reply will find
            // its request in the list.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        if (delayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
        const std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                                   " X\r\nContent-Length: " + std::to_string(reply_.size()) +
                                   "\r\nX-Test: yes\r\nConnection: close\r\n\r\n" + reply_;
        ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(fd);
    }
}

}  // namespace testing_support
