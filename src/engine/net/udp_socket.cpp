/*
 * Wraps one system datagram socket and the name lookup, turning system errors into texts. The
 * descriptor is -1 while closed, and failing calls return false or nothing, mostly leaving their
 * reason for LastError. Open comes first, then SetTimeouts, and Connect before Send; SendTo names
 * its own target instead. On a closed socket the system calls fail on the bad descriptor and
 * report it in the same way.
 */
#include "engine/net/udp_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

// UdpAddress holds host byte order and sockaddr_in network order; this function and FromSockaddr
// are where the two are converted.
sockaddr_in ToSockaddr(const UdpAddress& a) {
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_addr.s_addr = htonl(a.ipv4);
    s.sin_port = htons(a.port);
    return s;
}

UdpAddress FromSockaddr(const sockaddr_in& s) {
    return {ntohl(s.sin_addr.s_addr), ntohs(s.sin_port)};
}

}  // namespace

std::string UdpAddress::ToString() const {
    return fmt::format("{}.{}.{}.{}:{}", ipv4 >> 24, (ipv4 >> 16) & 0xFF, (ipv4 >> 8) & 0xFF, ipv4 & 0xFF,
                       port);
}

std::optional<UdpAddress> ResolveIpv4(const std::string& host, std::uint16_t port, std::string* error) {
    addrinfo hints{};
    // Asking for IPv4 alone is what makes the copy into a sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || found == nullptr) {
        // The resolver has its own error codes, so the text comes from gai_strerror and not from
        // errno.
        if (error) *error = fmt::format("cannot resolve '{}': {}", host, rc != 0 ? gai_strerror(rc) : "none");
        if (found) freeaddrinfo(found);
        return std::nullopt;
    }
    sockaddr_in first{};
    // Copied out before the list is freed, as the address lives inside it.
    std::memcpy(&first, found->ai_addr, sizeof first);
    freeaddrinfo(found);
    UdpAddress a = FromSockaddr(first);
    // No service was passed to the lookup, so the port has to be filled in here.
    a.port = port;
    return a;
}

UdpSocket::~UdpSocket() {
    Close();
}

// The source is left at -1, so its destructor does not close the descriptor that moved here.
UdpSocket::UdpSocket(UdpSocket&& o) noexcept : fd_(std::exchange(o.fd_, -1)), error_(std::move(o.error_)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& o) noexcept {
    if (this != &o) {
        Close();
        fd_ = std::exchange(o.fd_, -1);
        error_ = std::move(o.error_);
    }
    return *this;
}

// Reads errno, so it must directly follow the failed call. It returns false so that callers can
// write `ok || Fail(...)`.
bool UdpSocket::Fail(const char* what) {
    error_ = fmt::format("{}: {}", what, std::strerror(errno));
    return false;
}

bool UdpSocket::Open() {
    // Opening again gives up the old descriptor, and with it the time-outs, binding and peer.
    Close();
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    return fd_ >= 0 || Fail("socket");
}

void UdpSocket::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool UdpSocket::SetTimeouts(std::chrono::milliseconds timeout) {
    timeval tv{};
    // Split into seconds and microseconds: 1,500 ms becomes 1 s and 500,000 us. A time-out of zero
    // makes the system wait without limit.
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) return Fail("receive time-out");
    if (::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) return Fail("send time-out");
    return true;
}

bool UdpSocket::Bind(const UdpAddress& local) {
    const sockaddr_in s = ToSockaddr(local);
    return ::bind(fd_, reinterpret_cast<const sockaddr*>(&s), sizeof s) == 0 || Fail("bind");
}

// After a Bind to port 0 this tells which port the system picked. A failure here leaves LastError
// unchanged.
std::optional<UdpAddress> UdpSocket::LocalAddress() const {
    sockaddr_in s{};
    socklen_t len = sizeof s;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&s), &len) != 0) return std::nullopt;
    return FromSockaddr(s);
}

bool UdpSocket::Connect(const UdpAddress& peer) {
    const sockaddr_in s = ToSockaddr(peer);
    return ::connect(fd_, reinterpret_cast<const sockaddr*>(&s), sizeof s) == 0 || Fail("connect");
}

bool UdpSocket::Send(std::span<const std::uint8_t> data) {
    const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0) return Fail("send");
    return static_cast<std::size_t>(n) == data.size() || Fail("short send");
}

bool UdpSocket::SendTo(std::span<const std::uint8_t> data, const UdpAddress& to) {
    const sockaddr_in s = ToSockaddr(to);
    const ssize_t n = ::sendto(fd_, data.data(), data.size(), MSG_NOSIGNAL,
                               reinterpret_cast<const sockaddr*>(&s), sizeof s);
    if (n < 0) return Fail("sendto");
    return static_cast<std::size_t>(n) == data.size() || Fail("short send");
}

std::optional<std::size_t> UdpSocket::Receive(std::span<std::uint8_t> buffer, UdpAddress* from) {
    sockaddr_in s{};
    socklen_t len = sizeof s;
    // MSG_TRUNC reports the datagram's real length, so an over-long reply is seen as such.
    const ssize_t n =
        ::recvfrom(fd_, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&s), &len);
    if (n < 0) {
        // An expired SO_RCVTIMEO shows up as one of these codes, so it gets a plainer text than
        // strerror would give.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            error_ = "timed out";
        } else {
            Fail("receive");
        }
        return std::nullopt;
    }
    if (from) *from = FromSockaddr(s);
    // May exceed the buffer: 100 bytes sent into a buffer of 64 return 100 with 64 written. An
    // empty datagram returns 0, which is not the same as nothing.
    return static_cast<std::size_t>(n);
}

}  // namespace engine
