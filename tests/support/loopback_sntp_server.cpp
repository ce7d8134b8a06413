/*
 * Answers time requests over UDP from the system clock plus an offset, bending the reply according
 * to the chosen behaviour. The constructor binds the socket and starts the thread; the setters may
 * be called while it runs, because the behaviour and delay are atomic and the list of reply times
 * has its own lock. The behaviour is read afresh for each request.
 */
#include "support/loopback_sntp_server.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace testing_support {
namespace {

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

LoopbackSntpServer::LoopbackSntpServer(std::int64_t offsetMs, Behaviour behaviour)
    : offsetMs_(offsetMs), behaviour_(behaviour) {
    socket_.Open();
    // Port 0 asks the system for a free port, read back below for config() to hand out.
    socket_.Bind(engine::UdpAddress::Loopback(0));
    // A short receive time-out lets the thread notice the stop flag.
    socket_.SetTimeouts(std::chrono::milliseconds(50));
    if (auto local = socket_.LocalAddress()) port_ = local->port;
    thread_ = std::thread([this] { Serve(); });
}

LoopbackSntpServer::~LoopbackSntpServer() {
    stop_ = true;
    thread_.join();
}

engine::SntpConfig LoopbackSntpServer::config() const {
    engine::SntpConfig c;
    c.host = "127.0.0.1";
    c.port = port_;
    c.timeout = std::chrono::milliseconds(1000);
    return c;
}

void LoopbackSntpServer::SetReplyTimes(std::vector<ReplyTimes> times) {
    std::lock_guard lock(timesLock_);
    times_ = std::move(times);
}

void LoopbackSntpServer::Serve() {
    using engine::SntpClient;
    while (!stop_) {
        std::array<std::uint8_t, 128> in{};
        engine::UdpAddress from;
        const auto n = socket_.Receive(in, &from);
        if (!n) continue;
        // Counts from 0 and includes requests that then go unanswered. With two entries in the
        // list, requests 0, 1 and 2 use entries 0, 1 and 1.
        const int seen = requests_++;
        ReplyTimes shift{offsetMs_, offsetMs_};
        {
            std::lock_guard lock(timesLock_);
            if (!times_.empty())
                shift = times_[std::min<std::size_t>(static_cast<std::size_t>(seen), times_.size() - 1)];
        }
        // Stamped before the delay, while the transmit time is taken after it, so the wait shows
        // up between the two times.
        const auto received = engine::NtpTimestamp::FromUnixMs(NowMs() + shift.receiveOffsetMs);
        const Behaviour b = behaviour_.load();
        if (b == Behaviour::Silent) continue;
        if (delayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_.load()));

        SntpClient::Packet out{};
        // Mode 4 marks a server's reply and 3 a client's request.
        const std::uint8_t mode = b == Behaviour::ClientMode ? 3 : 4;
        out[0] = static_cast<std::uint8_t>((3 << 3) | mode);  // leap 0, version 3
        // Stratum 0 is what marks a kiss-of-death reply.
        out[1] = b == Behaviour::KissOfDeath ? 0 : 2;
        // The request's transmit time must return as the originate time for a client to match the
        // two; flipping one bit of the fraction breaks that match.
        engine::NtpTimestamp originate = SntpClient::ReadTimestamp(in, 40);
        if (b == Behaviour::WrongOriginate) originate.fraction ^= 1;
        SntpClient::WriteTimestamp(out, 24, originate);
        const auto now = engine::NtpTimestamp::FromUnixMs(NowMs() + shift.transmitOffsetMs);
        SntpClient::WriteTimestamp(out, 32, received);
        SntpClient::WriteTimestamp(out, 40, now);
        // 44 bytes cut the transmit time, which starts at byte 40, in half.
        const std::size_t size = b == Behaviour::ShortReply ? 44 : out.size();
        socket_.SendTo(std::span<const std::uint8_t>(out.data(), size), from);
    }
}

}  // namespace testing_support
