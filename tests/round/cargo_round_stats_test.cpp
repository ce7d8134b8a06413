// The round's cargo per kind: loading, delivery order, banking, crash loss and reclaim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "round/cargo/cargo_round_stats.h"
#include "round/cargo_test_rows.h"

namespace {

using sy::CargoRoundStats;
using sy::Destination;
using sy::TotalCargoRoundStats;
namespace cargo = sy::cargo;

// Records deliveries, misses, banking and crashes in cargo statistics held in memory, then
// compares counts per kind, list order and coin totals. The tests share no state of their own:
// they fill a local object, through Deliver or the single-unit calls, and read a kind's entry back
// with Get. Labels reduces a destination list to strings, so one comparison covers both its
// content and its order. The test on coin values installs its cargo rows first, because a unit's
// value comes from the cargo table and not from the statistics.
std::vector<std::string> Labels(const std::vector<Destination>& list) {
    std::vector<std::string> out;
    for (const Destination& d : list)
        out.push_back(d.label);
    return out;
}

// Records one unit per label in the order given, so the labels double as delivery numbers when a
// test checks which units were lost.
void Deliver(TotalCargoRoundStats& stats, const std::string& kind, const std::vector<std::string>& labels) {
    for (const std::string& l : labels)
        stats.CollectedCargo(cargo::Make(kind), Destination(l));
}

// Makes BOX the one container kind, which lets the crash rule be tested without a scene component.
class FakeContainers : public sy::CargoContainerKinds {
  public:
    bool IsAcceptableContainerCargo(const sy::Cargo& kind) const override { return kind.name() == "BOX"; }
};

TEST(CargoRoundStatsTest, ACrashTakesTheFloorOfTheShareOfUnbankedUnitsNewestFirst) {
    TotalCargoRoundStats stats;
    Deliver(stats, "A", {"1", "2", "3", "4", "5", "6", "7"});
    // Banked units still count as delivered: 7 delivered less 2 banked leaves 5 at risk, and
    // floor(5 * 0.5) = 2 are lost, so 5 remain.
    stats.Get(cargo::Make("A")).banked = 2;
    Deliver(stats, "B", {"1"});
    stats.CrashCargo(0.5f, nullptr);
    const CargoRoundStats& a = stats.Get(cargo::Make("A"));
    EXPECT_EQ(a.delivered(), 5);
    EXPECT_EQ(a.lostInCrash(), 2);
    // The loss comes from the end of the deliveries, yet the crashed list reads in delivery order:
    // 6 before 7.
    EXPECT_EQ(Labels(a.crashedCargo()), (std::vector<std::string>{"6", "7"}));
    EXPECT_EQ(stats.Get(cargo::Make("B")).lostInCrash(), 0);  // floor(0.5) = 0
    EXPECT_EQ(stats.totalCrashed(), 2);
}

TEST(CargoRoundStatsTest, AContainerKindLosesEveryUnbankedUnit) {
    FakeContainers containers;
    TotalCargoRoundStats stats;
    Deliver(stats, "BOX", {"1", "2", "3"});
    stats.ImmediatelyBankCargo(cargo::Make("BOX"));
    // A share of 0 would cost an ordinary kind nothing, so both lost units are due to the
    // container rule; the one banked unit survives.
    stats.CrashCargo(0.0f, &containers);
    EXPECT_EQ(stats.Get(cargo::Make("BOX")).lostInCrash(), 2);
    EXPECT_EQ(stats.Get(cargo::Make("BOX")).delivered(), 1);
}

TEST(CargoRoundStatsTest, ReclaimPutsCrashedUnitsBackAfterTheDeliveredOnes) {
    TotalCargoRoundStats stats;
    Deliver(stats, "A", {"1", "2", "3", "4"});
    stats.CrashCargo(0.5f, nullptr);  // 3 and 4 crash
    Deliver(stats, "A", {"5"});
    // Reclaimed units are appended and do not regain their old places, so 5, delivered after the
    // crash, now precedes 3 and 4.
    stats.ReclaimDestroyedCargo();
    const CargoRoundStats& a = stats.Get(cargo::Make("A"));
    EXPECT_EQ(Labels(a.deliveredCargo()), (std::vector<std::string>{"1", "2", "5", "3", "4"}));
    EXPECT_EQ(a.lostInCrash(), 0);
}

TEST(CargoRoundStatsTest, ReadingAnUnrecordedKindCreatesItInRecordOrder) {
    TotalCargoRoundStats stats;
    stats.SpawnedCargo(cargo::Make("B"), Destination("1"));
    // The read itself adds the entry for Z, which is why the loop below also meets it.
    EXPECT_EQ(stats.Get(cargo::Make("Z")).spawned, 0);
    std::vector<std::string> kinds;
    for (const CargoRoundStats& s : stats)
        kinds.push_back(s.cargo.name());
    EXPECT_EQ(kinds, (std::vector<std::string>{"B", "Z"}));
}

TEST(CargoRoundStatsTest, EqualKeysShareOneEntry) {
    TotalCargoRoundStats stats;
    CargoRoundStats& first = stats.Get(cargo::Make("A"));
    stats.MissedCargo(cargo::Make("A"), Destination("3"));
    // The reference taken above must survive these 20 insertions; a store that moved its entries
    // would leave it dangling.
    for (int i = 0; i < 20; ++i)
        stats.Get(cargo::Make("K" + std::to_string(i)));  // entries stay put
    EXPECT_EQ(first.missed(), 1);
    EXPECT_EQ(&stats[cargo::Make("A")], &first);
}

TEST(CargoRoundStatsTest, ValuesAndTotalsFollowTheUnitValue) {
    cargo_test::UseABC();  // A 1, B 2, C 5 coins
    TotalCargoRoundStats stats;
    Deliver(stats, "A", {"1", "1"});
    Deliver(stats, "C", {"2", "3", "4"});
    stats.ImmediatelyBankCargo(cargo::Make("C"));
    EXPECT_EQ(stats.totalDelivered(), 5);
    // 2 units of A at 1 coin and 3 of C at 5 coins: 2 + 15 = 17.
    EXPECT_EQ(stats.totalValue().ValueOf("Coins"), 17);
    EXPECT_EQ(stats.GetBankedAmount().ValueOf("Coins"), 5);
    // Banks only what is still open: the C banked earlier is not counted twice, so the amount
    // rises from 5 to 17.
    stats.BankAllDeliveredCargo();
    EXPECT_EQ(stats.GetBankedAmount().ValueOf("Coins"), 17);
    stats.Reset();
    // Reset removes the entries themselves, not just their counts.
    EXPECT_EQ(stats.begin(), stats.end());
}

TEST(CargoRoundStatsTest, TextLeavesOutTheMissedCount) {
    CargoRoundStats s(cargo::Make("A"));
    s.SpawnedCargo(Destination("1"));
    s.CollectedCargo(Destination("1"));
    s.MissedCargo(Destination("2"));
    s.LostCargoDueToCrash(1);
    // The crash moved the single delivered unit over, hence delivered=0 and crashed=1.
    EXPECT_EQ(s.ToString(), "[A, spawned=1, banked=0, delivered=0, crashed=1]");
}

}  // namespace
