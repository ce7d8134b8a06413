/*
 * Checks a game clock that learns from an SNTP server how far the device clock is off and keeps
 * that correction in the settings for runs without network. Each test starts a loopback server
 * with a chosen time shift or fault, names it through UseServer, and runs frames until the query
 * has succeeded or failed. The results are then read from the clock itself, from the stored
 * setting and from ZintuTime, which the rest of the game reads. The server choice and the clock
 * instance are shared static state, so the server has to be named before the clock is first made
 * or asked again, and TearDown clears both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "core/time/zintu_time.h"
#include "engine/object/object.h"
#include "services/unbiased_time.h"
#include "services_fixture.h"
#include "support/loopback_sntp_server.h"

using namespace sy;
using testing_support::LoopbackSntpServer;

namespace {

// Servers are shifted in milliseconds, while the clock's offsets are whole seconds with the
// opposite sign, positive when the device is ahead. A server at -3,600,500 ms is therefore
// expected to give an offset of 3600.
constexpr std::int64_t HOUR_MS = 3'600'000;
// Servers run half a second further behind: the measured offset then truncates to the whole hours even
// when a loaded machine delays the request and the reply unevenly.
constexpr std::int64_t MARGIN_MS = 500;

// Fixture that makes no clock itself: the first call to UnbiasedTime::Instance() does, and that
// also sends the first query. A test can thus set a stored correction and a server beforehand.
class UnbiasedTimeTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ZintuTime::SetClock(nullptr);  // the system clock, which the unbiased clock corrects
    }
    void TearDown() override {
        // The lower-case instance() is used because it can return null, whereas Instance() would
        // make a new clock just to destroy it. The clock goes before the base class clears the
        // settings and services.
        if (UnbiasedTime* t = UnbiasedTime::instance()) engine::DestroyImmediate(&t->gameObject());
        // The server choice is static and would otherwise reach the next test, including the one
        // that checks the default.
        UnbiasedTime::SetTimeServer(std::nullopt);
        ServicesTest::TearDown();
    }

    // The timeout decides how long a silent server holds up a test, so tests that expect a failed
    // query pass a short one.
    void UseServer(const LoopbackSntpServer& server, int timeoutMs = 1000) {
        auto c = server.config();
        c.timeout = std::chrono::milliseconds(timeoutMs);
        UnbiasedTime::SetTimeServer(c);
    }

    // Runs frames until the clock has taken its query's answer.
    void RunUntilAnswered() {
        // The deadline is in real time because the reply comes over a real socket. The steady
        // clock is used so that a change of the system time cannot stretch or cut the wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // On a test's first call, Instance() makes the clock here and so starts the query being
        // waited for.
        while (UnbiasedTime::Instance().IsWaitingForNetworkTime() &&
               std::chrono::steady_clock::now() < until) {
            eng().RunFrames(1);
            // Without the pause the frames would spin through, leaving the server's thread little
            // time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Answered includes failed: a query that timed out also ends the waiting, and callers tell
        // the two apart by ntpTimeOffset().
        ASSERT_FALSE(UnbiasedTime::Instance().IsWaitingForNetworkTime());
    }

    // Reads the correction through ZintuTime, so it shows what is in force for the game and not
    // just what the clock has stored.
    static std::int64_t CorrectionSeconds() { return std::llround(ZintuTime::Clock().OffsetSeconds()); }
};

// Three values differ while the first query is out: the network offset is a provisional 0,
// timeOffset() already reports the stored 3600, and the correction in force is still 0.
TEST_F(UnbiasedTimeTest, UntilTheFirstAnswerTheClockIsTheDeviceClock) {
    UnbiasedTime::SetFixedupOffsetForNetworkTime(3600);
    LoopbackSntpServer server(-HOUR_MS - MARGIN_MS, LoopbackSntpServer::Behaviour::Silent);
    UseServer(server);
    UnbiasedTime& t = UnbiasedTime::Instance();
    EXPECT_EQ(t.ntpTimeOffset(), std::optional<std::int64_t>(0));
    EXPECT_EQ(t.timeOffset(), 3600);
    EXPECT_EQ(CorrectionSeconds(), 0);
}

TEST_F(UnbiasedTimeTest, ServerOneHourBehindThenARestartWithoutNetwork) {
    {
        LoopbackSntpServer server(-HOUR_MS - MARGIN_MS);
        UseServer(server);
        RunUntilAnswered();
    }
    // The server is gone by now, so these values come from what the clock kept.
    UnbiasedTime& t = UnbiasedTime::Instance();
    EXPECT_EQ(t.ntpTimeOffset(), std::optional<std::int64_t>(3600));
    EXPECT_EQ(t.timeOffset(), 3600);
    EXPECT_EQ(UnbiasedTime::fixedupOffsetForNetworkTime(), 3600);
    EXPECT_EQ(CorrectionSeconds(), 3600);

    // A new run whose server stays silent: the stored correction takes over once the query has failed.
    engine::DestroyImmediate(&t.gameObject());
    LoopbackSntpServer silent(0, LoopbackSntpServer::Behaviour::Silent);
    // The 200 ms timeout makes the query fail soon, which is what brings the stored correction
    // into force.
    UseServer(silent, 200);
    EXPECT_EQ(CorrectionSeconds(), 3600);  // what the old clock had learnt; a new one starts at 0
    UnbiasedTime::Instance();
    EXPECT_EQ(CorrectionSeconds(), 0);
    RunUntilAnswered();
    // An empty offset means the query failed, unlike the 0 seen while the first answer is still
    // awaited.
    EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::nullopt);
    EXPECT_EQ(CorrectionSeconds(), 3600);
    EXPECT_EQ(silent.requestsSeen(), 1);
}

// Both bad replies must count as a failed query. The server is an hour off, so taking its reply
// would show as 3600 in place of the stored -120.
TEST_F(UnbiasedTimeTest, ForgedOrShortRepliesLeaveTheStoredCorrection) {
    UnbiasedTime::SetFixedupOffsetForNetworkTime(-120);
    using B = LoopbackSntpServer::Behaviour;
    for (B b : {B::ShortReply, B::WrongOriginate}) {
        LoopbackSntpServer server(-HOUR_MS - MARGIN_MS, b);
        UseServer(server);
        // The clock lives on through the loop, so the second server is asked only because of this
        // explicit call.
        UnbiasedTime::Instance().UpdateNetworkTimeOffset();
        RunUntilAnswered();
        EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::nullopt) << static_cast<int>(b);
        EXPECT_EQ(CorrectionSeconds(), -120);
        EXPECT_EQ(UnbiasedTime::fixedupOffsetForNetworkTime(), -120);
    }
}

// Unlike a new clock, which starts at 0, a resumed one uses the stored hour while its next query
// is out.
TEST_F(UnbiasedTimeTest, AfterAResumeTheStoredCorrectionHoldsUntilTheNewAnswer) {
    LoopbackSntpServer hourBehind(-HOUR_MS - MARGIN_MS);
    UseServer(hourBehind);
    RunUntilAnswered();
    LoopbackSntpServer twoHoursBehind(-2 * HOUR_MS - MARGIN_MS);
    // The delay keeps the new answer away long enough for the 3600 check after the resume.
    twoHoursBehind.SetDelayMs(100);
    UseServer(twoHoursBehind);
    eng().SetApplicationPaused(true);
    // Pausing alone already discards the network offset, before any new query is sent.
    EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::nullopt);
    eng().SetApplicationPaused(false);
    EXPECT_EQ(CorrectionSeconds(), 3600);
    RunUntilAnswered();
    EXPECT_EQ(CorrectionSeconds(), 7200);
}

TEST_F(UnbiasedTimeTest, AnAnswerFromAnEarlierSessionIsDropped) {
    LoopbackSntpServer slow(-2 * HOUR_MS - MARGIN_MS);
    // The 300 ms delay lies within the 1000 ms timeout, so this answer does arrive, only after its
    // session has ended.
    slow.SetDelayMs(300);
    UseServer(slow);
    UnbiasedTime::Instance();
    eng().SetApplicationPaused(true);  // the slow query is still out
    LoopbackSntpServer fast(-HOUR_MS - MARGIN_MS);
    UseServer(fast);
    eng().SetApplicationPaused(false);
    RunUntilAnswered();
    EXPECT_EQ(CorrectionSeconds(), 3600);
    // The earlier session's answer arrives late and changes nothing.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
        eng().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Shows that the slow server really was asked. Otherwise the test would pass without any late
    // answer.
    EXPECT_EQ(slow.requestsSeen(), 1);
    EXPECT_EQ(CorrectionSeconds(), 3600);
    EXPECT_EQ(UnbiasedTime::fixedupOffsetForNetworkTime(), 3600);
}

// The device is an hour ahead, so converting to unbiased time subtracts 3600 s, 12:00 becoming
// 11:00, and converting back adds it again.
TEST_F(UnbiasedTimeTest, ConversionsRoundTripWithTheOffsetInForce) {
    LoopbackSntpServer server(-HOUR_MS - MARGIN_MS);
    UseServer(server);
    RunUntilAnswered();
    const UnbiasedTime& t = UnbiasedTime::Instance();
    const DateTime device = DateTime::FromCivil(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(t.ConvertToUnbiasedTime(device), DateTime::FromCivil(2024, 6, 1, 11, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(t.ConvertToBiasedTime(t.ConvertToUnbiasedTime(device)), device);
}

TEST_F(UnbiasedTimeTest, ACorrectionStoredAs32BitsStillReadsAndIsRewrittenAs64) {
    // Writes the value directly as a 32-bit integer, going round the setter, to check that the
    // getter accepts that form too.
    engine::Settings::Main().SetInt(UnbiasedTime::UBT_TIME_FIX_KEY, -42);
    EXPECT_EQ(UnbiasedTime::fixedupOffsetForNetworkTime(), -42);
    const std::int64_t big = 3'000'000'000LL;  // beyond 32 bits: kept whole
    UnbiasedTime::SetFixedupOffsetForNetworkTime(big);
    EXPECT_EQ(UnbiasedTime::fixedupOffsetForNetworkTime(), big);
}

// The device's UTC minus the game's (what shipments, objectives and prices read), in seconds.
double GameBehindDeviceSeconds() {
    // The two clocks are read one after the other, so the difference is never exact and callers
    // allow a second of tolerance. A positive result means the device is ahead.
    const DateTime game = ZintuTime::UtcNow();
    const DateTime device = ZintuTime::Clock().DeviceUtcNow();
    return std::chrono::duration<double>(device - game).count();
}

// Each reply here is well formed but carries absurd times. The clock must treat the query as
// failed, store nothing and leave the game on device time.
TEST_F(UnbiasedTimeTest, ExtremeOrDisorderedServerTimesAreNeitherTakenNorStored) {
    constexpr std::int64_t YEAR_MS = 365LL * 86'400'000;
    const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    using Times = LoopbackSntpServer::ReplyTimes;
    struct Case {
        // The two shifts are the receive time and then the transmit time, relative to now. SNTP's
        // usual offset is the mean of both differences, so a single one that is 74 years out would
        // still move the result by 37 years.
        const char* name;
        Times times;
    };
    const Case cases[] = {
        {"transmit 74 years ahead", {0, 74 * YEAR_MS}},
        {"both 74 years ahead", {74 * YEAR_MS, 74 * YEAR_MS}},
        {"receive in 1968, transmit now", {engine::SntpClient::UnixMsAtYear(1968) - nowMs, 0}},
        {"receive 10 years after transmit", {10 * YEAR_MS, 0}},
    };
    for (const Case& c : cases) {
        LoopbackSntpServer server(0);
        server.SetReplyTimes({c.times});
        UseServer(server);
        UnbiasedTime::Instance().UpdateNetworkTimeOffset();
        RunUntilAnswered();
        // Proves the server was asked, so the missing offset comes from a refusal and not from a
        // query that was never sent.
        EXPECT_GE(server.requestsSeen(), 1) << c.name;
        EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::nullopt) << c.name;
        // The key must be absent altogether; a stored zero would fail too. One clock serves the
        // whole loop, so anything stored by one case would also show up in the next.
        EXPECT_FALSE(engine::Settings::Main().HasKey(UnbiasedTime::UBT_TIME_FIX_KEY)) << c.name;
        EXPECT_NEAR(GameBehindDeviceSeconds(), 0.0, 1.0) << c.name;
        EXPECT_GT(ZintuTime::UtcNow().Year(), 2020) << c.name;
    }
}

TEST_F(UnbiasedTimeTest, AnOffsetOfDaysIsTakenOnlyWhenASecondAnswerAgrees) {
    constexpr std::int64_t DAYS_3_MS = 3 * 86'400'000LL;
    using Times = LoopbackSntpServer::ReplyTimes;
    {
        LoopbackSntpServer once(0);
        // The first reply is three days behind and the second is right. They disagree, so neither
        // gives an offset.
        once.SetReplyTimes({Times{-DAYS_3_MS, -DAYS_3_MS}, Times{0, 0}});
        UseServer(once);
        RunUntilAnswered();
        EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::nullopt);
        EXPECT_FALSE(engine::Settings::Main().HasKey(UnbiasedTime::UBT_TIME_FIX_KEY));
        EXPECT_NEAR(GameBehindDeviceSeconds(), 0.0, 1.0);
    }
    LoopbackSntpServer always(-DAYS_3_MS - MARGIN_MS);
    UseServer(always);
    // The clock already exists from the first part, so the new server has to be asked explicitly.
    UnbiasedTime::Instance().UpdateNetworkTimeOffset();
    RunUntilAnswered();
    EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::optional<std::int64_t>(3 * 86'400));
    EXPECT_EQ(UnbiasedTime::fixedupOffsetForNetworkTime(), 3 * 86'400);
}

// The stored value is judged when a clock is made, in either direction and even without an answer
// from the network. A refused value is also deleted from the settings.
TEST_F(UnbiasedTimeTest, AnImplausibleStoredCorrectionIsDroppedAtLoad) {
    constexpr std::int64_t YEAR_S = 365LL * 86'400;
    LoopbackSntpServer silent(0, LoopbackSntpServer::Behaviour::Silent);
    for (const std::int64_t stored : {-74 * YEAR_S, 60 * YEAR_S, 200 * YEAR_S}) {
        UnbiasedTime::SetFixedupOffsetForNetworkTime(stored);
        UseServer(silent, 100);
        RunUntilAnswered();  // the query fails: the stored correction would be all there is
        EXPECT_EQ(UnbiasedTime::Instance().timeOffset(), 0) << stored;
        EXPECT_FALSE(engine::Settings::Main().HasKey(UnbiasedTime::UBT_TIME_FIX_KEY)) << stored;
        EXPECT_NEAR(GameBehindDeviceSeconds(), 0.0, 1.0) << stored;
        // Destroying the clock makes the next pass create a new one, which then loads that pass's
        // stored value.
        engine::DestroyImmediate(&UnbiasedTime::Instance().gameObject());
    }
    // A plausible one (the device a week ahead) is kept.
    UnbiasedTime::SetFixedupOffsetForNetworkTime(7 * 86'400);
    // Makes a new clock that still uses the silent server and 100 ms timeout of the last pass, so
    // the stored week is all it has to go by.
    RunUntilAnswered();
    EXPECT_EQ(UnbiasedTime::Instance().timeOffset(), 7 * 86'400);
    EXPECT_NEAR(GameBehindDeviceSeconds(), 7 * 86'400.0, 1.0);
}

TEST_F(UnbiasedTimeTest, HeadlessRunsAskNoServerByDefault) {
    // Tests run without a window: the default is not to go on the network at all.
    EXPECT_TRUE(UnbiasedTime::TimeServer().host.empty());
}

// 36525 * 864'000 is 365.25 * 86'400'000, the milliseconds in one such year, arranged to stay in
// whole numbers.
constexpr std::int64_t YEARS_32_MS = 32LL * 36525 * 864'000;  // 32 years of 365.25 days: 2058

TEST_F(UnbiasedTimeTest, AConsistentLieFarFromTheDeviceClockIsRefusedAndNeverStored) {
    // Every answer says 2058: the confirming second query agrees, which used to be enough.
    LoopbackSntpServer liar(YEARS_32_MS);
    UseServer(liar);
    RunUntilAnswered();
    EXPECT_GE(liar.requestsSeen(), 1);
    EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::nullopt);
    EXPECT_FALSE(engine::Settings::Main().HasKey(UnbiasedTime::UBT_TIME_FIX_KEY));
    EXPECT_NEAR(GameBehindDeviceSeconds(), 0.0, 1.0);

    // After a trusted answer, a lie at a resume is refused too, and the trusted correction stays stored.
    LoopbackSntpServer hourBehind(-HOUR_MS - MARGIN_MS);
    UseServer(hourBehind);
    UnbiasedTime::Instance().UpdateNetworkTimeOffset();
    RunUntilAnswered();
    EXPECT_EQ(UnbiasedTime::fixedupOffsetForNetworkTime(), 3600);
    UseServer(liar);
    // Ending and starting the session directly does what a pause and resume would, and sends a new
    // query to the server named above.
    UnbiasedTime::Instance().SessionEnd();
    UnbiasedTime::Instance().SessionStart();
    RunUntilAnswered();
    EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::nullopt);
    EXPECT_EQ(UnbiasedTime::fixedupOffsetForNetworkTime(), 3600);
    // With the new answer refused, the clock falls back on the stored hour and not on the plain
    // device time.
    EXPECT_NEAR(GameBehindDeviceSeconds(), 3600.0, 1.0);
}

TEST_F(UnbiasedTimeTest, AStoredCorrectionBeyondTheTrustedDistanceIsDroppedAtLoad) {
    LoopbackSntpServer silent(0, LoopbackSntpServer::Behaviour::Silent);
    constexpr std::int64_t DAY_S = 86'400;
    struct Case {
        std::int64_t stored;
        bool kept;
    };
    // The cases close in on the limit from both sides: 29 days is kept and 31 days is dropped.
    // -1'000'000'000 s is nearly 32 years.
    for (const Case c : {Case{-1'000'000'000, false}, Case{40 * DAY_S, false}, Case{-31 * DAY_S, false},
                         Case{29 * DAY_S, true}, Case{-29 * DAY_S, true}}) {
        UnbiasedTime::SetFixedupOffsetForNetworkTime(c.stored);
        UseServer(silent, 100);
        RunUntilAnswered();
        EXPECT_EQ(UnbiasedTime::Instance().timeOffset(), c.kept ? c.stored : 0) << c.stored;
        EXPECT_EQ(engine::Settings::Main().HasKey(UnbiasedTime::UBT_TIME_FIX_KEY), c.kept) << c.stored;
        // Clock and key are both removed, so each case loads only the value it stored itself.
        engine::DestroyImmediate(&UnbiasedTime::Instance().gameObject());
        engine::Settings::Main().DeleteKey(UnbiasedTime::UBT_TIME_FIX_KEY);
    }
}

TEST_F(UnbiasedTimeTest, ASettingNamesTheTimeServer) {
    LoopbackSntpServer hourBehind(-HOUR_MS - MARGIN_MS);
    // The setting is written as host, colon, port. UseServer is not called in this test, so the
    // setting alone decides which server is asked.
    engine::Settings::Main().SetString(UnbiasedTime::TIME_SERVER_SETTING,
                                       "127.0.0.1:" + std::to_string(hourBehind.port()));
    EXPECT_EQ(UnbiasedTime::TimeServer().host, "127.0.0.1");
    EXPECT_EQ(UnbiasedTime::TimeServer().port, hourBehind.port());
    // The clock is first made here, after the setting is in place, so its first query already goes
    // to the named server.
    RunUntilAnswered();
    EXPECT_GE(hourBehind.requestsSeen(), 1);
    EXPECT_EQ(UnbiasedTime::Instance().ntpTimeOffset(), std::optional<std::int64_t>(3600));

    // A port that is not a number discards the whole entry, host included, and the default server
    // is used instead.
    engine::Settings::Main().SetString(UnbiasedTime::TIME_SERVER_SETTING, "time.example:notaport");
    EXPECT_EQ(UnbiasedTime::TimeServer().host, UnbiasedTime::DEFAULT_TIME_SERVER);
    engine::Settings::Main().DeleteKey(UnbiasedTime::TIME_SERVER_SETTING);
    EXPECT_TRUE(UnbiasedTime::TimeServer().host.empty());
}

}  // namespace
