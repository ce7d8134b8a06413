/*
 * Asks one time server over UDP how far the device clock is off and returns either an offset in
 * whole seconds or a failure text. A query resolves the host, connects a socket, reads the device
 * clock, sends the request, waits for the answer and reads the clock again. The reply check gets
 * the raw bytes and both clock readings, so it needs neither socket nor clock of its own. The one
 * state kept between calls is a random generator per thread.
 */
#include "engine/net/sntp_client.h"

#include <random>

#include <fmt/format.h>

#include "engine/net/udp_socket.h"
#include "engine/time/seconds_per_day.h"

namespace engine {
namespace {

// Seconds from 1900-01-01 (the NTP epoch) to 1970-01-01.
constexpr std::int64_t NTP_TO_UNIX = 2'208'988'800;
constexpr std::int64_t ERA_SECONDS = std::int64_t{1} << 32;

// Byte offsets of the fields of a packet.
constexpr std::size_t ORIGINATE_AT = 24;
constexpr std::size_t RECEIVE_AT = 32;
constexpr std::size_t TRANSMIT_AT = 40;

constexpr int MODE_CLIENT = 3;
constexpr int MODE_SERVER = 4;
constexpr int LEAP_UNSYNCHRONISED = 3;

SntpResult Failed(std::string why) {
    SntpResult r;
    r.error = std::move(why);
    return r;
}

std::int64_t SystemNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::int64_t NtpTimestamp::ToUnixMs() const {
    // RFC 4330 section 3: a clear top bit means the era that began on 7 February 2036.
    std::int64_t s = seconds;
    // Seconds of 0 count as 4,294,967,296, which is 2,085,978,496 s after 1970, in February 2036.
    // With the top bit deciding, stamps cover early 1968 to 2104, so the plausible years lie
    // wholly inside that window.
    if ((seconds & 0x8000'0000u) == 0) s += ERA_SECONDS;
    // The fraction counts units of 1/2^32 s. It is widened to 64 bits before the multiplication,
    // which would overflow 32: 0x80000000 * 1000 >> 32 gives 500 ms.
    const std::int64_t ms = static_cast<std::int64_t>((std::uint64_t{fraction} * 1000) >> 32);
    return (s - NTP_TO_UNIX) * 1000 + ms;
}

NtpTimestamp NtpTimestamp::FromUnixMs(std::int64_t unixMs) {
    std::int64_t s = unixMs / 1000;
    std::int64_t ms = unixMs % 1000;
    // Division cuts toward zero, so times before 1970 must borrow a second to keep the fraction
    // positive: -1 ms becomes second -1 plus 999 ms.
    if (ms < 0) {
        ms += 1000;
        s -= 1;
    }
    NtpTimestamp t;
    // The mask drops the era, so times from the 2036 wrap on start again at small numbers, which
    // ToUnixMs undoes by the top bit.
    t.seconds = static_cast<std::uint32_t>(static_cast<std::uint64_t>(s + NTP_TO_UNIX) & 0xFFFF'FFFFu);
    t.fraction = static_cast<std::uint32_t>((static_cast<std::uint64_t>(ms) << 32) / 1000);
    return t;
}

std::int64_t SntpClient::UnixMsAtYear(int year) {
    const int y = year - 1;
    // The y terms count the leap days up to the end of the year before, less those up to 1969. For
    // 2024: 365 * 54 = 19,710, plus 490 - 477 = 13, gives 19,723 days.
    const std::int64_t days =
        365LL * (year - 1970) + (y / 4 - y / 100 + y / 400) - (1969 / 4 - 1969 / 100 + 1969 / 400);
    return days * engine::SECONDS_PER_DAY * 1000;
}

bool SntpClient::IsPlausibleNetworkTime(std::int64_t unixMs) {
    // The upper bound is exclusive: the first millisecond of PLAUSIBLE_TO_YEAR is already refused.
    return unixMs >= UnixMsAtYear(PLAUSIBLE_FROM_YEAR) && unixMs < UnixMsAtYear(PLAUSIBLE_TO_YEAR);
}

// Builds both words byte by byte, most significant first, so the result does not depend on the
// host's byte order. The caller must make sure that eight bytes follow `at`; ReadReply does so
// with its size check.
NtpTimestamp SntpClient::ReadTimestamp(std::span<const std::uint8_t> p, std::size_t at) {
    auto word = [&](std::size_t i) {
        return (std::uint32_t{p[i]} << 24) | (std::uint32_t{p[i + 1]} << 16) |
               (std::uint32_t{p[i + 2]} << 8) | std::uint32_t{p[i + 3]};
    };
    return {word(at), word(at + 4)};
}

void SntpClient::WriteTimestamp(std::span<std::uint8_t> p, std::size_t at, NtpTimestamp t) {
    for (int i = 0; i < 4; ++i) {
        p[at + i] = static_cast<std::uint8_t>(t.seconds >> (24 - 8 * i));
        p[at + 4 + i] = static_cast<std::uint8_t>(t.fraction >> (24 - 8 * i));
    }
}

SntpClient::Packet SntpClient::BuildRequest(NtpTimestamp transmit) {
    // Zero-filled, so the fields not written below go out as zero.
    Packet p{};
    p[0] = (0 << 6) | (3 << 3) | MODE_CLIENT;  // 0x1B
    WriteTimestamp(p, TRANSMIT_AT, transmit);
    return p;
}

SntpResult SntpClient::ReadReply(std::span<const std::uint8_t> reply, std::size_t length, NtpTimestamp sent,
                                 std::int64_t sentMs, std::int64_t receivedMs) {
    // `length` is the size of the datagram and `reply` the buffer it landed in, which may be
    // larger. Both are tested before the fixed offsets below are read.
    if (length != PACKET_SIZE || reply.size() < PACKET_SIZE) {
        return Failed(fmt::format("reply of {} bytes, not {}", length, PACKET_SIZE));
    }
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 0x7;
    const int mode = reply[0] & 0x7;
    const int stratum = reply[1];
    if (mode != MODE_SERVER) return Failed(fmt::format("reply mode {}, not a server's", mode));
    if (version != 3 && version != 4) return Failed(fmt::format("reply version {}", version));
    if (leap == LEAP_UNSYNCHRONISED) return Failed("server clock not synchronised");
    // Stratum 0 also marks a server's refusal to serve (kiss-o'-death), which carries no usable
    // time.
    if (stratum < 1 || stratum > 15) return Failed(fmt::format("reply stratum {}", stratum));
    const NtpTimestamp originate = ReadTimestamp(reply, ORIGINATE_AT);
    // Compares both words in full, so a late answer to an earlier query fails here too.
    if (!(originate == sent)) return Failed("reply does not answer our request (originate time differs)");
    const NtpTimestamp transmit = ReadTimestamp(reply, TRANSMIT_AT);
    if (transmit.IsZero()) return Failed("reply has no transmit time");
    NtpTimestamp receive = ReadTimestamp(reply, RECEIVE_AT);
    // A missing receive time is replaced by the transmit time, which counts the server's hold as 0
    // ms.
    if (receive.IsZero()) receive = transmit;

    const std::int64_t t2 = receive.ToUnixMs();
    const std::int64_t t3 = transmit.ToUnixMs();
    if (!IsPlausibleNetworkTime(t3)) {
        return Failed(fmt::format("implausible network transmit time ({} ms since 1970)", t3));
    }
    if (!IsPlausibleNetworkTime(t2)) {
        return Failed(fmt::format("implausible network receive time ({} ms since 1970)", t2));
    }
    if (t3 < t2)
        return Failed(fmt::format("the server sent its reply {} ms before it had the request", t2 - t3));
    if (t3 - t2 > MAX_SERVER_HOLD_MS) {
        return Failed(fmt::format("the server held the request {} ms", t3 - t2));
    }
    // A device clock read as any 64-bit number is kept far from overflowing the sums below.
    constexpr std::int64_t DEVICE_MS_LIMIT = std::int64_t{1} << 52;
    if (sentMs > DEVICE_MS_LIMIT || sentMs < -DEVICE_MS_LIMIT || receivedMs > DEVICE_MS_LIMIT ||
        receivedMs < -DEVICE_MS_LIMIT)
        return Failed("the device clock is out of range");
    if (receivedMs < sentMs) return Failed("device clock went backwards during the query");
    // Time waited less time held by the server: 90 ms waited and 10 ms held leave 80 ms on the
    // network. Each clock is subtracted only from itself, so the offset between them does not
    // matter here.
    const std::int64_t roundTripMs = (receivedMs - sentMs) - (t3 - t2);
    if (roundTripMs < -ROUND_TRIP_SLACK_MS || roundTripMs > MAX_ROUND_TRIP_MS) {
        return Failed(fmt::format("implausible round trip of {} ms", roundTripMs));
    }
    // Device minus network, with the network's time taken at the middle of the round trip.
    const std::int64_t offsetMs = ((sentMs - t2) + (receivedMs - t3)) / 2;
    SntpResult r;
    r.ok = true;
    r.offsetSeconds = offsetMs / 1000;  // C++ division cuts toward zero: 2.9 s -> 2, -2.9 s -> -2
    return r;
}

SntpResult SntpClient::QueryConfirmed(const SntpConfig& config, std::int64_t confirmBeyondSeconds,
                                      std::int64_t agreeSeconds, const DeviceClock& deviceNowMs) {
    SntpResult first = Query(config, deviceNowMs);
    // A failed first query is returned as it is, without a retry. The bound is inclusive: with 60,
    // offsets from -60 to 60 need no second query.
    if (!first.ok ||
        (first.offsetSeconds <= confirmBeyondSeconds && first.offsetSeconds >= -confirmBeyondSeconds))
        return first;
    const SntpResult second = Query(config, deviceNowMs);
    if (!second.ok) {
        return Failed(
            fmt::format("an offset of {} s was not confirmed: {}", first.offsetSeconds, second.error));
    }
    const std::int64_t apart = second.offsetSeconds - first.offsetSeconds;
    if (apart > agreeSeconds || apart < -agreeSeconds) {
        return Failed(fmt::format("an offset of {} s was not confirmed: a second query measured {} s",
                                  first.offsetSeconds, second.offsetSeconds));
    }
    // The later measurement is returned, not an average: with 90 s, then 92 s and an allowance of
    // 2, the result is 92.
    return second;
}

SntpResult SntpClient::Query(const SntpConfig& config, const DeviceClock& deviceNowMs) {
    const DeviceClock now = deviceNowMs ? deviceNowMs : DeviceClock(SystemNowMs);
    if (config.host.empty()) return Failed("no time server configured");
    std::string error;
    const auto address = ResolveIpv4(config.host, config.port, &error);
    if (!address) return Failed(error);

    UdpSocket socket;
    // The time-outs are set before anything is sent, so the wait for a reply is bounded. The
    // socket's destructor closes it on every return below.
    if (!socket.Open() || !socket.SetTimeouts(config.timeout) || !socket.Connect(*address)) {
        return Failed(socket.LastError());
    }
    // The low 16 bits of the fraction (about 15 microseconds) are random: the reply must echo them.
    static thread_local std::mt19937 nonce{std::random_device{}()};
    // Read after the name lookup and the connect, so that their delay does not count as round
    // trip.
    const std::int64_t sentMs = now();
    NtpTimestamp sent = NtpTimestamp::FromUnixMs(sentMs);
    // ReadReply measures from `sentMs`, not from this altered stamp, so the random bits do not
    // touch the offset.
    sent.fraction = (sent.fraction & 0xFFFF'0000u) | (nonce() & 0xFFFFu);
    const Packet request = BuildRequest(sent);
    if (!socket.Send(request)) return Failed(socket.LastError());

    // The spare bytes are never parsed; a reply of another size is refused by its length.
    std::array<std::uint8_t, PACKET_SIZE + 16> reply{};
    const auto length = socket.Receive(reply);
    // Read before the result is examined, so that no other work lengthens the round trip.
    const std::int64_t receivedMs = now();
    if (!length) return Failed(fmt::format("no reply from {}: {}", address->ToString(), socket.LastError()));
    return ReadReply(reply, *length, sent, sentMs, receivedMs);
}

}  // namespace engine
