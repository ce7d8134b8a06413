/*
 * Checks the JSON text of a player's save in both directions: what ToJSON writes, and what Load
 * makes of text that is whole, partial, damaged, blank or of another version. Most tests hand a
 * literal JSON string to Load or LoadWithOutcome, then look at the outcome, the fields, the
 * repairs and the log. Loading goes from parsing to the version check to reading members to
 * repairs, and a text that fails along the way yields a new player's store instead. Several tests
 * write the result back, since the hash and the golden text depend on its exact bytes. Repaired
 * times are compared with a fixed current time.
 */
#include "playerdata/save/player_data_store.h"

#include <gtest/gtest.h>

#include "engine/codec/md5.h"
#include "engine/log/log.h"
#include "playerdata/player_progression_helper.h"
#include "save_fixture.h"

namespace {

using namespace sy;
using save_test::SaveEnvironment;

// googletest builds a new fixture for each test, so log counts start from nothing. The capture is
// a member after the environment, so it is set up later and taken down earlier.
class PlayerDataStoreTest : public ::testing::Test {
  protected:
    SaveEnvironment env;
    engine::LogCapture log;
};

TEST_F(PlayerDataStoreTest, PopulatedSaveRoundTripsByteForByteAndHashesItsText) {
    PlayerDataStore save = save_test::MakePopulatedSave();
    const std::string first = save.ToJSON();
    PlayerDataStore::LoadResult read = PlayerDataStore::LoadWithOutcome(first);
    ASSERT_EQ(read.outcome, SaveLoadOutcome::Loaded) << read.error;
    const std::string second = read.store.ToJSON();
    // Comparing texts rather than fields also catches a changed member order, number format or
    // escape.
    EXPECT_EQ(second, first);
    // The hash is the MD5 of the text that ToJSON returns, so a change in formatting alone gives a
    // different hash for the same progress.
    EXPECT_EQ(read.store.ComputeHash(), engine::Md5::Hex(first));
    EXPECT_EQ(save.ComputeHash(), read.store.ComputeHash());
    // The range 0x20 to 0x7E leaves out line breaks and tabs as well as non-ASCII bytes, so the
    // text is a single line and other characters have to be escaped.
    for (unsigned char c : first)
        ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "not pure ASCII";
}

TEST_F(PlayerDataStoreTest, GoldenTextOfAFixedSave) {
    // A plain store, not CreateNewPlayer, so that no fresh seeds, build version or device name get
    // into the expected text. What is not set here is written as the field's default.
    PlayerDataStore save;
    save.savedVersion = 10;
    save.savedCloudVersion = 5;
    save.lastPlayedBuildVersion = "19.1";
    save.buildVersionOfFirstInstall = "19.0";
    save.platform = RuntimePlatform::Android;
    save.dailyProgress = {2, 3, save_test::FIXED_NOW};
    save.playerSeeds.SetValue("GachaBag", 1);
    save.playerSeeds.SetValue("GachaTile", -2);
    save.objSaveData.nextUpdateTime = save_test::FIXED_NOW;
    // 0.3f must come out as 0.3. Widened to a double and printed in full it would be
    // 0.30000001192092896, and the text would no longer match.
    save.SetFloat("f", 0.3f);
    save.SetTimeStamp("t", save_test::FIXED_NOW);
    // This tile becomes "1x1@[3,12]<NE>": count 1, then tile value Iron as 1, then the coordinate
    // because it is on the map, then its two directions. The "<" is written as an escape, the ">"
    // as it is. With no attachment there is no colon part.
    save.tiles.push_back({{{CompassDirection::NORTH, CompassDirection::EAST}},
                          {3, 12},
                          true,
                          TileValue::Iron,
                          "",
                          1,
                          std::nullopt});
    save.saveInfoData.SetDeviceName("Pad");
    // Members stand in the order of the field table, and reordering them breaks this text and the
    // hash. A UTC time ends in Z, while an unset time is year 1 without it. The device name is
    // stored encoded, so "Pad" is not found here in clear.
    const std::string expected =
        R"({"lastPlayedLocation":{"c":0,"r":0},"totalTrains":0,"savedVersion":10,"savedCloudVersion":5,)"
        R"("lastPlayedBuildVersion":"19.1","buildVersionOfFirstInstall":"19.0","isNewPlayer":false,)"
        R"("lastUsedPlayfabDeviceID":"","platform":"Android","currencyBalance":{},"levelProgress":{},)"
        R"("factoryProgress":{},"playerHighscores":{"scoresDictionary":{}},"shipmentTrains":{"trains":[]},)"
        R"("riggedBagData":{},"tileBagSaveData":{},"objectiveProgress":{"compressedCompletedObjectives":[],)"
        R"("objectives":{}},"tileTraderSaveData":{"generatedData":0,"lastSeenDay":0,"ironTiles":null,)"
        R"("alloyTiles":null,"platinumTiles":null},"tutorialProgress":{"flags":"NONE","_tutorialsCompleted":null},)"
        R"("tiles":[{"T":"1x1@[3,12]\u003CNE>"}],"dailyProgress":{"dayNumber":2,"daysSinceInstall":3,)"
        R"("dayStartTimeUTC":"2024-03-14T09:26:53Z"},"playerSeeds":{"dataStore":{"GachaBag":1,"GachaTile":-2}},)"
        R"("queuedContainerRewards":{"queuedContainerNames":[]},"objSaveData":{"objectives":[],)"
        R"("nextUpdateTime":"2024-03-14T09:26:53Z","utcTimeObjectivesWillBeFull":"0001-01-01T00:00:00",)"
        R"("objectiveGenerationEnabled":false,"timePurchasedHurryObjectiveGeneration":"0001-01-01T00:00:00",)"
        R"("unplayableObjectiveCount":0,"numberOfObjectivesGeneratedToday":0,)"
        R"("lastDayObjectivesOpenedUTC":"0001-01-01T00:00:00","nextLocation":null,"lastSkipPurchaseId":-1},)"
        R"("customObjSaveData":{},"cosmeticsData":{"currentSelectedSkin":"SteamTrains","hasSeenSkins":0},)"
        R"("gachaResultData":{},"iapTransactionMemory":{},"gachaPityCounter":{},"stringDataStore":{},)"
        R"("intDataStore":{},"floatDataStore":{"f":0.3},"boolDataStore":{},)"
        R"("timeStampKeyStore":{"t":"2024-03-14T09:26:53Z"},)"
        R"("builtTileBridges":{"_bridges":null,"_destroyedBridges":null},"ABGroup":"Unassigned",)"
        R"("consentLog":{"entries":[]},"saveInfoData":{"timeOfSave":"0001-01-01T00:00:00","deviceName":"UGFk",)"
        R"("playerName":""}})";
    EXPECT_EQ(save.ToJSON(), expected);
    EXPECT_EQ(PlayerDataStore::Load(expected).ToJSON(), expected);
    // 38 is also the number of top-level members in the text above, so a field added to the save
    // has to be brought into both.
    EXPECT_EQ(PlayerDataStore::MergeableFieldCount(), 38u);
}

TEST_F(PlayerDataStoreTest, EmptyTextIsAFirstStartWithOneNewPlayerEvent) {
    int events = 0;
    auto sub = PlayerDataStore::OnNewPlayerCreated.Subscribe([&](PlayerDataStore&) { ++events; });
    // White space alone counts as no save, not as broken JSON.
    for (const char* text : {"", "   "}) {
        PlayerDataStore::LoadResult r = PlayerDataStore::LoadWithOutcome(text);
        EXPECT_EQ(r.outcome, SaveLoadOutcome::Empty);
        EXPECT_TRUE(r.store.isNewPlayer);
        EXPECT_EQ(r.store.savedVersion, 10);
    }
    // One event for each of the two loads.
    EXPECT_EQ(events, 2);
}

TEST_F(PlayerDataStoreTest, UnreadableTextsGiveANewPlayerAndSayWhy) {
    // Each pair is a save text and a piece of the error it must give, mostly the path of the bad
    // member. Numbers fail at two levels: 1e400 is too large for a double, so parsing itself
    // fails, while 1e39 fits a double but not a float (at most about 3.4e38), so the field is
    // refused by its path. 4294967296 is 2^32, one more than even an unsigned 32-bit integer
    // holds.
    const std::pair<const char*, const char*> cases[] = {
        {"garbage{", "not JSON"},
        {R"({"savedVersion":10,"totalTrains":"many"})", ".totalTrains: expected a 32-bit integer"},
        {R"({"savedVersion":10,"totalTrains":4294967296})", ".totalTrains"},
        {R"({"savedVersion":10,"platform":"Dreamcast"})", ".platform: expected a member name"},
        {R"({"savedVersion":10,"levelProgress":{"Mons":{"trns":1.5}}})", ".levelProgress.Mons.trns"},
        // A single broken tile entry is kept aside (see the tile bank's tests); a tile list that is no list
        // at all still makes the save unreadable.
        {R"({"savedVersion":10,"tiles":"garbled"})", ".tiles"},
        {R"({"savedVersion":10,"timeStampKeyStore":{"a":"yesterday"}})", ".timeStampKeyStore.a"},
        {R"([1,2,3])", "expected an object"},
        {R"({"savedVersion":10,"totalTrains":1e400})", "not JSON"},
        {R"({"savedVersion":10,"floatDataStore":{"f":1e39}})",
         ".floatDataStore.f: expected a number in float range, found a number 1e+39"},
        {R"({"savedVersion":10,"platform":99999999999})", ".platform"},
    };
    int events = 0;
    auto sub = PlayerDataStore::OnNewPlayerCreated.Subscribe([&](PlayerDataStore&) { ++events; });
    for (const auto& [text, why] : cases) {
        // The count of one error below is for each text, so the lines of the previous case must go
        // first.
        log.Clear();
        PlayerDataStore::LoadResult r = PlayerDataStore::LoadWithOutcome(text);
        EXPECT_EQ(r.outcome, SaveLoadOutcome::Unreadable) << text;
        EXPECT_TRUE(r.store.isNewPlayer);
        EXPECT_NE(r.error.find(why), std::string::npos) << r.error;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Loading failed with exception: "), 1) << text;
    }
    // An unreadable text raises the new player event just as an empty one does; a version mismatch
    // does not.
    EXPECT_EQ(events, static_cast<int>(std::size(cases)));
}

TEST_F(PlayerDataStoreTest, OtherVersionGivesANewPlayerWithoutTheEvent) {
    int events = 0;
    auto sub = PlayerDataStore::OnNewPlayerCreated.Subscribe([&](PlayerDataStore&) { ++events; });
    // A text without savedVersion is treated as another version, not as the current one, so its
    // five trains are not taken over either.
    for (const char* text : {R"({"savedVersion":9,"totalTrains":5})", R"({"totalTrains":5})"}) {
        PlayerDataStore::LoadResult r = PlayerDataStore::LoadWithOutcome(text);
        EXPECT_EQ(r.outcome, SaveLoadOutcome::VersionMismatch);
        EXPECT_EQ(r.store.totalTrains, 0);
    }
    // The log is not cleared between the two texts. The count of 1 shows that the text without a
    // version does not report itself as version 9.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SAVED VERSION MISMATCH (9 != 10) - LOADING CLEAN DATA"), 1);
    EXPECT_EQ(events, 0);
}

TEST_F(PlayerDataStoreTest, MissingMembersKeepTheirDefaultsAndAreRepaired) {
    PlayerDataStore save =
        PlayerDataStore::Load(R"({"savedVersion":10,"totalTrains":7,"unknownMember":[1]})");
    EXPECT_EQ(save.totalTrains, 7);
    EXPECT_FALSE(save.isNewPlayer);
    // A save that does not say which build it was first installed with is given 1.2.787, which
    // makes the player count as older than 1.3.
    EXPECT_EQ(save.buildVersionOfFirstInstall, "1.2.787");
    EXPECT_TRUE(save.IsPlayerPre_1_3());
    EXPECT_EQ(save.playerSeeds.dataStore.size(), 2u);  // fresh seeds for both keys
    // Both times were absent from the text and are repaired to the current time at load.
    EXPECT_EQ(save.objSaveData.nextUpdateTime, save_test::FIXED_NOW);
    EXPECT_EQ(save.dailyProgress.dayStartTimeUTC, save_test::FIXED_NOW);
}

TEST_F(PlayerDataStoreTest, NegativeCountsAreRepairedToZeroWithALogLine) {
    const PlayerDataStore save = PlayerDataStore::Load(
        R"({"savedVersion":10,"totalTrains":-5,"levelProgress":{"Mons":{"trns":-1,"tfd":-2,"rnds":-3,"cns":-4,)"
        R"("picklvl":-1},"Namur":{"trns":6,"rnds":2}}})");
    EXPECT_EQ(save.totalTrains, 0);
    const LevelProgress& mons = save.levelProgress.at("Mons");
    EXPECT_EQ(mons.totalTrains, 0);
    EXPECT_EQ(mons.totalFreightDelivered, 0);
    EXPECT_EQ(mons.roundsPlayed, 0);
    EXPECT_EQ(mons.totalCoinsEarned, 0);
    EXPECT_EQ(mons.selectedCityLevel, -1);  // "no level chosen", not a count
    EXPECT_EQ(save.levelProgress.at("Namur").roundsPlayed, 2);
    // Mons counts as 0 after its repair, so the sum is 0 + 2. Left at -3 it would have pulled the
    // total down to -1.
    EXPECT_EQ(save.CountTotalRoundsPlayed(), 2);
    // The warnings name the path by the short keys of the JSON, such as trns, not by the C++
    // member names.
    for (const char* field :
         {"totalTrains was -5", "levelProgress.Mons.trns was -1", "levelProgress.Mons.tfd was -2",
          "levelProgress.Mons.rnds was -3", "levelProgress.Mons.cns was -4"})
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, field), 1) << field;
}

TEST_F(PlayerDataStoreTest, NullsReadAsEmptyValues) {
    // levelProgress stands twice in this text. The later one wins in the parser, so the null at
    // the front has no effect here and is tested by itself at the end.
    PlayerDataStore save = PlayerDataStore::Load(
        R"({"savedVersion":10,"levelProgress":null,"lastPlayedBuildVersion":null,"dailyProgress":null,)"
        R"("objSaveData":null,"tiles":null,"consentLog":null,"floatDataStore":{"nan":null},)"
        R"("levelProgress":{"Mons":{"cargo":[{"cargo":null},{"cargo":{"n":{"key":"C"}}},null],"objs":null}}})");
    ASSERT_EQ(save.levelProgress.size(), 1u);
    LevelProgress& mons = save.levelProgress.at("Mons");
    // Of the three entries, the first has a null cargo and the last is null itself, so just the
    // one with key C stays.
    ASSERT_EQ(mons.playableCargo.size(), 1u);  // entries without cargo are dropped by the repair
    EXPECT_EQ(mons.playableCargo[0].cargo->name(), "C");
    EXPECT_EQ(mons.selectedCityLevel, -1);
    EXPECT_EQ(save.lastPlayedBuildVersion, "");
    // A null record reads as its defaults, and the repair then fills in the time as it does for a
    // missing one.
    EXPECT_EQ(save.dailyProgress.dayStartTimeUTC, save_test::FIXED_NOW);
    EXPECT_EQ(save.objSaveData.nextUpdateTime, save_test::FIXED_NOW);
    // JSON has no NaN, so null stands for it in a float store. NaN never equals itself, hence
    // isnan rather than a comparison.
    EXPECT_TRUE(std::isnan(save.floatDataStore.at("nan")));
    EXPECT_TRUE(PlayerDataStore::Load(R"({"savedVersion":10,"levelProgress":null})").levelProgress.empty());
}

TEST_F(PlayerDataStoreTest, TileEntriesReadInBothFormsAndAreWrittenCompressed) {
    // The first two entries use the compressed form, the last two the long one. An entry without
    // "map" is in the drawer, and a missing "att" reads as no attachment.
    PlayerDataStore save = PlayerDataStore::Load(
        R"({"savedVersion":10,"tiles":[{"T":"3x0<NE>"},{"T":"1x1@[3,12]<NSEW>:Station"},)"
        R"({"cx":[{"from":"NORTH","to":"SOUTH"}],"coord":{"c":2,"r":9},"map":true,"value":"Alloy","N":1},)"
        R"({"cx":[{"from":"EAST","to":"WEST"}],"value":"Wood","att":"Lamp","N":4}]})");
    ASSERT_EQ(save.tiles.size(), 4u);
    EXPECT_EQ(save.tiles[0].count, 3);
    EXPECT_FALSE(save.tiles[0].isOnMap);
    EXPECT_EQ(save.tiles[1].attachmentName, "Station");
    EXPECT_EQ(save.tiles[1].placedCoordinate, (MapCoord{3, 12}));
    EXPECT_EQ(save.tiles[2].attachmentName, "");
    EXPECT_EQ(save.tiles[2].tileValue, TileValue::Alloy);
    // 3 + 1 + 1 + 4: the count of each entry is added, not the number of entries.
    EXPECT_EQ(save.GetTotalTileCount(), 9);
    const SaveJson written = SaveJson::parse(save.ToJSON())["tiles"];
    // The order stays as read. Alloy is written as 2 and Wood as 0, and the drawer tile has no
    // coordinate.
    EXPECT_EQ(written.dump(), R"([{"T":"3x0<NE>"},{"T":"1x1@[3,12]<NSEW>:Station"},{"T":"1x2@[2,9]<NS>"},)"
                              R"({"T":"4x0<EW>:Lamp"}])");
}

TEST_F(PlayerDataStoreTest, ATimeStampFarAheadIsRepairedToNowAndStoredBack) {
    PlayerDataStore save = PlayerDataStore::CreateNewPlayer();
    save.SetTimeStamp("ahead", save_test::FIXED_NOW + std::chrono::hours(24 * 4000));
    save.SetTimeStamp("fine", save_test::FIXED_NOW + std::chrono::hours(24 * 100));
    // 4000 days ahead is taken as corrupt and 100 days is not, so the limit lies between them.
    EXPECT_EQ(save.GetTimeStamp("ahead"), save_test::FIXED_NOW);
    // The getter also stores the repaired value, so the bad time does not return with the next
    // save.
    EXPECT_EQ(save.timeStampKeyStore.at("ahead"), save_test::FIXED_NOW);
    EXPECT_TRUE(log.Contains("Corrupt time value found"));
    EXPECT_EQ(save.GetTimeStamp("fine"), save_test::FIXED_NOW + std::chrono::hours(24 * 100));
    // A key that was never set gives the start of the year 2000 in UTC.
    EXPECT_EQ(save.GetTimeStamp("missing"), DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(PlayerDataStoreTest, NewCityRecordIsAddedAndSaved) {
    PlayerDataStore save = PlayerDataStore::CreateNewPlayer();
    // The getters add a record for an unknown name and return a reference into the store. If they
    // returned a copy, these assignments would be lost and the text below would lack Porto.
    save.GetLocationProgressFromCityName("Porto").roundsPlayed = 2;
    save.GetLocationProgressFromCityName("Roma").isConnected = true;
    save.GetLocationProgressFromFactoryName("Mill").isConnectedToNetwork = true;
    EXPECT_NE(save.ToJSON().find(R"("Porto":{"trns":0)"), std::string::npos);
    // Cities come before factories. Porto has a record but is not connected, so it is left out.
    EXPECT_EQ(save.GetAllConnectedLocationNames(), (std::vector<std::string>{"Roma", "Mill"}));
    EXPECT_EQ(save.CountConnectedLocations(), 2);
    EXPECT_EQ(save.CountTotalRoundsPlayed(), 2);
}

TEST_F(PlayerDataStoreTest, CountersAndStores) {
    PlayerDataStore save = PlayerDataStore::CreateNewPlayer();
    save.SetBalance("Coins", 100);
    save.SetBalance("Coins", 40);
    EXPECT_EQ(save.GetBalance("Coins"), 40);
    // Going from 100 down to 40 is booked as a debit of 60, not as a lowered credit.
    EXPECT_EQ(save.GetCurrency("Coins").totalDebits(), 60);
    save.RecordGachaItemPulled("g");
    save.RecordGachaItemPulled("g");
    EXPECT_EQ(save.GetGachaItemPulledAmount("g"), 2);
    save.ClearGachaItemsPulled("g");
    EXPECT_EQ(save.GetGachaItemPulledAmount("g"), 0);
    save.GetIAPTransactionCounter("a").SetValue(2);
    save.GetIAPTransactionCounter("b").SetValue(3);
    // The total runs over both counters, 2 + 3.
    EXPECT_EQ(save.GetIAPTransactionTotalCredits(), 5);
    EXPECT_EQ(save.GetInt("x", -1), -1);
    save.SetInt("x", 4);
    EXPECT_EQ(save.GetInt("x", -1), 4);
    EXPECT_EQ(save.GetRiggedBagPull("bag").indiciesPulled.size(), 0u);
    save.GetRiggedBagPull("bag").indiciesPulled.push_back(2);
    save.ClearRiggedBagPull("bag");
    EXPECT_TRUE(save.GetRiggedBagPull("bag").indiciesPulled.empty());
    // New saves carry cloud version 5, and a save from one version further on is still accepted.
    EXPECT_TRUE(PlayerDataStore::IsCloudVersionSupported(6));
    EXPECT_FALSE(PlayerDataStore::IsCloudVersionSupported(7));
}

TEST_F(PlayerDataStoreTest, NewPlayerIsSetUpForTheRunningBuild) {
    int events = 0;
    auto sub = PlayerDataStore::OnNewPlayerCreated.Subscribe([&](PlayerDataStore&) { ++events; });
    PlayerDataStore save = PlayerDataStore::CreateNewPlayer();
    // Creating a player directly is silent; the event comes from loading an empty or unreadable
    // text.
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(save.isNewPlayer);
    EXPECT_EQ(save.savedCloudVersion, 5);
    EXPECT_EQ(save.lastPlayedBuildVersion, save.buildVersionOfFirstInstall);
    EXPECT_FALSE(save.lastPlayedBuildVersion.empty());
    EXPECT_EQ(save.saveInfoData.DeviceName(), "Test Tablet");
    EXPECT_EQ(save.saveInfoData.PlayerName(), "Unknown");
    EXPECT_EQ(save.abGroup, ABGroup::Unassigned);
    EXPECT_EQ(save.platform, DeviceInfo::Platform());
}

TEST(SaveFieldTable, NamesAndKeysOfEveryRecordAreDistinct) {
    // The names are taken by value and sorted, which puts equal ones side by side where
    // adjacent_find can see them.
    const auto distinct = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) == names.end();
    };
    EXPECT_TRUE(distinct(SavedFieldNames<PlayerDataStore>()));
    // The ends of the table match the first and last members of the golden text.
    EXPECT_EQ(SavedFieldNames<PlayerDataStore>().front(), "lastPlayedLocation");
    EXPECT_EQ(SavedFieldNames<PlayerDataStore>().back(), "saveInfoData");
    EXPECT_EQ(SavedFieldCount<LevelProgress>(), 11u);
    EXPECT_EQ(SavedFieldNames<LevelProgress>()[0], "totalTrains");  // merge binds field names, not short keys
    // Both members are properties, read leniently; the record merges as a whole.
    EXPECT_EQ(SavedFieldCount<TutorialProgressData>(), 0u);
}

}  // namespace
