// The merge of two saves: the framework's invariants, and every field's rule in the order the rules run,
// as a table of pairs of saves.
#include <gtest/gtest.h>

#include "support/fixed_device_id.h"

#include <functional>

#include "playerdata/merge/ab_group_merger.h"
#include "playerdata/merge/map_value_evaluator.h"
#include "playerdata/merge/save_merge_rules.h"
#include "playerdata/merge/save_record_merges.h"
#include "playerdata/save/player_data_store.h"
#include "save_fixture.h"

namespace {

using namespace sy;
using save_test::SaveEnvironment;

// Names the side whose map wins. In the table below, map-bound fields such as tiles or
// lastPlayedLocation come whole from that side, while counters such as totalTrains merge by value
// whichever constant is passed.
const MergingInfo LOCAL_MAP{MergingSource::LOCAL};
const MergingInfo SERVER_MAP{MergingSource::SERVER};

using testing_support::FixedDevice;

TileDefinition Tile(TileValue value, int count) {
    TileDefinition t;
    t.tileValue = value;
    t.count = count;
    return t;
}

TrackTileBridgeData MergeBridge(TileValue value, int cells) {
    TrackTileBridgeData b;
    b.value = value;
    b.cells.resize(static_cast<std::size_t>(cells));
    return b;
}

// One row of the table: arrange writes the two saves, the merge runs with info, and check reads
// the outcome. A field that arrange leaves alone has the new-player default on both sides.
struct RuleCase {
    int order;  // the rule's place in the list
    const char* field;
    std::function<void(PlayerDataStore& local, PlayerDataStore& server)> arrange;
    MergingInfo info;
    std::function<void(const PlayerDataStore& merged)> check;
};

class SaveMergeRules : public ::testing::Test {
  protected:
    SaveEnvironment env;
    FixedDevice otherDevice{"other-device"};
};

// Compares the number of declared fields with the number of rules. A new saved field needs a rule
// of its own, and both 38s then become 39; the same goes for the 11 fields of LevelProgress.
TEST_F(SaveMergeRules, EveryFieldHasOneRuleInTheSavedOrder) {
    EXPECT_EQ(PlayerDataStore::MergeableFieldCount(), 38u);
    EXPECT_EQ(PlayerDataStore::MergerCount(), 38u);
    EXPECT_TRUE(PlayerDataStore::DoAllFieldsHaveMergers());
    EXPECT_EQ(LevelProgress::MergeableFieldCount(), 11u);
    LevelProgress city;
    EXPECT_EQ(city.CreateMergers().size(), 11u);
}

// Each row merges two whole saves, yet checks only the named field. Where info names the side that
// does not win, the row shows that the rule pays no heed to the map's source.
TEST_F(SaveMergeRules, TableOfRulesInTheOrderTheyRun) {
    const std::vector<RuleCase> cases = {
        {2, "savedCloudVersion", [](auto& l, auto& s) { l.savedCloudVersion = 4, s.savedCloudVersion = 6; },
         SERVER_MAP, [](const auto& m) { EXPECT_EQ(m.savedCloudVersion, 6); }},
        {3, "platform",
         [](auto& l, auto& s) {
             // The local Android wins although the map is the server's, so the platform belongs to
             // the device doing the merge and not to the map.
             l.platform = RuntimePlatform::Android, s.platform = RuntimePlatform::IPhonePlayer;
         },
         SERVER_MAP, [](const auto& m) { EXPECT_EQ(m.platform, RuntimePlatform::Android); }},
        {4, "lastPlayedLocation",
         [](auto& l, auto& s) {
             l.lastPlayedLocation = {1, 2}, s.lastPlayedLocation = {3, 4};
         },
         LOCAL_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.lastPlayedLocation, (MapCoord{1, 2}));
         }},
        {5, "totalTrains", [](auto& l, auto& s) { l.totalTrains = 90, s.totalTrains = 120; }, LOCAL_MAP,
         [](const auto& m) { EXPECT_EQ(m.totalTrains, 120); }},
        {6, "lastPlayedBuildVersion",
         [](auto& l, auto& s) { l.lastPlayedBuildVersion = "19.1", s.lastPlayedBuildVersion = "18.0"; },
         SERVER_MAP, [](const auto& m) { EXPECT_EQ(m.lastPlayedBuildVersion, "18.0"); }},
        {7, "buildVersionOfFirstInstall",
         [](auto& l, auto& s) { l.buildVersionOfFirstInstall = "1.2", s.buildVersionOfFirstInstall = "1.9"; },
         LOCAL_MAP, [](const auto& m) { EXPECT_EQ(m.buildVersionOfFirstInstall, "1.2"); }},
        {8, "lastUsedPlayfabDeviceID",
         [](auto& l, auto& s) { l.lastUsedPlayfabDeviceID = "A", s.lastUsedPlayfabDeviceID = "B"; },
         SERVER_MAP, [](const auto& m) { EXPECT_EQ(m.lastUsedPlayfabDeviceID, "B"); }},
        {9, "isNewPlayer", [](auto& l, auto& s) { l.isNewPlayer = true, s.isNewPlayer = false; }, LOCAL_MAP,
         [](const auto& m) { EXPECT_FALSE(m.isNewPlayer); }},
        {11, "levelProgress",
         [](auto& l, auto& s) {
             // Mons is on both sides, Namur only on the server. The server adds Namur first, so a
             // merged dictionary that begins with Mons fits the rule that local keys lead.
             l.GetLocationProgressFromCityName("Mons").totalTrains = 5;
             LevelProgress& onlyServer = s.GetLocationProgressFromCityName("Namur");
             onlyServer.totalTrains = 8;
             onlyServer.isConnected = true;
             s.GetLocationProgressFromCityName("Mons").totalTrains = 7;
         },
         LOCAL_MAP,
         [](const auto& m) {
             ASSERT_EQ(m.levelProgress.size(), 2u);
             EXPECT_EQ(m.levelProgress.begin()->first, "Mons");
             EXPECT_EQ(m.levelProgress.at("Mons").totalTrains, 7);
             // Counters from the server; the map-bound flag from the local map's empty record.
             EXPECT_EQ(m.levelProgress.at("Namur").totalTrains, 8);
             EXPECT_FALSE(m.levelProgress.at("Namur").isConnected);
         }},
        {12, "factoryProgress",
         [](auto& l, auto& s) {
             // Steel exists only locally and Wood only on the server. The dictionary is bound to
             // the map, so SERVER_MAP leaves Wood alone and drops Steel instead of joining the
             // two.
             l.GetLocationProgressFromFactoryName("Steel").maximumConnectionsMade = 1;
             s.GetLocationProgressFromFactoryName("Wood").maximumConnectionsMade = 2;
         },
         SERVER_MAP,
         [](const auto& m) {
             ASSERT_EQ(m.factoryProgress.size(), 1u);
             EXPECT_EQ(m.factoryProgress.begin()->first, "Wood");
         }},
        {13, "playerHighscores",
         [](auto& l, auto& s) {
             // The tables are joined, sorted from high to low and freed of repeats: 900 stands in
             // both lists but appears once, giving 900, 800, 700, 500.
             l.playerHighscores.GetTable("NR").scores = {900, 700, 500};
             s.playerHighscores.GetTable("NR").scores = {900, 800};
         },
         LOCAL_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.playerHighscores.scoresDictionary.at("NR").scores,
                       (std::vector<std::int32_t>{900, 800, 700, 500}));
         }},
        {14, "shipmentTrains",
         [](auto& l, auto& s) {
             // Neither list survives: one train on each side gives none, even though LOCAL_MAP
             // would favour the one with id 1.
             l.shipmentTrains.trains.push_back({SaveJson::parse(R"({"id":1})")});
             s.shipmentTrains.trains.push_back({SaveJson::parse(R"({"id":2})")});
         },
         LOCAL_MAP, [](const auto& m) { EXPECT_TRUE(m.shipmentTrains.trains.empty()); }},
        {15, "riggedBagData",
         [](auto& l, auto& s) {
             l.GetRiggedBagPull("Bag").indiciesPulled = {1}, s.GetRiggedBagPull("Bag").indiciesPulled = {2};
         },
         SERVER_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.riggedBagData.at("Bag").indiciesPulled, std::vector<std::int32_t>{2});
         }},
        {17, "objectiveProgress",
         [](auto& l, auto& s) {
             // At this level the completed list follows the map, so A is lost under SERVER_MAP.
             // The record merge in the ObjectiveMerge test joins both lists instead; the two rules
             // must not be mixed up.
             l.objectiveProgress.compressedCompletedObjectives = {"A"};
             s.objectiveProgress.compressedCompletedObjectives = {"B"};
         },
         SERVER_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.objectiveProgress.compressedCompletedObjectives, std::vector<std::string>{"B"});
         }},
        {18, "tileTraderSaveData",
         [](auto& l, auto& s) { l.tileTraderSaveData.lastSeenDay = 3, s.tileTraderSaveData.lastSeenDay = 9; },
         SERVER_MAP, [](const auto& m) { EXPECT_EQ(m.tileTraderSaveData.lastSeenDay, 9); }},
        {19, "tutorialProgress",
         [](auto& l, auto& s) {
             // Flags are joined bit by bit, so HasCompletedTileTrade is added from the server to
             // the local PlacedTiles. The completed list keeps the local order and appends only
             // names it lacks: A, B joined with C, A gives A, B, C.
             l.tutorialProgress.tutorialFlags = TutorialCompleteFlags::PlacedTiles;
             l.tutorialProgress.tutorialsCompleted() = {"Tute_A", "Tute_B"};
             s.tutorialProgress.tutorialFlags =
                 TutorialCompleteFlags::HasCompletedTileTrade | TutorialCompleteFlags::PlacedTiles;
             s.tutorialProgress.tutorialsCompleted() = {"Tute_C", "Tute_A"};
         },
         LOCAL_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.tutorialProgress.tutorialFlags,
                       TutorialCompleteFlags::PlacedTiles | TutorialCompleteFlags::HasCompletedTileTrade);
             EXPECT_EQ(*m.tutorialProgress._tutorialsCompleted,
                       (std::vector<std::string>{"Tute_A", "Tute_B", "Tute_C"}));
         }},
        {20, "tiles",
         [](auto& l, auto& s) { l.tiles = {Tile(TileValue::Wood, 1)}, s.tiles = {Tile(TileValue::Iron, 2)}; },
         SERVER_MAP,
         [](const auto& m) {
             ASSERT_EQ(m.tiles.size(), 1u);
             EXPECT_EQ(m.tiles[0].tileValue, TileValue::Iron);
         }},
        {21, "dailyProgress",
         [](auto& l, auto& s) {
             // Each number takes its own maximum, so the result mixes the sides: day 9 from the
             // server and 30 days since install from the local save.
             l.dailyProgress.dayNumber = 4, l.dailyProgress.daysSinceInstall = 30;
             s.dailyProgress.dayNumber = 9, s.dailyProgress.daysSinceInstall = 12;
             l.dailyProgress.dayStartTimeUTC = s.dailyProgress.dayStartTimeUTC = save_test::FIXED_NOW;
         },
         LOCAL_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.dailyProgress.dayNumber, 9);
             EXPECT_EQ(m.dailyProgress.daysSinceInstall, 30);
         }},
        {22, "playerSeeds",
         [](auto& l, auto& s) {
             l.playerSeeds.SetValue("GachaBag", 1), s.playerSeeds.SetValue("GachaBag", 2);
         },
         SERVER_MAP, [](const auto& m) { EXPECT_EQ(m.playerSeeds.GetValue("GachaBag", 0), 2); }},
        {23, "queuedContainerRewards",
         [](auto& l, auto& s) {
             // The three local names win over the server's two although the map is the server's.
             // The lists are not joined, as that would give five.
             l.queuedContainerRewards.queuedContainerNames = {{"A", {}}, {"B", {}}, {"C", {}}};
             s.queuedContainerRewards.queuedContainerNames = {{"D", {}}, {"E", {}}};
         },
         SERVER_MAP,
         [](const auto& m) { EXPECT_EQ(m.queuedContainerRewards.queuedContainerNames.size(), 3u); }},
        {24, "objSaveData",
         [](auto& l, auto& s) {
             // Entries are matched by coord. {2, 2} is on both sides and counts as attempted
             // because the server's copy does; {1, 1} and {3, 3} are both kept, the server's extra
             // one last.
             l.objSaveData.objectives = {{{1, 1}, false}, {{2, 2}, false}};
             s.objSaveData.objectives = {{{2, 2}, true}, {{3, 3}, false}};
         },
         LOCAL_MAP,
         [](const auto& m) {
             ASSERT_EQ(m.objSaveData.objectives.size(), 3u);
             EXPECT_TRUE(m.objSaveData.objectives[1].hasBeenAttempted);
             EXPECT_EQ(m.objSaveData.objectives[2].coord, (MapCoord{3, 3}));
         }},
        {26, "cosmeticsData",
         [](auto& l, auto& s) {
             l.cosmeticsData.currentSelectedSkin = TrainCosmeticSkin::AeroTrains;
             s.cosmeticsData.currentSelectedSkin = TrainCosmeticSkin::DieselTrains;
         },
         SERVER_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.cosmeticsData.currentSelectedSkin, TrainCosmeticSkin::DieselTrains);
         }},
        {29, "gachaPityCounter",
         [](auto& l, auto& s) { l.gachaPityCounter["P"] = 2, s.gachaPityCounter["P"] = 5; }, LOCAL_MAP,
         [](const auto& m) { EXPECT_EQ(m.gachaPityCounter.at("P"), 5); }},
        {30, "stringDataStore",
         [](auto& l, auto& s) {
             // The rule keeps the greater string: 'a' is code 97 and 'B' is 66, so apple stays.
             l.SetString("k", "apple"), s.SetString("k", "Banana");  // ordinal: lower case sorts after
             l.SetString("same", "x"), s.SetString("same", "x");
         },
         LOCAL_MAP, [](const auto& m) { EXPECT_EQ(m.stringDataStore.at("k"), "apple"); }},
        {31, "intDataStore",
         [](auto& l, auto& s) { l.SetInt("k", 3), s.SetInt("k", 7), l.SetInt("only", 1); }, LOCAL_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.intDataStore.at("k"), 7);
             EXPECT_EQ(m.intDataStore.at("only"), 1);
         }},
        {32, "floatDataStore", [](auto& l, auto& s) { l.SetFloat("f", 2.5f), s.SetFloat("f", 1.5f); },
         LOCAL_MAP, [](const auto& m) { EXPECT_EQ(m.floatDataStore.at("f"), 2.5f); }},
        {33, "boolDataStore",
         [](auto& l, auto& s) {
             // A key on both sides is true only if both say true. A key on one side keeps its
             // value and is not paired with a false default, or "local" would end up false.
             l.SetBool("both", true), s.SetBool("both", false), l.SetBool("local", true);
         },
         LOCAL_MAP,
         [](const auto& m) {
             EXPECT_FALSE(m.boolDataStore.at("both"));
             EXPECT_TRUE(m.boolDataStore.at("local"));
         }},
        {34, "timeStampKeyStore",
         [](auto& l, auto& s) {
             l.SetTimeStamp("t", DateTime::FromCivil(2024, 1, 2, 0, 0, 0, DateTimeKind::Utc));
             s.SetTimeStamp("t", DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
         },
         LOCAL_MAP,
         [](const auto& m) {
             EXPECT_EQ(m.timeStampKeyStore.at("t"),
                       DateTime::FromCivil(2024, 1, 2, 0, 0, 0, DateTimeKind::Utc));
         }},
        {35, "builtTileBridges",
         [](auto& l, auto& s) {
             l.builtTileBridges.bridges() = {MergeBridge(TileValue::Iron, 3)};
             (void)s;
         },
         SERVER_MAP, [](const auto& m) { EXPECT_FALSE(m.builtTileBridges.HasEverHadABridge()); }},
        {36, "ABGroup",
         [](auto& l, auto& s) { l.abGroup = ABGroup::Unassigned, s.abGroup = ABGroup::PreventCrashes_A; },
         LOCAL_MAP, [](const auto& m) { EXPECT_EQ(m.abGroup, ABGroup::PreventCrashes_A); }},
        {37, "consentLog",
         [](auto& l, auto& s) {
             // Both logs have an entry at t1 but disagree on the status. The local one is kept for
             // that moment and the server's later entry is added, so two remain, and the last one,
             // false, makes the status Revoked.
             const DateTime t1 = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
             l.consentLog.entries = {{t1, "19.1", true}};
             s.consentLog.entries = {{t1, "19.1", false}, {t1 + std::chrono::hours(1), "19.1", false}};
         },
         LOCAL_MAP,
         [](const auto& m) {
             ASSERT_EQ(m.consentLog.entries.size(), 2u);
             EXPECT_TRUE(m.consentLog.entries[0].consentStatus);
             EXPECT_EQ(m.consentLog.GetConsentStatus(), ConsentStatus::Revoked);
         }},
        {38, "saveInfoData",
         [](auto& l, auto& s) {
             l.saveInfoData.SetDeviceName("Phone"), s.saveInfoData.SetDeviceName("Tablet");
         },
         SERVER_MAP, [](const auto& m) { EXPECT_EQ(m.saveInfoData.DeviceName(), "Tablet"); }},
    };
    int lastOrder = 0;
    const std::vector<std::string> names = SavedFieldNames<PlayerDataStore>();
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_GT(c.order, lastOrder) << "cases follow the rules' order";
        lastOrder = c.order;
        PlayerDataStore local = PlayerDataStore::CreateNewPlayer();
        PlayerDataStore server = PlayerDataStore::CreateNewPlayer();
        c.arrange(local, server);
        // Taken after arrange and before the merge, so the comparison at the end does not trip
        // over what arrange itself wrote.
        const std::string localBefore = local.ToJSON();
        const PlayerDataStore merged = PlayerDataStore::FromMerging(local, server, c.info);
        c.check(merged);
        EXPECT_EQ(local.ToJSON(), localBefore) << "the local copy is only read";
    }
}

TEST_F(SaveMergeRules, ServerMapTakesMapFieldsWhileCountersStillMerge) {
    PlayerDataStore local = save_test::MakePopulatedSave();
    PlayerDataStore server = save_test::MakePopulatedSave();
    local.totalTrains = 500;
    server.totalTrains = 100;
    server.tiles = {Tile(TileValue::Platinum, 1)};
    // An empty dictionary is a value like any other: with the server's map it replaces the local
    // entries instead of being filled up from them.
    server.factoryProgress.clear();
    const PlayerDataStore merged = PlayerDataStore::FromMerging(local, server, SERVER_MAP);
    EXPECT_EQ(merged.totalTrains, 500);
    ASSERT_EQ(merged.tiles.size(), 1u);
    EXPECT_TRUE(merged.factoryProgress.empty());
    // Not the train count set above: this is the Coins balance of the populated saves, which
    // merging two copies leaves as it is instead of doubling.
    EXPECT_EQ(merged.currencyBalance.at("Coins").Value(), 500);
}

// A balance keeps each device's changes apart. From a base of 100, this device's -30 and the
// other's +50 give 120. Taking the higher side would give 150 and forget the spending, and adding
// the sides would give 220.
TEST_F(SaveMergeRules, CurrenciesMergePerDeviceWithoutMintingOrLosing) {
    // One base both devices started from; each spends on its own side afterwards.
    PlayerDataStore base = PlayerDataStore::CreateNewPlayer();
    base.SetBalance("Coins", 100);
    PlayerDataStore local(base), server(base);
    local.SetBalance("Coins", 70);  // this device spent 30
    // Changes made through this counter are booked under otherDevice, which it is given by
    // pointer; the fixture member outlives the saves of the test body.
    PerDeviceInt theirs(&otherDevice);
    // Merging the server's counter with itself takes over its history while otherDevice stays the
    // writer. The value is still 100 afterwards.
    theirs.Merge(server.currencyBalance.at("Coins"), server.currencyBalance.at("Coins"));
    // SetValue takes the new total and not the difference, hence the addition: 100 + 50 = 150.
    theirs.SetValue(theirs.Value() + 50);  // the other device earned 50
    server.currencyBalance.at("Coins") = std::move(theirs);
    const PlayerDataStore merged = PlayerDataStore::FromMerging(local, server, LOCAL_MAP);
    const PerDeviceInt& coins = merged.currencyBalance.at("Coins");
    EXPECT_EQ(coins.Value(), 120);
    // Merging the merged save with either side again changes nothing.
    const PlayerDataStore again = PlayerDataStore::FromMerging(merged, server, LOCAL_MAP);
    // The other device's +50 is already part of the merged counter and must not count again, or
    // this would be 170.
    EXPECT_EQ(again.currencyBalance.at("Coins").Value(), 120);
}

TEST_F(SaveMergeRules, DifferentSaveVersionFailsAndLeavesBothCopies) {
    PlayerDataStore local = save_test::MakePopulatedSave();
    PlayerDataStore server = save_test::MakePopulatedSave();
    server.savedVersion = 9;
    const std::string before = local.ToJSON();
    try {
        (void)PlayerDataStore::FromMerging(local, server, LOCAL_MAP);
        // FAIL records the failure and returns from the test, so a merge that does not throw
        // cannot pass unnoticed.
        FAIL() << "merged a save of another version";
    } catch (const MergeError& e) {
        EXPECT_STREQ(e.what(), "Unable to merge PlayerDataStore with different save version.savedVersion");
    }
    EXPECT_EQ(local.ToJSON(), before);
}

// A record whose rule list misses one of its two fields.
struct TwoFields : VerifiedFieldMergeable<TwoFields> {
    std::int32_t a = 0;
    std::int32_t b = 0;
    // Chooses between two ways to fail. Off, the list has one rule for two fields and the count is
    // wrong. On, the count is right at two, but the first rule names a field that does not exist,
    // so the name lookup is what fails.
    bool wrongName = false;
    int ran = 0;
    static constexpr auto Fields() {
        return std::tuple{SavedField("a", &TwoFields::a), SavedField("b", &TwoFields::b)};
    }
    static constexpr std::size_t MergeableFieldCount() { return SavedFieldCount<TwoFields>(); }
    MergerList<TwoFields> CreateMergers() {
        MergerList<TwoFields> list;
        ++ran;
        list.push_back(Merging::MaxInt(*this, wrongName ? "c" : "a"));
        if (wrongName) list.push_back(Merging::MaxInt(*this, "b"));
        return list;
    }
};

// With local.a at 5, the MaxInt rule on a would make merged.a 5. That it stays 0 shows the count
// is checked before the first rule runs, so a short list does not leave a half-merged record.
TEST(MergeFramework, ShortRuleListFailsBeforeAnyRuleRuns) {
    TwoFields merged, local, server;
    local.a = 5;
    try {
        merged.Merge(local, server, LOCAL_MAP);
        FAIL();
    } catch (const MergeError& e) {
        EXPECT_STREQ(e.what(), "Expected every field to have a merge operation");
    }
    EXPECT_EQ(merged.a, 0);
}

TEST(MergeFramework, UnknownFieldNameFails) {
    TwoFields merged, local, server;
    // Set on merged because Merge builds the rule list from the object it is called on, not from
    // the two sides it reads.
    merged.wrongName = true;
    try {
        merged.Merge(local, server, LOCAL_MAP);
        FAIL();
    } catch (const MergeError& e) {
        EXPECT_STREQ(e.what(), "Unknown field name:c");
    }
}

TEST(MergeFramework, ValueFunctionsTieToTheServer) {
    EXPECT_EQ(Merging::MergeString("b", "a"), "b");
    EXPECT_EQ(Merging::MergeString("Zebra", "apple"), "apple");  // ordinal, not the culture's order
    const DateTime t = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // Same ticks but another kind, so the two tie as moments and the kind of the result tells
    // which argument was returned: the second, the server's.
    const DateTime sameInstant{t.ticks, DateTimeKind::Unspecified};
    EXPECT_EQ(Merging::MergeDateTime(t, sameInstant).kind, DateTimeKind::Unspecified);
    EXPECT_FALSE(Merging::MergeBoolDefaultFalse(true, false));
    EXPECT_TRUE(Merging::RequiresReloadOfData(MergeSourceFunction::MERGE_PREFERRED));
    EXPECT_FALSE(Merging::RequiresReloadOfData(MergeSourceFunction::KEEPONLY_LOCAL));
}

TEST(MergeFramework, DictionaryKeysLocalFirstThenTheServersOthers) {
    PlayerDataStore merged, local, server;
    // b goes in before a, so a sorted dictionary would give a, b, c and only insertion order gives
    // b, a, c.
    local.intDataStore["b"] = 1;
    local.intDataStore["a"] = 1;
    server.intDataStore["c"] = 4;
    server.intDataStore["a"] = 2;
    // One rule is made and run by hand, without the full list and its count check. The adding
    // function shows that both values reach it: a becomes 1 + 2 = 3, while b and c keep their
    // single value.
    auto rule = Merging::DictionaryMerge<std::int32_t>(merged, "intDataStore",
                                                       [](std::int32_t x, std::int32_t y) { return x + y; });
    rule->Merge(local, server, LOCAL_MAP);
    std::vector<std::pair<std::string, std::int32_t>> got(merged.intDataStore.begin(),
                                                          merged.intDataStore.end());
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::int32_t>>{{"b", 1}, {"a", 3}, {"c", 4}}));
}

// The totals tie first: 2 Platinum at 125 and 10 Alloy at 25 both make 250, so the next step, the
// count of Platinum, decides. The bridge added later breaks the tie at the earlier step, and the
// time stamp is asked only when all else is equal.
TEST(MapValue, ComparisonStepsInOrder) {
    PlayerDataStore a, b;
    EXPECT_TRUE(MapValueEvaluator::IsMapABetter(a, a));
    a.tiles = {Tile(TileValue::Platinum, 2)};
    b.tiles = {Tile(TileValue::Alloy, 10)};
    EXPECT_EQ(MapValueEvaluator(a).Value(), 250);
    EXPECT_EQ(MapValueEvaluator(b).Value(), 250);
    EXPECT_TRUE(MapValueEvaluator::IsMapABetter(a, b));  // step 2: more Platinum
    EXPECT_FALSE(MapValueEvaluator::IsMapABetter(b, a));
    // Destroyed bridges count towards the total as well: three Iron cells add 15, and 265 beats
    // 250 before Platinum is looked at.
    b.builtTileBridges.destroyedBridges() = {MergeBridge(TileValue::Iron, 3)};
    EXPECT_EQ(MapValueEvaluator::BridgeValue(b.builtTileBridges), 15);
    EXPECT_FALSE(MapValueEvaluator::IsMapABetter(a, b));  // step 1: the larger total
    // A full tie goes to the later save-tile stamp.
    PlayerDataStore c, d;
    // The saves are equal apart from this key. Asking in both directions shows that the later
    // stamp decides and not the position of the argument.
    c.SetTimeStamp("SaveTileUTC", DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    d.SetTimeStamp("SaveTileUTC", DateTime::FromCivil(2024, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(MapValueEvaluator::IsMapABetter(c, d));
    EXPECT_TRUE(MapValueEvaluator::IsMapABetter(d, c));
}

// An assigned group beats Unassigned whatever the map's source. Between two assigned groups the
// earlier first install wins, and only equal installs let the map's source decide.
TEST(ABGroupMerge, AssignedGroupAndEarlierInstallWin) {
    struct Case {
        ABGroup local, server;
        const char *localFirst, *serverFirst;
        MergingInfo info;
        ABGroup expected;
    };
    // Wherever another rule decides, info names the losing side. In the third row 19.0 on the
    // server beats 19.1 although LOCAL_MAP is passed. The last two rows have equal installs and
    // differ only in info, which turns the result from A to B.
    const Case cases[] = {
        {ABGroup::Unassigned, ABGroup::PreventCrashes_A, "19.1", "19.1", LOCAL_MAP,
         ABGroup::PreventCrashes_A},
        {ABGroup::PreventCrashes_A, ABGroup::Unassigned, "19.1", "19.1", SERVER_MAP,
         ABGroup::PreventCrashes_A},
        {ABGroup::FreeGiftPack_A, ABGroup::FreeGiftPack_B, "19.1", "19.0", LOCAL_MAP,
         ABGroup::FreeGiftPack_B},
        {ABGroup::FreeGiftPack_A, ABGroup::FreeGiftPack_B, "19.0", "19.1", SERVER_MAP,
         ABGroup::FreeGiftPack_A},
        {ABGroup::FreeGiftPack_A, ABGroup::FreeGiftPack_B, "19.0", "19.0", LOCAL_MAP,
         ABGroup::FreeGiftPack_A},
        {ABGroup::FreeGiftPack_A, ABGroup::FreeGiftPack_B, "19.0", "19.0", SERVER_MAP,
         ABGroup::FreeGiftPack_B},
    };
    for (const Case& c : cases) {
        PlayerDataStore merged, local, server;
        local.abGroup = c.local;
        server.abGroup = c.server;
        local.buildVersionOfFirstInstall = c.localFirst;
        server.buildVersionOfFirstInstall = c.serverFirst;
        ABGroupMerger(merged).Merge(local, server, c.info);
        EXPECT_EQ(merged.abGroup, c.expected);
    }
}

// Levels are paired by index, and each field takes its better value on its own: the second level
// gets complete from the local save and 80 percent from the server.
TEST(LevelMerge, LevelsFillToTheLongerListAndKeepTheBest) {
    LevelProgress local, server, merged;
    LevelProgress::PopulateCityLevels(local.cityLevels, 2);
    LevelProgress::PopulateCityLevels(server.cityLevels, 4);
    local.cityLevels[1].complete = true;
    local.cityLevels[1].bestStarsCollectedPercent = 40;
    server.cityLevels[1].bestStarsCollectedPercent = 80;
    server.cityLevels[3].claimedReward = true;
    merged.Merge(local, server, LOCAL_MAP);
    ASSERT_EQ(merged.cityLevels.size(), 4u);
    EXPECT_TRUE(merged.cityLevels[1].complete);
    EXPECT_EQ(merged.cityLevels[1].bestStarsCollectedPercent, 80);
    EXPECT_TRUE(merged.cityLevels[3].claimedReward);
    // Levels are numbered from 1, so index 3 is level 4; entries that only the longer list has
    // must carry the right number too.
    EXPECT_EQ(merged.cityLevels[3].level, 4);
}

// An open objective is closed when its location's progress for the same id is FINALIZED. The table
// passed in links coord to id: {1, 1} is AB in Mons, which is finalized, so it goes; {2, 2} is CD
// in Namur, which has no progress, so it stays.
TEST(ObjectiveRepair, CompletedActiveObjectivesCloseAfterMerge) {
    PlayerDataStore merged;
    merged.objSaveData.objectives = {{{1, 1}, false}, {{2, 2}, false}};
    merged.GetLocationProgressFromCityName("Mons").objectiveProgress.objectives["AB"] = {
        ObjectiveProgress::State::FINALIZED, 0, 0, 0, false, false};
    RepairOpenObjectivesAfterMerge(merged, {{"Mons", {1, 1}, "AB"}, {"Namur", {2, 2}, "CD"}});
    ASSERT_EQ(merged.objSaveData.objectives.size(), 1u);
    EXPECT_EQ(merged.objSaveData.objectives[0].coord, (MapCoord{2, 2}));
}

TEST(ObjectiveMerge, CompletedListsAndProgressJoinWhateverTheOrderOfEitherCopy) {
    using Progress = ObjectiveProgress;
    // The second value is varXProgress: 1 for local entries and 4 for the server's, so the merged
    // number tells which copy was kept.
    const Progress started{Progress::State::INPROGRESS, 1, 0, 0, false, false};
    const Progress further{Progress::State::INPROGRESS, 4, 0, 0, true, false};
    struct Case {
        // Each group reads local, server, expected result. In the second row A, B, C joined with
        // C, D, A gives A, B, C, D: the local order first, then what only the server has.
        std::vector<std::string> localDone, serverDone, mergedDone;
        std::vector<std::string> localOpen, serverOpen, mergedOpen;
    } cases[] = {
        // Same beginning, the server further on.
        {{"A", "B"}, {"A", "B", "C"}, {"A", "B", "C"}, {"X", "Y"}, {"X", "Y", "Z"}, {"X", "Y", "Z"}},
        // Other orders and a shifted copy.
        {{"A", "B", "C"},
         {"C", "D", "A"},
         {"A", "B", "C", "D"},
         {"X", "Y"},
         {"W", "Y", "X"},
         {"X", "Y", "W"}},
        // One side empty.
        {{}, {"A"}, {"A"}, {"X"}, {}, {"X"}},
    };
    for (const Case& c : cases) {
        ObjectiveProgressMap local, server, merged;
        local.compressedCompletedObjectives = c.localDone;
        server.compressedCompletedObjectives = c.serverDone;
        for (const std::string& key : c.localOpen)
            local.objectives[key] = started;
        for (const std::string& key : c.serverOpen)
            server.objectives[key] = further;
        MergeRecord(merged, local, server, LOCAL_MAP);
        EXPECT_EQ(merged.compressedCompletedObjectives, c.mergedDone);
        std::vector<std::string> open;
        for (const auto& [key, progress] : merged.objectives) {
            open.push_back(key);
            const bool onServer =
                std::find(c.serverOpen.begin(), c.serverOpen.end(), key) != c.serverOpen.end();
            // A key on both sides ends with the further progress, 4. In the last row X is only
            // local and keeps 1.
            EXPECT_EQ(progress.varXProgress, onServer ? 4 : 1) << key;
        }
        EXPECT_EQ(open, c.mergedOpen);
    }
}

}  // namespace
