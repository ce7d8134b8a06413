#pragma once
// A time server on 127.0.0.1 for tests: answers SNTP requests with its own clock shifted by a set number
// of seconds, or misbehaves on request (silence, short or forged replies). Serves on its own thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/net/sntp_client.h"
#include "engine/net/udp_socket.h"

namespace testing_support {

class LoopbackSntpServer {
  public:
    enum class Behaviour { Answer, Silent, ShortReply, WrongOriginate, ClientMode, KissOfDeath };

    /// The server's clock runs `offsetMs` from the system clock (negative: behind).
    explicit LoopbackSntpServer(std::int64_t offsetMs = 0, Behaviour behaviour = Behaviour::Answer);
    ~LoopbackSntpServer();
    LoopbackSntpServer(const LoopbackSntpServer&) = delete;
    LoopbackSntpServer& operator=(const LoopbackSntpServer&) = delete;

    std::uint16_t port() const { return port_; }
    engine::SntpConfig config() const;
    int requestsSeen() const { return requests_.load(); }
    void SetBehaviour(Behaviour b) { behaviour_.store(b); }
    /// Holds each answer back this long.
    void SetDelayMs(int ms) { delayMs_.store(ms); }

  private:
    void Serve();
    engine::UdpSocket socket_;
    std::uint16_t port_ = 0;
    std::int64_t offsetMs_;
    std::atomic<Behaviour> behaviour_;
    std::atomic<int> delayMs_{0};
    std::atomic<int> requests_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace testing_support
