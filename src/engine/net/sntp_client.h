#pragma once
// A Simple Network Time Protocol client (version 3 requests, RFC 4330): asks one server for its time
// and measures how far the device clock is off. Blocking; run it on a background thread.
//
// Every reply is checked before it is believed: exactly 48 bytes, server mode, version 3 or 4, a leap
// indicator other than "unsynchronised", a stratum of 1 to 15, non-zero transmit time, and an originate
// time equal to the transmit time we sent (which carries random low bits, so a reply cannot be forged
// without seeing the request). The round trip is allowed for, and times are read by the NTP era rule.
// The server's receive and transmit times must both fall in plausible years, in order and close to each
// other, and the round trip they imply must be one a network can take. An offset larger than a set
// bound is only believed when a second query measures the same (QueryConfirmed).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine {

/// An NTP time stamp: seconds since 1900 (wrapping every 136 years) and a 32-bit fraction.
struct NtpTimestamp {
    std::uint32_t seconds = 0;
    std::uint32_t fraction = 0;
    bool IsZero() const { return seconds == 0 && fraction == 0; }
    bool operator==(const NtpTimestamp&) const = default;

    /// Milliseconds since 1970 UTC (era 0 when the top bit of the seconds is set, else era 1 from 2036).
    std::int64_t ToUnixMs() const;
    static NtpTimestamp FromUnixMs(std::int64_t unixMs);
};

struct SntpConfig {
    std::string host;
    std::uint16_t port = 123;
    std::chrono::milliseconds timeout{5000};
};

struct SntpResult {
    bool ok = false;
    /// Device UTC minus network UTC in whole seconds, cut toward zero (positive: the device is ahead).
    std::int64_t offsetSeconds = 0;
    std::string error;  // why it failed, empty when ok
};

class SntpClient {
  public:
    static constexpr std::size_t PACKET_SIZE = 48;
    using Packet = std::array<std::uint8_t, PACKET_SIZE>;
    /// The device's UTC now in milliseconds since 1970.
    using DeviceClock = std::function<std::int64_t()>;

    /// Resolves, asks and checks the reply. `deviceNowMs` defaults to the system clock.
    static SntpResult Query(const SntpConfig& config, const DeviceClock& deviceNowMs = {});

    /// A client request (leap 0, version 3, mode 3) carrying `transmit`.
    static Packet BuildRequest(NtpTimestamp transmit);
    /// Checks a reply of `length` bytes to a request that carried `sent`, sent at device time `sentMs`
    /// and received at device time `receivedMs`, and measures the offset.
    static SntpResult ReadReply(std::span<const std::uint8_t> reply, std::size_t length, NtpTimestamp sent,
                                std::int64_t sentMs, std::int64_t receivedMs);

    /// Asks once; when the offset is larger than `confirmBeyondSeconds` either way, asks again and
    /// believes it only when the second answer agrees within `agreeSeconds` (a server or a path that
    /// answers one wild time is more likely than a device clock that is days off).
    static SntpResult QueryConfirmed(const SntpConfig& config, std::int64_t confirmBeyondSeconds,
                                     std::int64_t agreeSeconds = 2, const DeviceClock& deviceNowMs = {});

    /// Network times outside these years are taken as a broken server, not as the truth.
    static constexpr int PLAUSIBLE_FROM_YEAR = 2024;
    static constexpr int PLAUSIBLE_TO_YEAR = 2075;
    /// The longest a server may hold a request between its receive and transmit times.
    static constexpr std::int64_t MAX_SERVER_HOLD_MS = 5'000;
    /// The longest round trip believed; a reply whose times make it shorter than -ROUND_TRIP_SLACK_MS
    /// (the server held the request longer than we waited for it) is made up.
    static constexpr std::int64_t MAX_ROUND_TRIP_MS = 10'000;
    static constexpr std::int64_t ROUND_TRIP_SLACK_MS = 1'000;
    /// Milliseconds since 1970 at 00:00 UTC on 1 January of `year` (proleptic Gregorian).
    static std::int64_t UnixMsAtYear(int year);
    /// Whether a time (ms since 1970) can be the network's.
    static bool IsPlausibleNetworkTime(std::int64_t unixMs);

    static NtpTimestamp ReadTimestamp(std::span<const std::uint8_t> packet, std::size_t at);
    static void WriteTimestamp(std::span<std::uint8_t> packet, std::size_t at, NtpTimestamp t);
};

}  // namespace engine
