#pragma once
// IPv4 UDP sockets with send and receive time-outs, and the system name resolver. Used for the network
// time query; blocking calls, meant for a background thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// An IPv4 address and port, in host byte order.
struct UdpAddress {
    std::uint32_t ipv4 = 0;
    std::uint16_t port = 0;
    /// "a.b.c.d:port".
    std::string ToString() const;
    static UdpAddress Loopback(std::uint16_t port) { return {0x7F000001u, port}; }
};

/// The first IPv4 address the system resolver gives for `host`, or nothing (the reason in `error`).
std::optional<UdpAddress> ResolveIpv4(const std::string& host, std::uint16_t port, std::string* error);

class UdpSocket {
  public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    UdpSocket(UdpSocket&& o) noexcept;
    UdpSocket& operator=(UdpSocket&& o) noexcept;

    /// Opens an IPv4 datagram socket. False (reason in LastError) when the system refuses.
    bool Open();
    bool IsOpen() const { return fd_ >= 0; }
    void Close();
    /// Both directions give up after `timeout`; a receive that times out returns nothing.
    bool SetTimeouts(std::chrono::milliseconds timeout);
    /// Binds to a local address (port 0 picks a free one); for servers.
    bool Bind(const UdpAddress& local);
    /// The bound local address.
    std::optional<UdpAddress> LocalAddress() const;
    /// Fixes the peer: sends go there and datagrams from anyone else are dropped by the system.
    bool Connect(const UdpAddress& peer);

    /// Sends one datagram to the connected peer.
    bool Send(std::span<const std::uint8_t> data);
    bool SendTo(std::span<const std::uint8_t> data, const UdpAddress& to);
    /// Receives one datagram; its full length (which may exceed the buffer: the rest is cut), or nothing
    /// on time-out or error.
    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer, UdpAddress* from = nullptr);

    /// What went wrong in the last call that failed.
    const std::string& LastError() const { return error_; }

  private:
    bool Fail(const char* what);
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
