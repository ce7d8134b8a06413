/*
 * Accepts connections on the thread that calls Serve and passes their descriptors through a
 * mutex-guarded queue to a fixed pool of workers, where a worker keeps one connection from its
 * first request to its close. The library parses and answers requests through a stream whose waits
 * are bounded by the request's deadlines, so an expired deadline reaches it as a failed read or
 * write. The stop flag is looked at by the accept loop, by the workers and between a connection's
 * requests. The socket must be bound before Serve is called.
 */
#include "deadline_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace backend_server {

namespace {

using Clock = std::chrono::steady_clock;

std::string AddressText(const sockaddr_storage& address, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        port = ntohs(in->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* in = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
        port = ntohs(in->sin6_port);
    }
    return text;
}

/// Waits until `fd` is ready for `events` or `until` passes; true when ready.
bool WaitFor(int fd, short events, Clock::time_point until) {
    // One poll lasts at most a second and the time left is worked out anew in each round, so an
    // interrupting signal cannot stretch the deadline: 2500 ms are waited as about 1000, 1000 and
    // 500.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int rc = poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
        // A hang-up or socket error counts as ready, so the recv or send that follows reports it
        // at once.
        if (rc > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        if (rc < 0 && errno != EINTR) return false;
    }
}

/// One connection's socket. Reads end at the request's deadline or after a silence of the idle time,
/// whichever comes first; the answer has its own deadline from its first byte.
class DeadlineStream final : public httplib::Stream {
  public:
    DeadlineStream(int fd, const DeadlineServer::Limits& limits) : fd_(fd), limits_(limits) {}

    void StartRequest() {
        readUntil_ = Clock::now() + std::chrono::seconds(limits_.requestSeconds);
        // Without this, the next answer on a kept-alive connection would inherit the previous
        // answer's deadline.
        writeUntil_.reset();
    }

    bool is_readable() const override { return WaitFor(fd_, POLLIN, ReadLimit()); }
    bool is_writable() const override { return WaitFor(fd_, POLLOUT, WriteLimit()); }

    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        ssize_t n;
        do {
            n = recv(fd_, ptr, size, 0);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    ssize_t write(const char* ptr, size_t size) override {
        // The answer's clock starts at its first write, so time spent reading and handling the
        // request is not taken from it.
        if (!writeUntil_) writeUntil_ = Clock::now() + std::chrono::seconds(limits_.requestSeconds);
        if (!is_writable()) return -1;
        ssize_t n;
        do {
            // MSG_NOSIGNAL turns a write to a closed peer into an error return; a SIGPIPE would
            // end the process.
            n = send(fd_, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        port = 0;
        ip = getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0
                 ? AddressText(address, port)
                 : std::string();
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        port = 0;
        ip = getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0
                 ? AddressText(address, port)
                 : std::string();
    }

    socket_t socket() const override { return fd_; }

  private:
    Clock::time_point ReadLimit() const {
        // With 2 s idle and 5 s per request, a read begun 4 s into the request gives up at 5 s,
        // not at 6.
        return std::min(readUntil_, Clock::now() + std::chrono::seconds(limits_.idleSeconds));
    }
    Clock::time_point WriteLimit() const {
        return std::min(writeUntil_.value_or(Clock::now()), Clock::now() + std::chrono::seconds(5));
    }

    int fd_;
    const DeadlineServer::Limits& limits_;
    Clock::time_point readUntil_ = Clock::now();
    std::optional<Clock::time_point> writeUntil_;
};

}  // namespace

DeadlineServer::DeadlineServer(Limits limits) : limits_(limits) {}

DeadlineServer::~DeadlineServer() {
    Stop();
    // After a finished Serve the list is already empty; otherwise the threads must be joined here,
    // since destroying a joinable std::thread terminates the process.
    for (std::thread& t : workers_) {
        if (t.joinable()) t.join();
    }
}

void DeadlineServer::Stop() {
    stop_ = true;
    wake_.notify_all();
}

void DeadlineServer::Serve() {
    for (int i = 0; i < limits_.workers; ++i)
        workers_.emplace_back([this] { Work(); });
    const int listening = svr_sock_;
    while (!stop_) {
        pollfd p{listening, POLLIN, 0};
        // The timeout lets the loop see the stop flag within about 100 ms when nobody connects.
        if (poll(&p, 1, 100) <= 0) continue;
        const int fd = accept(listening, nullptr, nullptr);
        if (fd < 0) continue;
        {
            std::lock_guard lock(mutex_);
            waiting_.push_back(fd);
        }
        wake_.notify_one();
    }
    // Workers finish the request in hand before they end, and only then are connections nobody
    // took closed unserved.
    for (std::thread& t : workers_)
        t.join();
    workers_.clear();
    std::lock_guard lock(mutex_);
    for (int fd : waiting_)
        close(fd);
    waiting_.clear();
}

void DeadlineServer::Work() {
    for (;;) {
        int fd;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
            // Stopping comes before waiting work: descriptors still queued are left for Serve to
            // close.
            if (stop_) return;
            fd = waiting_.front();
            waiting_.pop_front();
        }
        ServeConnection(fd);
        // ServeConnection never closes the descriptor on its own returns; the worker owns it from
        // the queue to here.
        close(fd);
    }
}

void DeadlineServer::ServeConnection(int fd) {
    DeadlineStream stream(fd, limits_);
    for (int left = limits_.requestsPerConnection; left > 0 && !stop_; --left) {
        // Between requests the connection may stay silent for the idle time; the request's clock starts
        // with its first byte.
        if (!WaitFor(fd, POLLIN, Clock::now() + std::chrono::seconds(limits_.idleSeconds))) return;
        stream.StartRequest();
        bool closed = false;
        // On the last allowed request `left` is 1, which tells the library to close the connection
        // after answering. The callback fills in the caller's address on the request.
        if (!process_request(stream, left == 1, closed, [&](httplib::Request& req) {
                stream.get_remote_ip_and_port(req.remote_addr, req.remote_port);
            }))
            return;
        if (closed) return;
    }
}

}  // namespace backend_server
