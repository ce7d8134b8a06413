/*
 * Checks the arithmetic and the refusals of an SNTP client, first on packets built in memory, then
 * against a server on loopback. In the packet tests, Reply builds an answer with chosen server
 * times, and ReadReply turns it, together with the device's own send and receive times, into an
 * offset or an error. Offsets are whole seconds, device minus server, so a positive one means the
 * device is ahead. The loopback tests run Query and QueryConfirmed end to end and count the
 * requests that reached the server, which shows whether a query was sent, confirmed or repeated.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "engine/net/sntp_client.h"
#include "support/loopback_sntp_server.h"

using engine::NtpTimestamp;
using engine::SntpClient;
using testing_support::LoopbackSntpServer;

namespace {

constexpr std::int64_t HOUR_MS = 3'600'000;
// Servers run half a second further behind: the measured offset then truncates to the whole hours even
// when a loaded machine delays the request and the reply unevenly.
constexpr std::int64_t MARGIN_MS = 500;
// 2024-03-14 09:26:53 UTC in ms since 1970.
constexpr std::int64_t T0 = 1'710'408'413'000;

// A well-formed server reply to `sent`, with the server's receive and transmit times.
SntpClient::Packet Reply(NtpTimestamp sent, std::int64_t receiveMs, std::int64_t transmitMs) {
    SntpClient::Packet p{};
    // The byte packs three fields: the leap indicator in the top two bits (0 here), the version in
    // the next three and the mode in the low three. Version 3 with server mode 4 gives 24 + 4 =
    // 0x1C, while a request, in client mode 3, starts with 0x1B.
    p[0] = (3 << 3) | 4;
    p[1] = 2;
    // The client's own transmit time goes back as the originate time. It has to match bit for bit,
    // because that is how ReadReply ties an answer to its request.
    SntpClient::WriteTimestamp(p, 24, sent);
    SntpClient::WriteTimestamp(p, 32, NtpTimestamp::FromUnixMs(receiveMs));
    SntpClient::WriteTimestamp(p, 40, NtpTimestamp::FromUnixMs(transmitMs));
    return p;
}

}  // namespace

TEST(SntpClientTest, RequestIsAVersion3ClientPacketCarryingItsTransmitTime) {
    const auto sent = NtpTimestamp::FromUnixMs(T0);
    const auto p = SntpClient::BuildRequest(sent);
    EXPECT_EQ(p[0], 0x1B);
    EXPECT_EQ(SntpClient::ReadTimestamp(p, 40), sent);
    for (std::size_t i = 1; i < 40; ++i)
        EXPECT_EQ(p[i], 0) << i;
}

TEST(SntpClientTest, TimestampsFollowTheEraRule) {
    // 1 January 2020 lies in era 0 (top bit set); 2040 lies in era 1, after the seconds wrapped.
    for (std::int64_t ms : {T0, std::int64_t{1'577'836'800'000}, std::int64_t{2'208'988'800'000}}) {
        const auto t = NtpTimestamp::FromUnixMs(ms);
        EXPECT_EQ(t.ToUnixMs(), ms) << ms;
    }
    // NTP seconds count from 1900, which is 2,208,988,800 s before 1970. T0 gives 1,710,408,413 +
    // 2,208,988,800 = 3,919,397,213, above 2^31, so the top bit is set.
    EXPECT_NE(NtpTimestamp::FromUnixMs(T0).seconds & 0x8000'0000u, 0u);
    // For 2040 the sum is 4,417,977,600, which passes 2^32 and wraps to 123,010,304. The clear top
    // bit is the only sign that 2^32 must be added back.
    EXPECT_EQ(NtpTimestamp::FromUnixMs(2'208'988'800'000).seconds & 0x8000'0000u, 0u);
}

TEST(SntpClientTest, OffsetAllowsForTheRoundTripAndCutsTowardZero) {
    struct Case {
        const char* name;
        // The sent and received times are on the device's clock, the server time on the server's.
        // The offset is the middle of the first two minus the third.
        std::int64_t sentMs, serverMs, receivedMs;  // server answers at once: receive = transmit
        std::int64_t expected;
    };
    // In the third case the device's middle is T0 + 2000 and the server says T0 - 3,600,000 +
    // 2000, so the offset is exactly 3600 s. The second case gives -2.9 s, where rounding down
    // instead of cutting toward zero would give -3.
    const Case cases[] = {
        {"device 2.9 s ahead", T0, T0 - 2900, T0, 2},
        {"device 2.9 s behind", T0, T0 + 2900, T0, -2},
        {"one hour ahead, 4 s round trip", T0, T0 - HOUR_MS + 2000, T0 + 4000, 3600},
        {"in step, slow network", T0, T0 + 1500, T0 + 3000, 0},
    };
    for (const Case& c : cases) {
        const auto sent = NtpTimestamp::FromUnixMs(c.sentMs);
        const auto reply = Reply(sent, c.serverMs, c.serverMs);
        const auto r = SntpClient::ReadReply(reply, reply.size(), sent, c.sentMs, c.receivedMs);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        EXPECT_EQ(r.offsetSeconds, c.expected) << c.name;
    }
}

TEST(SntpClientTest, BadRepliesAreRejected) {
    const auto sent = NtpTimestamp::FromUnixMs(T0);
    struct Case {
        const char* name;
        // Changes one thing in an otherwise good reply. The length is passed separately, so the
        // short and long cases need no buffer of another size.
        void (*spoil)(SntpClient::Packet&);
        std::size_t length;
    };
    // Byte 31 is the last of the originate time, so "other originate" differs from the request by
    // the smallest possible fraction and must still be refused.
    const Case cases[] = {
        {"short", [](SntpClient::Packet&) {}, 47},
        {"long", [](SntpClient::Packet&) {}, 68},
        {"client mode", [](SntpClient::Packet& p) { p[0] = (3 << 3) | 3; }, 48},
        {"broadcast mode", [](SntpClient::Packet& p) { p[0] = (3 << 3) | 5; }, 48},
        {"version 2", [](SntpClient::Packet& p) { p[0] = (2 << 3) | 4; }, 48},
        {"unsynchronised", [](SntpClient::Packet& p) { p[0] = (3 << 6) | (3 << 3) | 4; }, 48},
        {"kiss of death", [](SntpClient::Packet& p) { p[1] = 0; }, 48},
        {"stratum 16", [](SntpClient::Packet& p) { p[1] = 16; }, 48},
        {"other originate", [](SntpClient::Packet& p) { p[31] ^= 1; }, 48},
        {"zero transmit", [](SntpClient::Packet& p) { SntpClient::WriteTimestamp(p, 40, {}); }, 48},
        {"server in 1999",
         [](SntpClient::Packet& p) {
             SntpClient::WriteTimestamp(p, 40, NtpTimestamp::FromUnixMs(915'148'800'000));
         },
         48},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that one case's damage does not carry over to the next.
        auto reply = Reply(sent, T0, T0);
        c.spoil(reply);
        const auto r = SntpClient::ReadReply(reply, c.length, sent, T0, T0 + 10);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
    }
}

TEST(SntpClientTest, ExtremeOrDisorderedServerTimesAreRejected) {
    // The LL matters: a year is 31,536,000,000 ms, which does not fit in 32 bits.
    constexpr std::int64_t YEAR_MS = 365LL * 86'400'000;
    const std::int64_t y1968 = SntpClient::UnixMsAtYear(1968);
    struct Case {
        const char* name;
        std::int64_t receiveMs, transmitMs, receivedMs;  // the request leaves at T0
    };
    // 74 years are 2,333,664,000 s, more than a signed 32-bit difference can hold. In the last
    // case the server time is exactly the middle of the wait, so the offset would be 0: the length
    // of the round trip alone must cause the refusal.
    const Case cases[] = {
        {"both times 74 years ahead", T0 + 74 * YEAR_MS, T0 + 74 * YEAR_MS, T0 + 10},
        {"transmit 74 years ahead", T0, T0 + 74 * YEAR_MS, T0 + 10},
        {"receive in 1968, transmit now", y1968, T0, T0 + 10},
        {"receive 10 years after transmit", T0 + 10 * YEAR_MS, T0, T0 + 10},
        {"receive an hour after transmit", T0 + HOUR_MS, T0, T0 + 10},
        {"server held the request 6 s", T0, T0 + 6000, T0 + 10},
        {"server held it 3 s of a 10 ms wait", T0, T0 + 3000, T0 + 10},
        {"round trip of 20 s", T0 + 10'000, T0 + 10'000, T0 + 20'000},
    };
    for (const Case& c : cases) {
        const auto sent = NtpTimestamp::FromUnixMs(T0);
        const auto reply = Reply(sent, c.receiveMs, c.transmitMs);
        const auto r = SntpClient::ReadReply(reply, reply.size(), sent, T0, c.receivedMs);
        EXPECT_FALSE(r.ok) << c.name << ": offset " << r.offsetSeconds;
        EXPECT_FALSE(r.error.empty()) << c.name;
    }
    // A server that holds the request briefly, within the round trip, is believed.
    const auto sent = NtpTimestamp::FromUnixMs(T0);
    // The server holds the request for 300 ms of a 500 ms wait, leaving 100 ms each way. The two
    // legs cancel, (-100 + 100) / 2, so the offset is 0.
    const auto reply = Reply(sent, T0 + 100, T0 + 400);
    const auto r = SntpClient::ReadReply(reply, reply.size(), sent, T0, T0 + 500);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.offsetSeconds, 0);
}

// --- against a time server on 127.0.0.1 ---

TEST(SntpClientLoopbackTest, ALargeOffsetIsBelievedOnlyWhenASecondQueryAgrees) {
    constexpr std::int64_t DAYS_3_MS = 3 * 86'400'000LL;
    using Times = LoopbackSntpServer::ReplyTimes;
    {
        // One wild answer, then the true time: refused.
        LoopbackSntpServer server(0);
        server.SetReplyTimes({Times{-DAYS_3_MS, -DAYS_3_MS}, Times{0, 0}});
        // The second argument is the limit in seconds above which an answer needs confirming.
        // Three days are 259,200 s, over the limit of 86,400, so a second request goes out, and
        // its answer of 0 contradicts the first.
        const auto r = SntpClient::QueryConfirmed(server.config(), 86'400);
        EXPECT_FALSE(r.ok) << r.offsetSeconds;
        EXPECT_NE(r.error.find("not confirmed"), std::string::npos) << r.error;
        EXPECT_EQ(server.requestsSeen(), 2);
    }
    {
        // The device really is three days ahead: both answers say so.
        LoopbackSntpServer server(-DAYS_3_MS - MARGIN_MS);
        const auto r = SntpClient::QueryConfirmed(server.config(), 86'400);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.offsetSeconds, 3 * 86'400);
        EXPECT_EQ(server.requestsSeen(), 2);
    }
    {
        // A small offset needs no second query.
        LoopbackSntpServer server(-HOUR_MS - MARGIN_MS);
        const auto r = SntpClient::QueryConfirmed(server.config(), 86'400);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.offsetSeconds, 3600);
        EXPECT_EQ(server.requestsSeen(), 1);
    }
}

TEST(SntpClientLoopbackTest, ServerOneHourBehindGivesAnOffsetOfOneHour) {
    LoopbackSntpServer server(-HOUR_MS - MARGIN_MS);
    const auto r = SntpClient::Query(server.config());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.offsetSeconds, 3600);
    EXPECT_EQ(server.requestsSeen(), 1);
}

TEST(SntpClientLoopbackTest, ServerInStepGivesZero) {
    // No margin is needed here: cutting toward zero gives 0 for an error of almost a second either
    // way.
    LoopbackSntpServer server(0);
    const auto r = SntpClient::Query(server.config());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.offsetSeconds, 0);
}

TEST(SntpClientLoopbackTest, SilentServerTimesOut) {
    LoopbackSntpServer server(0, LoopbackSntpServer::Behaviour::Silent);
    auto config = server.config();
    config.timeout = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    const auto r = SntpClient::Query(config);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("no reply"), std::string::npos) << r.error;
    // The bound lies a little under the 300 ms timeout to allow for timer granularity. There is no
    // upper bound, since a loaded machine may wake the test late.
    EXPECT_GE(took, std::chrono::milliseconds(250));
    EXPECT_EQ(server.requestsSeen(), 1);
}

TEST(SntpClientLoopbackTest, ShortForgedOrUnsynchronisedRepliesFail) {
    using B = LoopbackSntpServer::Behaviour;
    for (B b : {B::ShortReply, B::WrongOriginate, B::ClientMode, B::KissOfDeath}) {
        // The server runs an hour behind, so a bad reply that was used after all would show up as
        // an offset of 3600 instead of 0.
        LoopbackSntpServer server(-HOUR_MS - MARGIN_MS, b);
        const auto r = SntpClient::Query(server.config());
        EXPECT_FALSE(r.ok) << static_cast<int>(b);
        EXPECT_EQ(server.requestsSeen(), 1) << r.error;
        EXPECT_EQ(r.offsetSeconds, 0);
    }
}

TEST(SntpClientLoopbackTest, NoServerConfiguredFailsWithoutSending) {
    const auto r = SntpClient::Query(engine::SntpConfig{});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("no time server"), std::string::npos);
}
