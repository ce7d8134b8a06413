/*
 * Tests the game's calendar: the replaceable clock, conversion between local time and UTC, the
 * next occurrence of a time of day, unit conversion and Unix seconds. Tests on the fixture install
 * a manual clock fixed at noon UTC on 1 June 2024 and remove it afterwards, because the clock is
 * shared through static calls. Results that depend on the zone are made repeatable by a scope
 * object that sets the process's TZ variable, and it must be alive before any local time is worked
 * out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/time/date_utils.h"
#include "core/time/local_time.h"
#include "core/time/time_units.h"
#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/log/log.h"

namespace sy {
// Readable failure messages.
void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.ToString();
}
}  // namespace sy

using namespace sy;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

// The two helpers differ only in the kind attached to the date: the same fields name an instant
// directly here, but in Local they depend on the zone in force.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromCivil(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromCivil(y, mo, d, h, mi, s, DateTimeKind::Local);
}

// Runs a test in a fixed time zone (POSIX rule, no zone files needed) and restores the process's zone.
class TimeZoneScope {
  public:
    explicit TimeZoneScope(const char* tz) {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid once setenv has changed the variable.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // The C library keeps its own copy of the zone rules, and tzset makes it read TZ again.
        // The destructor needs the same call after restoring the variable.
        tzset();
    }
    ~TimeZoneScope() {
        // A variable that was not set must be removed again, since an empty TZ does not mean the
        // same as a missing one.
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

// In POSIX rules M3.5.0/1 means the last Sunday of March at 01:00 local time. The sign of the
// offset counts westwards, so the -10 in the next rule places the zone ten hours ahead of UTC.
constexpr const char* LONDON = "GMT0BST,M3.5.0/1,M10.5.0";  // +1 h from the last Sunday of March
constexpr const char* BRISBANE = "AEST-10";                 // +10 h all year

class GameClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock = std::make_shared<ManualUnbiasedClock>(Utc(2024, 6, 1, 12, 0, 0));
        ZintuTime::SetClock(clock);
    }
    // Takes the manual clock out again so that later tests do not read its fixed time.
    void TearDown() override { ZintuTime::SetClock(nullptr); }

    std::shared_ptr<ManualUnbiasedClock> clock;
    // As a member it captures for the whole test, so errors logged by any step are counted.
    engine::LogCapture log;
};

// --- ZintuTime ---

TEST_F(GameClockTest, WithoutCorrectionTheClockIsTheDeviceClock) {
    TimeZoneScope tz(BRISBANE);
    EXPECT_EQ(ZintuTime::UtcNow().ToString(), "2024-06-01T12:00:00Z");
    const DateTime now = ZintuTime::Now();
    EXPECT_EQ(now.kind, DateTimeKind::Local);
    EXPECT_EQ(now.ToString(), "2024-06-01T22:00:00");
}

TEST_F(GameClockTest, TheOffsetIsSubtractedFromTheDeviceClock) {
    clock->SetOffsetSeconds(90.5);  // the device runs 90.5 s fast
    // 12:00:00 less 90.5 s is 11:58:29.5; the half second shows that fractions of the offset are
    // kept.
    EXPECT_EQ(ZintuTime::UtcNow(), Utc(2024, 6, 1, 11, 58, 29) + milliseconds{500});
}

TEST(SystemUnbiasedClockTest, NetworkOffsetWinsOverThePlatformOffsetUntilCleared) {
    SystemUnbiasedClock c;
    EXPECT_EQ(c.OffsetSeconds(), 0.0);
    // The two offsets are held apart: the network value hides the platform's 5.0 without
    // overwriting it, so clearing the first brings the second back.
    c.SetPlatformOffset(5.0);
    EXPECT_EQ(c.OffsetSeconds(), 5.0);
    c.SetNetworkOffset(-2.0);
    EXPECT_EQ(c.OffsetSeconds(), -2.0);
    c.ClearNetworkOffset();
    EXPECT_EQ(c.OffsetSeconds(), 5.0);
}

TEST(ZintuTimeDefaultTest, WithoutAClockSetTheSystemClockIsUsed) {
    ZintuTime::SetClock(nullptr);
    const auto before = std::chrono::system_clock::now();
    const DateTime now = ZintuTime::UtcNow();
    EXPECT_EQ(now.kind, DateTimeKind::Utc);
    // Taken before the game's own reading, this is a lower bound for it; an exact comparison would
    // fail as time moves on between the two calls.
    EXPECT_GE(now.ticks, std::chrono::duration_cast<TimeSpan>(before.time_since_epoch()));
}

TEST_F(GameClockTest, ValidTimeIfCorruptKeepsDatesUpTo3650WholeDaysAhead) {
    const DateTime now = ZintuTime::UtcNow();
    // The limit counts whole days, so 3650 days and 23 hours still passes as 3650. Past dates are
    // accepted even 10000 days back, which here is 1997 and so after 1970.
    for (const DateTime& d : {now - days{10000}, now, now + days{3650} + hours{23}}) {
        EXPECT_EQ(ZintuTime::ValidTimeIfCorrupt(d), d) << d.ToString();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameClockTest, ValidTimeIfCorruptReplacesFarFutureDatesAndLogsOnce) {
    const DateTime now = ZintuTime::UtcNow();
    // One whole day more is refused, and the current time is returned in its place.
    EXPECT_EQ(ZintuTime::ValidTimeIfCorrupt(now + days{3651}), now);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "Corrupt time value found: 2034-05-31T12:00:00Z "
                        "now:2024-06-01T12:00:00Z days:3651"),
              1);
}

TEST_F(GameClockTest, ValidTimeIfCorruptRejectsDatesBefore1970) {
    // The device is moved to 1975 so that a date just before 1970 is near the present and can be
    // refused only for its age, not for its distance.
    clock->SetDeviceUtc(Utc(1975, 1, 1));
    const DateTime early = Utc(1969, 12, 31, 23, 59, 59);
    EXPECT_EQ(ZintuTime::ValidTimeIfCorrupt(early), Utc(1975, 1, 1));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Corrupt time value found: 1969-12-31T23:59:59Z"), 1);
    // The lower limit is inclusive: midnight on 1 January 1970 is kept, one second earlier is not.
    EXPECT_EQ(ZintuTime::ValidTimeIfCorrupt(Utc(1970, 1, 1)), Utc(1970, 1, 1));
}

TEST_F(GameClockTest, ValidTimeIfCorruptComparesALocalDateByItsInstant) {
    TimeZoneScope tz(BRISBANE);
    // Taking the wall clock for UTC would add ten hours and make 3650 days and 33 hours, which is
    // 3651 whole days and would be refused. The date passes only if it is converted first.
    const DateTime local = (ZintuTime::UtcNow() + days{3650} + hours{23}).ToLocalTime();  // wall clock +10 h
    EXPECT_EQ(ZintuTime::ValidTimeIfCorrupt(local), local);
}

// --- DateTime conversions ---

TEST(DateTimeTest, LocalAndUtcConvertByTheZoneIncludingDaylightSaving) {
    TimeZoneScope tz(LONDON);
    struct Case {
        DateTime utc;
        const char* local;
    };
    // The last two cases sit on either side of the spring change: one second after 00:59:59 the
    // local clock shows 02:00:00, skipping an hour.
    for (const Case& c : {Case{Utc(2024, 1, 15, 12), "2024-01-15T12:00:00"},
                          Case{Utc(2024, 7, 15, 12), "2024-07-15T13:00:00"},
                          Case{Utc(2024, 3, 31, 0, 59, 59), "2024-03-31T00:59:59"},
                          Case{Utc(2024, 3, 31, 1), "2024-03-31T02:00:00"}}) {
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.ToString(), c.local);
        EXPECT_EQ(local.ToUniversalTime().ToString(), c.utc.ToString());
        // Equality goes by instant and not by the displayed fields, which is why the text is
        // compared separately above.
        EXPECT_EQ(local, c.utc);  // the same instant
    }
}

TEST(DateTimeTest, SubtractionAcrossADaylightSavingChangeCountsRealTime) {
    TimeZoneScope tz(LONDON);
    // Wall clocks 24 h apart across the spring change are 23 h apart in real time.
    EXPECT_EQ(Local(2024, 3, 31, 12) - Local(2024, 3, 30, 12), hours{23});
}

TEST(DateTimeTest, FractionsSurviveZoneConversion) {
    TimeZoneScope tz(BRISBANE);
    // This lies 0.75 s before 1970, so the tick count is negative. Conversion by whole seconds
    // that rounds towards zero would shift or lose the fraction here.
    const DateTime utc = Utc(1969, 12, 31, 23, 59, 59) + milliseconds{250};
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime().ticks, utc.ticks);
}

// --- LocalTime ---

TEST(LocalTimeTest, NextTimeIsStrictlyLaterAndAtMostADayLater) {
    const LocalTime t(9, 30, 0);
    // At exactly 09:30 the answer is the next day, so an event scheduled from its own due time
    // cannot fall due again at once.
    EXPECT_EQ(t.GetNextTimeAfterLocalTime(Local(2024, 5, 3, 9, 30, 0)), Local(2024, 5, 4, 9, 30, 0));
    EXPECT_EQ(t.GetNextTimeAfterLocalTime(Local(2024, 5, 3, 9, 29, 59)), Local(2024, 5, 3, 9, 30, 0));
    EXPECT_EQ(t.GetNextTimeAfterLocalTime(Local(2024, 12, 31, 23, 0, 0)), Local(2025, 1, 1, 9, 30, 0));
}

TEST(LocalTimeTest, ClampLocalTimeMovesEarlierTimesOfDayOnly) {
    const LocalTime t(9, 30, 0);
    struct Case {
        DateTime in, out;
    };
    // The 08:45 case has a later minute but an earlier hour than 09:30, so hours and minutes must
    // be compared together and not field by field.
    for (const Case& c : {Case{Local(2024, 5, 3, 9, 30, 59), Local(2024, 5, 3, 9, 30, 59)},
                          Case{Local(2024, 5, 3, 17, 0, 0), Local(2024, 5, 3, 17, 0, 0)},
                          Case{Local(2024, 5, 3, 9, 29, 0), Local(2024, 5, 3, 9, 30, 0)},
                          Case{Local(2024, 5, 3, 8, 45, 0), Local(2024, 5, 3, 9, 30, 0)}}) {
        EXPECT_EQ(t.ClampLocalTime(c.in).ToString(), c.out.ToString()) << c.in.ToString();
    }
}

TEST(LocalTimeTest, NextTimeAfterUtcIsWorkedOutOnTheLocalWallClock) {
    TimeZoneScope tz(LONDON);
    const LocalTime t(9, 0, 0);
    // Summer: 09:00 local is 08:00 UTC; winter: 09:00 UTC.
    EXPECT_EQ(t.GetNextTimeAfterUTCTime(Utc(2024, 7, 1, 7, 0)).ToString(), "2024-07-01T08:00:00Z");
    EXPECT_EQ(t.GetNextTimeAfterUTCTime(Utc(2024, 1, 1, 8, 30)).ToString(), "2024-01-01T09:00:00Z");
    // The night of the spring change: still 09:00 on the wall clock the next morning.
    EXPECT_EQ(t.GetNextTimeAfterUTCTime(Utc(2024, 3, 30, 12, 0)).ToString(), "2024-03-31T08:00:00Z");
}

TEST_F(GameClockTest, NextTimeInLocalAndUtcFollowTheGameClock) {
    TimeZoneScope tz(BRISBANE);  // game clock reads 22:00 local on 1 June
    const LocalTime t(8, 0, 0);
    // At 22:00 local time 08:00 has already passed, so the next one is on 2 June. The same instant
    // in UTC is ten hours earlier, 22:00 on 1 June.
    EXPECT_EQ(t.GetNextTimeInLocal().ToString(), "2024-06-02T08:00:00");
    EXPECT_EQ(t.GetNextTimeInUTC().ToString(), "2024-06-01T22:00:00Z");
}

// --- TimeUnits ---

TEST(TimeUnitsTest, Conversions) {
    // 1.5 days are 1.5 * 86400 = 129600 s; fractions of a unit are kept, as in the 2.5 minutes
    // giving 150 s below.
    EXPECT_FLOAT_EQ(TimeUnits::GetSecondsValue(TimeUnit::DAYS, 1.5f), 129600.0f);
    EXPECT_FLOAT_EQ(TimeUnits::GetSecondsValue(TimeUnit::MINUTES), 60.0f);
    EXPECT_FLOAT_EQ(TimeUnits::GetSecondsValue(TimeUnit::WEEKS), 604800.0f);
    EXPECT_FLOAT_EQ(TimeUnits::ConvertSecondsToTimeUnit(7200.0f, TimeUnit::HOURS), 2.0f);
    EXPECT_FLOAT_EQ(TimeUnits::GetHoursValue(TimeUnit::DAYS), 24.0f);
    EXPECT_FLOAT_EQ(TimeUnits::GetMinutesValue(TimeUnit::HOURS), 60.0f);
    EXPECT_FLOAT_EQ(TimeUnits::GetDaysValue(TimeUnit::HOURS), 1.0f / 24.0f);
    EXPECT_EQ(TimeUnits::GetAsTimeSpan(TimeUnit::HOURS), hours{1});
    EXPECT_EQ(TimeUnits::GetAsTimeSpan(TimeUnit::MINUTES, 2.5f), seconds{150});
}

TEST(TimeUnitsTest, AUnitOutsideTheTableIsACallerError) {
    EXPECT_THROW(TimeUnits::GetSecondsValue(static_cast<TimeUnit>(5)), std::out_of_range);
}

// --- DateUtils ---

TEST(DateUtilsTest, UnixSecondsBothWays) {
    EXPECT_EQ(DateUtils::SecondsSince1970ToDate(1552780800).ToString(), "2019-03-17T00:00:00Z");
    EXPECT_EQ(DateUtils::SecondsSince1970ToDate(-86400).ToString(), "1969-12-31T00:00:00Z");
    // Fractions are cut towards zero on both sides of 1970: 0.9 s gives 0 and -1.5 s gives -1,
    // where rounding down would give -2.
    EXPECT_EQ(DateUtils::DateInSecondsSince1970(Utc(1970, 1, 1) + milliseconds{900}), 0);
    EXPECT_EQ(DateUtils::DateInSecondsSince1970(Utc(1970, 1, 1) - milliseconds{1500}), -1);
    EXPECT_EQ(DateUtils::SecondsSince1970(Utc(2019, 3, 17)), 1552780800);
}

TEST(DateUtilsTest, SecondsOfALocalDateCountFromItsInstant) {
    TimeZoneScope tz(BRISBANE);
    // 10:00 in this zone is midnight UTC, so the result equals that of the UTC date in the
    // previous test.
    EXPECT_EQ(DateUtils::DateInSecondsSince1970(Local(2019, 3, 17, 10)), 1552780800);
}

TEST(DateUtilsTest, CompactDateAndMax) {
    // The digits are built as 2019 * 10000 + 3 * 100 + 17.
    EXPECT_EQ(DateUtils::GetYYYYMMDD(Utc(2019, 3, 17, 23, 59)), 20190317);
    const DateTime a = Utc(2020, 1, 1), b = Utc(2020, 1, 2);
    EXPECT_EQ(DateUtils::Max(a, b), b);
    EXPECT_EQ(DateUtils::Max(b, a), b);
}

TEST(DateUtilsTest, PrettyStringUsesTheFormatterWhenSet) {
    // Without a formatter, 26 hours are split into one day and two hours, written before the
    // minutes and seconds.
    EXPECT_EQ(DateUtils::ToPrettyString(hours{26} + minutes{3} + seconds{4}), "1.02:03:04");
    DateUtils::SetPrettyStringFormatter(
        [](TimeSpan s) { return std::to_string(std::chrono::duration_cast<minutes>(s).count()) + "m"; });
    EXPECT_EQ(DateUtils::ToPrettyString(minutes{5}), "5m");
    // The formatter is set through a static call and outlives the test, so it is removed to
    // restore the default text for others.
    DateUtils::SetPrettyStringFormatter(nullptr);
}

}  // namespace
