/*
 * Checks a counter that keeps separate credits and debits per device and takes its value as the
 * credits less the debits over the entries. SetValue files the difference from the current value
 * under the id given by an install-id provider, so most tests run in a fixture that installs one.
 * Read builds counters from JSON text, and the tests then inspect the entries, the totals, the
 * serialised text and the captured log. Later tests cover sums beyond 64 bits, the repair of
 * impossible balances, and merges in which an opening balance counts once.
 */
#include <gtest/gtest.h>

#include "support/fixed_device_id.h"

#include <limits>
#include <string>

#include "core/device/per_device_int.h"
#include "core/utils/json_helper.h"
#include "engine/log/log.h"

using namespace sy;

namespace {

using testing_support::FixedDevice;

// A failed parse marks the test as failed but still returns an empty counter, so the caller goes
// on without dereferencing an empty result.
PerDeviceInt Read(const std::string& text) {
    auto c = JsonHelper::Deserialize<PerDeviceInt>(text);
    EXPECT_TRUE(c) << text;
    return c ? *c : PerDeviceInt();
}

// The provider is a static pointer shared by the counters. TearDown clears it while the install
// member still exists, since the fixture is destroyed after TearDown, so no dangling pointer
// reaches the next test.
class PerDeviceIntTest : public ::testing::Test {
  protected:
    void SetUp() override { PerDeviceInt::SetInstallIDProvider(&install); }
    void TearDown() override { PerDeviceInt::SetInstallIDProvider(nullptr); }

    FixedDevice install{"install-A"};
};

TEST_F(PerDeviceIntTest, ANewCounterIsZeroWithoutEntries) {
    const PerDeviceInt c;
    EXPECT_EQ(c.Value(), 0);
    EXPECT_EQ(c.totalCredits(), 0);
    EXPECT_EQ(c.totalDebits(), 0);
    EXPECT_TRUE(c.deviceDict().empty());
    EXPECT_EQ(JsonHelper::Serialize(c), R"({"deviceDict":{}})");
}

TEST_F(PerDeviceIntTest, RisesAreCreditsAndFallsAreDebitsOfThisDevice) {
    PerDeviceInt c;
    c.SetValue(10);
    // Going from 10 to 4 leaves the credits at 10 and records the fall of 6 as debits, so both
    // totals only grow under SetValue here.
    c.SetValue(4);
    EXPECT_EQ(c.Value(), 4);
    EXPECT_EQ(c.totalCredits(), 10);
    EXPECT_EQ(c.totalDebits(), 6);
    EXPECT_EQ(JsonHelper::Serialize(c), R"({"deviceDict":{"install-A":{"credits":10,"debits":6}}})");
    EXPECT_EQ(c.ToString(), "[4 (+10, -6)]");
    EXPECT_EQ(c.deviceDict().at("install-A").ToString(), "[+10 -6]");
}

TEST_F(PerDeviceIntTest, SettingTheCurrentValueCreatesNoEntry) {
    PerDeviceInt c;
    // The difference is 0, so there is nothing to file.
    c.SetValue(0);
    EXPECT_TRUE(c.deviceDict().empty());
}

TEST_F(PerDeviceIntTest, ASavedCounterKeepsOtherDevicesAndTheirOrder) {
    const std::string text =
        R"({"deviceDict":{"B":{"credits":5,"debits":0},"A":{"credits":50,"debits":20}}})";
    FixedDevice deviceB("B");
    PerDeviceInt c(&deviceB);
    c = Read(text);
    // B gives 5 and A gives 50 - 20 = 30, so the value is 35.
    EXPECT_EQ(c.Value(), 35);
    PerDeviceInt onB(&deviceB);
    // Loading into an existing counter keeps its provider. Raising 35 to 40 therefore adds 5 to
    // B's own credits, and A's entry, still second in the text, stays untouched.
    from_json(OrderedJson::parse(text), onB);
    onB.SetValue(40);
    EXPECT_EQ(onB.deviceDict().at("B").Credits(), 10);
    EXPECT_EQ(JsonHelper::Serialize(onB),
              R"({"deviceDict":{"B":{"credits":10,"debits":0},"A":{"credits":50,"debits":20}}})");
}

TEST_F(PerDeviceIntTest, CountsAreSixtyFourBit) {
    PerDeviceInt c;
    c.SetValue(5'000'000'000);
    // The fall from 5,000,000,000 to -3,000,000,000 is a debit of 8,000,000,000, more than 32 bits
    // can hold.
    c.SetValue(-3'000'000'000);
    EXPECT_EQ(c.Value(), -3'000'000'000);
    const std::string text = JsonHelper::Serialize(c);
    EXPECT_EQ(text, R"({"deviceDict":{"install-A":{"credits":5000000000,"debits":8000000000}}})");
    EXPECT_EQ(Read(text).Value(), -3'000'000'000);
}

TEST_F(PerDeviceIntTest, NegativeOrNonIntegerSavedCountsAreRejected) {
    engine::LogCapture log;
    // The three bad values -100, 2.5 and "9" read as 0 with one error each, while the good half of
    // an entry is kept. C's absent debits are not an error. The value is -3 + 7 + 0 = 4.
    const PerDeviceInt c = Read(
        R"({"deviceDict":{"A":{"credits":-100,"debits":3},"B":{"credits":7,"debits":2.5},"C":{"credits":"9"}}})");
    EXPECT_EQ(c.deviceDict().at("A").Credits(), 0);
    EXPECT_EQ(c.deviceDict().at("A").Debits(), 3);
    EXPECT_EQ(c.deviceDict().at("B").Debits(), 0);
    EXPECT_EQ(c.deviceDict().at("C").Credits(), 0);
    EXPECT_EQ(c.Value(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Broken per-device counter in saved data"), 3);
    EXPECT_TRUE(log.Contains("\"credits\" of device 'A' is -100"));
}

TEST_F(PerDeviceIntTest, MissingPartsReadAsEmptyOrZero) {
    EXPECT_EQ(Read("{}").Value(), 0);
    // A null dictionary reads like an absent one.
    EXPECT_EQ(Read(R"({"deviceDict":null})").Value(), 0);
    EXPECT_EQ(Read(R"({"deviceDict":{"A":{"credits":3}}})").Value(), 3);
}

TEST_F(PerDeviceIntTest, ClearDebitsRemovesEveryDebit) {
    PerDeviceInt c = Read(R"({"deviceDict":{"A":{"credits":2,"debits":5}}})");
    EXPECT_EQ(c.Value(), -3);
    // The debits of device A are cleared although this device is install-A, so the value returns
    // to the credits, 2.
    c.ClearDebits();
    EXPECT_EQ(c.Value(), 2);
}

TEST_F(PerDeviceIntTest, DeviceDataAdd) {
    PerDeviceInt::DeviceData d;
    d.Add(7);
    // A negative amount is stored as a positive debit of 3, and adding 0 changes neither side.
    d.Add(-3);
    d.Add(0);
    EXPECT_EQ(d.Credits(), 7);
    EXPECT_EQ(d.Debits(), 3);
    EXPECT_EQ(d.Value(), 4);
}

TEST(PerDeviceIntInstallIdTest, ACounterMadeBeforeTheInstallIdFilesChangesUnderItOnceItExists) {
    PerDeviceInt::SetInstallIDProvider(nullptr);
    PerDeviceInt c;  // e.g. read from the save before the install id was created
    engine::LogCapture log;
    c.SetValue(5);  // still no install id: nothing is filed under a made-up id
    EXPECT_EQ(c.Value(), 0);
    EXPECT_TRUE(c.deviceDict().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "this device has no install id yet"), 1);

    FixedDevice install("install-Z");
    // The counter was made while no provider was set, so the id has to be looked up at the time of
    // the change, not fixed at construction.
    PerDeviceInt::SetInstallIDProvider(&install);
    c.SetValue(5);
    EXPECT_EQ(c.deviceDict().at("install-Z").Credits(), 5);
    // This test has no fixture to clear the static pointer, and install is about to go out of
    // scope.
    PerDeviceInt::SetInstallIDProvider(nullptr);
}

TEST(PerDeviceIntInstallIdTest, AnEmptyIdCountsAsNoId) {
    FixedDevice none("");
    PerDeviceInt c(&none);
    engine::LogCapture log;
    c.SetValue(1);
    EXPECT_TRUE(c.deviceDict().empty());
}

}  // namespace

TEST_F(PerDeviceIntTest, SumsPastSixtyFourBitsAreHeldAtTheLimitNotWrapped) {
    engine::LogCapture log;
    // Two devices of 2^62 credits each: the exact sum is 2^63, one past the limit.
    const std::int64_t quarter = std::int64_t{1} << 62;
    // Doubled braces are literal ones for fmt, and {0} puts the same number in both places.
    PerDeviceInt c =
        Read(fmt::format(R"({{"deviceDict":{{"A":{{"credits":{0}}},"B":{{"credits":{0}}}}}}})", quarter));
    EXPECT_EQ(c.Value(), std::numeric_limits<std::int64_t>::max()) << "never -2^63";
    EXPECT_EQ(c.totalCredits(), std::numeric_limits<std::int64_t>::max());
    // Value and totalCredits have both met the limit by now, yet one error is logged.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "sum past 64 bits"), 1);
    // As a balance it is repaired to the limit by this device's debits, which merges keep.
    EXPECT_EQ(c.Balance("coins"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "The balance of coins is impossible"), 1);
    // One debit brings the exact sum 2^63 down to 2^63 - 1, the largest value that fits, so the
    // second Balance call finds nothing to repair.
    EXPECT_EQ(c.deviceDict().at("install-A").Debits(), 1);
    EXPECT_EQ(c.Balance("coins"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "The balance of coins is impossible"), 1) << "repaired once";

    // A device's own count held at the limit rather than wrapped.
    PerDeviceInt::DeviceData d(std::numeric_limits<std::int64_t>::max() - 1, 0);
    d.Add(5);
    EXPECT_EQ(d.Credits(), std::numeric_limits<std::int64_t>::max());
    // The lowest 64-bit number has no positive counterpart: its size is 2^63, so the debits are
    // held at the limit.
    d.Add(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(d.Debits(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(PerDeviceIntTest, ABalanceWithDebitsAboveCreditsIsLoggedRepairedAndNeverShownNegative) {
    engine::LogCapture log;
    PerDeviceInt c = Read(R"({"deviceDict":{"B":{"credits":5,"debits":1000}}})");
    // Value reports the raw difference and repairs nothing. It has to be read before Balance,
    // which changes the entries.
    EXPECT_EQ(c.Value(), -995);
    EXPECT_EQ(c.Balance("coins"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "The balance of coins is impossible"), 1);
    // Repaired by this device's credits (another device's entry is never lowered: a merge would undo it).
    EXPECT_EQ(c.deviceDict().at("B").Debits(), 1000);
    // The added 995 makes the credits 5 + 995 = 1000, level with the debits.
    EXPECT_EQ(c.deviceDict().at("install-A").Credits(), 995);
    EXPECT_EQ(c.Value(), 0);
    c.SetValue(10);
    EXPECT_EQ(c.Balance("coins"), 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "The balance of coins is impossible"), 1);
}

// A new player's opening is the account's: every device of it starts with the same one, so it counts once
// whatever the order of merges, and a copy written before the opening had its own entry (its opening is
// in a device's credits) takes no second one from the other copy.
struct OpeningMergeCase {
    // This becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as googletest requires.
    const char* name;
    const char* local;
    const char* server;
    std::int64_t value;
};

// Adds case parameters to the fixture, so the merges also run with install-A as this device.
class OpeningBalanceMerge : public PerDeviceIntTest,
                            public ::testing::WithParamInterface<OpeningMergeCase> {};

TEST_P(OpeningBalanceMerge, TheOpeningCountsOnce) {
    const OpeningMergeCase& c = GetParam();
    PerDeviceInt merged;
    merged.Merge(Read(c.local), Read(c.server));
    EXPECT_EQ(merged.Value(), c.value) << JsonHelper::Serialize(merged);
    // The same two copies are merged with their roles swapped, because the result must not depend
    // on which one is local.
    PerDeviceInt reversed;
    reversed.Merge(Read(c.server), Read(c.local));
    EXPECT_EQ(reversed.Value(), c.value) << JsonHelper::Serialize(reversed);
}

// The expected values, case by case: 500 + 300 - 120 = 680; 500 + (40 - 500) + 300 = 340; 800 -
// 120 = 680, with the separate opening of 500 left out; and (7 - 2) + 3 = 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningBalanceMerge,
    ::testing::Values(OpeningMergeCase{"FreshDeviceMergesWithAPlayedOne",
                                       R"({"deviceDict":{"openingBalance":{"credits":500,"debits":0}}})",
                                       R"({"deviceDict":{"openingBalance":{"credits":500,"debits":0},
                              "B":{"credits":300,"debits":120}}})",
                                       680},
                      OpeningMergeCase{"BothPlayedApart",
                                       R"({"deviceDict":{"openingBalance":{"credits":500,"debits":0},
                              "install-A":{"credits":40,"debits":500}}})",
                                       R"({"deviceDict":{"openingBalance":{"credits":500,"debits":0},
                              "B":{"credits":300,"debits":0}}})",
                                       340},
                      OpeningMergeCase{"AnOlderCopyHoldsItsOpeningInADevice",
                                       R"({"deviceDict":{"openingBalance":{"credits":500,"debits":0}}})",
                                       R"({"deviceDict":{"B":{"credits":800,"debits":120}}})", 680},
                      OpeningMergeCase{"NoOpeningOnEitherSide",
                                       R"({"deviceDict":{"install-A":{"credits":7,"debits":2}}})",
                                       R"({"deviceDict":{"B":{"credits":3,"debits":0}}})", 8}),
    [](const ::testing::TestParamInfo<OpeningMergeCase>& info) { return std::string(info.param.name); });

TEST_F(PerDeviceIntTest, TheOpeningIsCreditedOnceUnderTheAccountsEntry) {
    PerDeviceInt c;
    c.SetOpeningBalance(500);
    // Setting the same opening again adds nothing. The later change to 450 is filed as a debit of
    // 50 under this device, so the opening entry stays as it was.
    c.SetOpeningBalance(500);
    c.SetValue(450);
    EXPECT_EQ(c.Value(), 450);
    EXPECT_EQ(JsonHelper::Serialize(c), R"({"deviceDict":{"openingBalance":{"credits":500,"debits":0},)"
                                        R"("install-A":{"credits":0,"debits":50}}})");
}
