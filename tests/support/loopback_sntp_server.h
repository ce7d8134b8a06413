#pragma once
// A time server on 127.0.0.1 for tests: answers SNTP requests with its own clock shifted by a set number
// of seconds, or misbehaves on request (silence, short or forged replies). Serves on its own thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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

    /// The receive and transmit times of one answer, each this far from the system clock.
    struct ReplyTimes {
        std::int64_t receiveOffsetMs = 0;
        std::int64_t transmitOffsetMs = 0;
    };
    /// Answers request n with times[n] (the last one for every later request) instead of the shifted
    /// clock: well-formed answers whose times are wrong.
    void SetReplyTimes(std::vector<ReplyTimes> times);

  private:
    void Serve();
    engine::UdpSocket socket_;
    std::uint16_t port_ = 0;
    std::int64_t offsetMs_;
    std::atomic<Behaviour> behaviour_;
    std::atomic<int> delayMs_{0};
    std::atomic<int> requests_{0};
    std::atomic<bool> stop_{false};
    std::mutex timesLock_;
    std::vector<ReplyTimes> times_;
    std::thread thread_;
};

}  // namespace testing_support
