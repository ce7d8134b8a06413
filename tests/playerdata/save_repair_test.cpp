/*
 * Checks which repairs an old save gets when it is loaded, when a merged save becomes active, or
 * when the repair component is made late. Boot stores the save as JSON and creates the repair
 * component before the save owner, whose load sets the repair going. Tests then read the active
 * save and the calls recorded by FakeServices, which answers from that same save, so later steps
 * see what earlier ones did. Work that needs the tile map or the objective system waits for an
 * event or for frames to run. Tests that loop over cases tear down and set up between rows.
 */
#include "playerdata/save/save_repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/assets/field_reader.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "save_fixture.h"

namespace {

using namespace sy;

constexpr std::int32_t TILE_TRADE = FixProgression::HAS_COMPLETED_TILE_TRADE_FLAG;

// Looks the save up at each call, so tests see the one active now, also after SetActivePlayerData
// has put another in place. A PlayerProgression must exist first.
PlayerDataStore& Active() {
    return *PlayerProgression::instance()->activePlayerData();
}

// The list may be unset, which counts as not listed.
bool IsListed(const std::string& tutorial) {
    const auto& done = Active().tutorialProgress._tutorialsCompleted;
    return done && std::count(done->begin(), done->end(), tutorial) > 0;
}

/// The subsystems above player data, kept over the active save; every call the repair makes is recorded.
struct FakeServices : ISaveRepairServices {
    bool HasTutorialBeenCompleted(const std::string& tutorial) override { return IsListed(tutorial); }
    // Besides recording the call it adds the name to the active save, so a later
    // HasTutorialBeenCompleted says yes and the tutorial is not finished twice.
    void MarkTutorialAsFinished(const std::string& tutorial) override {
        finished.push_back(tutorial);
        Active().tutorialProgress.tutorialsCompleted().push_back(tutorial);
    }
    void SetTutorialFlags(const std::string& tutorial) override { flagsSetFor.push_back(tutorial); }
    // Needs every bit of flag: a mask of several bits with one of them missing gives false.
    bool IsTutorialFlagSet(std::int32_t flag) override { return (flags & flag) == flag; }
    void SetTutorialFlag(std::int32_t flag, bool on) override { flags = on ? flags | flag : flags & ~flag; }
    void MarkLevelDataTutorialAsFinished(const std::string& levelData) override {
        levelDataFinished.push_back(levelData);
    }
    bool IsConnectedToNetwork(const std::string& location) override {
        return Active().GetLocationProgressFromCityName(location).isConnected;
    }
    void SetConnectedToNetwork(const std::string& location, bool connected) override {
        Active().GetLocationProgressFromCityName(location).isConnected = connected;
    }
    std::int32_t GetGachaNumPurchased() override { return bought; }
    void ForceGachaNumPurchased(std::int32_t count) override { bought = count; }
    void ClearGachaRiggedData() override { ++riggedCleared; }
    void MarkGachaRiggedDataAsPulled(std::int32_t count) override { riggedPulled = count; }
    void GiveGachaRewardToPlayer(engine::Transform&) override { ++gachaGiven; }
    void ClaimGachaResultUnder(engine::Transform&) override { ++resultsClaimed; }
    void SaveTiles() override { ++tilesSaved; }
    bool IsObjectiveSystemInitialised() override { return objectivesReady; }
    std::optional<SaveRepairObjective> GetObjectiveByID(std::int32_t id) override {
        const auto it = objectives.find(id);
        if (it == objectives.end()) return std::nullopt;
        // The result is a copy, but it carries a pointer to the progress, so a state written by
        // the repair reaches the test's own ObjectiveProgress.
        return it->second;
    }
    void OpenObjectiveInLocation(const std::string& location) override { opened.push_back(location); }

    // finished holds only names that came through MarkTutorialAsFinished. A name that gets into
    // the save another way, as in the reset to Amsterdam, shows up in _tutorialsCompleted alone.
    std::vector<std::string> finished, flagsSetFor, levelDataFinished, opened;
    std::int32_t flags = 0;
    std::int32_t bought = 0;
    std::int32_t riggedPulled = 0;
    int riggedCleared = 0, gachaGiven = 0, resultsClaimed = 0, tilesSaved = 0;
    bool objectivesReady = false;
    std::map<std::int32_t, SaveRepairObjective> objectives;
};

TileDefinition RepairTile(TileValue value, int count = 1) {
    TileDefinition tile;
    tile.connections = {{CompassDirection::NORTH, CompassDirection::SOUTH}};
    tile.tileValue = value;
    tile.count = count;
    return tile;
}

/// A save of an older build: `version` last played, no connected location, a wood and an iron tile.
PlayerDataStore OldSave(const std::string& version) {
    PlayerDataStore save = save_test::MakePopulatedSave(0, 0);
    // With locations and factories cleared, nothing is connected until a test calls Connect.
    save.levelProgress.clear();
    save.factoryProgress.clear();
    save.lastPlayedBuildVersion = version;
    save.buildVersionOfFirstInstall = "1.10.0";
    // Two entries, whatever their counts. The iron tile matters for builds from 1.14 to below 18,
    // where holding one finishes the iron tutorials.
    save.tiles = {RepairTile(TileValue::Wood, 3), RepairTile(TileValue::Iron)};
    save.tutorialProgress.tutorialsCompleted() = {"Tute_Intro"};
    return save;
}

void Connect(PlayerDataStore& save, const std::string& city) {
    save.GetLocationProgressFromCityName(city).isConnected = true;
}

class SaveRepairTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        env.emplace();
    }
    // Undoes SetUp in reverse and is also called by tests between the rows of a table. The
    // pointers go back to null so that a second call destroys nothing twice and Boot makes a new
    // FixProgression for the next row.
    void TearDown() override {
        if (fix) engine::DestroyImmediate(&fix->gameObject());
        if (owner) engine::DestroyImmediate(&owner->gameObject());
        fix = nullptr;
        owner = nullptr;
        EngineTest::TearDown();
        env.reset();
    }

    FixProgression& MakeFix() {
        fix = &engine::GameObject::Create("FixProgression").AddComponent<FixProgression>();
        // Hands over the address of the fixture's member. Tests that reset the services assign a
        // new value to that same member, so the pointer stays good.
        fix->SetServices(&services);
        fix->ironTutorials = {"Tute_Iron"};
        fix->traderTutorials = {"Tute_Trader1", "Tute_Trader2"};
        fix->newTutorialsIn_1_14_x = {"Tute_New114"};
        fix->tutorialsThatShouldBeCompletedByAmsterdam = {"Tute_Intro", "Tute_Amsterdam"};
        fix->citiesThatAreConnectedInAmsterdamUpgrade = {"Amsterdam", "Mons"};
        fix->citiesThatShouldHaveObjectivesOpenOnAmsterdamUpgrade = {"Amsterdam"};
        return *fix;
    }

    /// Stores `save` as an earlier run left it, then starts the repair and the save owner, in boot order.
    PlayerDataStore& Boot(PlayerDataStore save) {
        // The save travels through JSON, so the active one is a separate object and comes out as a
        // real load would give it.
        engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, save.ToJSON());
        // A component the test has already configured is kept. It has to exist before the owner,
        // whose creation loads the save; made later, it misses that moment and repairs only at its
        // own start.
        if (!fix) MakeFix();
        owner = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        return Active();
    }

    // Optional so that it can be built after the engine's set-up and dropped after its tear-down,
    // anew for each row.
    std::optional<save_test::SaveEnvironment> env;
    FakeServices services;
    FixProgression* fix = nullptr;
    PlayerProgression* owner = nullptr;
    // TearDown and SetUp do not renew it, so counts add up across the rows of a table unless the
    // test clears it.
    engine::LogCapture log;
};

// ---- Which repairs a loaded save gets, by its last played build ------------------------------------

TEST_F(SaveRepairTest, TheLoadedSaveIsRepairedByTheBuildThatLastPlayedIt) {
    struct Case {
        std::string lastPlayed;
        std::string firstInstall;
        bool mapUpgraded;       // tiles removed (no connected location), gacha draws owed
        bool ironFixed;         // iron tutorial finished because an iron tile is held
        bool tradeFlagCleared;  // the 18.0 trader fault mended
    };
    // The rows sit around the limits: below 1.14 the map is upgraded, from there to below 18 the
    // iron fix runs, and 18.0 gets the trader repair while 18.1 does not. An empty last build
    // falls back on the first install, so 19.0 needs nothing.
    const Case cases[] = {
        {"1.13.5", "1.10.0", true, false, false},  // the upgrade removes the iron tile before the iron fix
        {"1.14.0", "1.10.0", false, true, false},
        {"17.9.3", "1.10.0", false, true, false},
        {"18.0", "1.10.0", false, false, true},
        {"18.0.0", "1.10.0", false, false, true},
        {"18.1", "1.10.0", false, false, false},
        {"", "19.0", false, false, false},  // no last build: judged by the install, not as the oldest
        {"", "", true, false, false},       // neither: a save from before 1.3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("last played \"" + c.lastPlayed + "\", installed \"" + c.firstInstall + "\"");
        services = FakeServices{};
        // Comes back as the two draws owed in the rows where the map is upgraded.
        services.bought = 2;
        // Set while the trader tutorials are not done, which is the state the 18.0 repair clears;
        // in the other rows the same flag has to stay.
        services.flags = TILE_TRADE;
        PlayerDataStore old = OldSave(c.lastPlayed);
        old.buildVersionOfFirstInstall = c.firstInstall;
        PlayerDataStore& save = Boot(old);

        EXPECT_TRUE(fix->saveDataLoaded());
        EXPECT_EQ(save.tiles.empty(), c.mapUpgraded);
        EXPECT_EQ(fix->tilesToGiveWhenLoaded(), c.mapUpgraded ? 2 : 0);
        EXPECT_EQ(IsListed("Tute_Iron"), c.ironFixed);
        EXPECT_EQ(services.flags == 0, c.tradeFlagCleared);
        EXPECT_FALSE(fix->placeTileToAmsterdamOnMap());
        // Ends the row by hand so that the next one boots with a new component and owner. The
        // final SetUp leaves the fixture ready for the regular tear-down after the test.
        TearDown();
        SetUp();
    }
}

// ---- Upgrade to the 1.14 map ------------------------------------------------------------------------

TEST_F(SaveRepairTest, WithoutConnectedLocationsTheTilesAreSwappedForGachaDrawsOnceTheMapHasLoaded) {
    engine::Event<> tilesLoaded;
    MakeFix().ListenForFinishedTileLoads(tilesLoaded);
    services.bought = 3;
    PlayerDataStore& save = Boot(OldSave("1.13.5"));

    EXPECT_TRUE(save.tiles.empty());
    // The three draws bought are owed but not given yet, because giving them waits for the tile
    // map; the event below releases them.
    EXPECT_EQ(fix->tilesToGiveWhenLoaded(), 3);
    EXPECT_EQ(services.gachaGiven, 0);

    tilesLoaded.Invoke();
    EXPECT_EQ(fix->tilesToGiveWhenLoaded(), 0);
    EXPECT_EQ(services.riggedCleared, 1);
    EXPECT_EQ(services.gachaGiven, 3);
    EXPECT_EQ(services.resultsClaimed, 3);
    // The tiles are saved once for the whole batch and not once per draw.
    EXPECT_EQ(services.tilesSaved, 1);

    // The draws are owed once.
    tilesLoaded.Invoke();
    EXPECT_EQ(services.gachaGiven, 3);
    EXPECT_EQ(services.tilesSaved, 1);
}

TEST_F(SaveRepairTest, ConnectedOnlyInTheUpgradeCitiesWithFewDrawsTheSaveIsResetToAmsterdam) {
    struct Case {
        std::vector<std::string> connected;
        std::int32_t bought;
        bool reset;
    };
    // The reset needs every connected city to be in citiesThatAreConnectedInAmsterdamUpgrade, here
    // Amsterdam and Mons, and few enough draws: 6 still passes, 7 does not. Failing either one
    // keeps the tiles.
    const Case cases[] = {
        {{"Mons"}, 6, true},
        {{"Mons", "Amsterdam"}, 0, true},
        {{"Mons"}, 7, false},            // more draws than the reset can swap
        {{"Mons", "Berlin"}, 3, false},  // a city outside the upgrade
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.connected.size() << " connected, bought " << c.bought);
        services = FakeServices{};
        services.bought = c.bought;
        PlayerDataStore old = OldSave("1.13.5");
        for (const std::string& city : c.connected)
            Connect(old, city);
        old.tiles = {RepairTile(TileValue::Wood, 2)};  // no iron tile: the iron fix stays out of the way
        // Raised to 5 and then lowered to 2, the counter reads 2 with 3 of the 5 used up. The
        // reset gives the used part back, so it reads 5 again; without a reset it stays at 2.
        old.GetIAPTransactionCounter("starter_pack").SetValue(5);
        old.GetIAPTransactionCounter("starter_pack").SetValue(2);
        PlayerDataStore& save = Boot(old);

        EXPECT_EQ(fix->placeTileToAmsterdamOnMap(), c.reset);
        EXPECT_EQ(save.tiles.empty(), c.reset);
        EXPECT_EQ(fix->tilesToGiveWhenLoaded(), 0);
        EXPECT_EQ(save.GetIAPTransactionCounter("starter_pack").Value(), c.reset ? 5 : 2);
        if (c.reset) {
            // The count is set and not added to: the row with 0 draws and the row with 6 both end
            // at TILES_COUNT_TO_SWAP.
            EXPECT_EQ(services.bought, FixProgression::TILES_COUNT_TO_SWAP);
            EXPECT_EQ(services.riggedCleared, 1);
            EXPECT_EQ(services.riggedPulled, FixProgression::TILES_COUNT_TO_SWAP);
            EXPECT_EQ(services.flagsSetFor, (std::vector<std::string>{"Tute_Intro", "Tute_Amsterdam"}));
            EXPECT_EQ(*save.tutorialProgress._tutorialsCompleted,
                      (std::vector<std::string>{"Tute_Intro", "Tute_Amsterdam"}));
            EXPECT_TRUE(save.GetLocationProgressFromCityName("Amsterdam").isConnected);
            // The reset writes names and flags without going through MarkTutorialAsFinished, so no
            // success actions run for these tutorials.
            EXPECT_TRUE(services.finished.empty());
        } else {
            EXPECT_EQ(services.bought, c.bought);
            EXPECT_EQ(services.finished, (std::vector<std::string>{"Tute_New114"}));
            EXPECT_TRUE(services.flagsSetFor.empty());
        }
        TearDown();
        SetUp();
    }
}

// Opening objectives is put off across frames until IsObjectiveSystemInitialised says yes, and
// then happens once: three more frames still leave a single Amsterdam entry.
TEST_F(SaveRepairTest, TheResetOpensObjectivesOnceTheObjectiveSystemIsReady) {
    PlayerDataStore old = OldSave("1.13.5");
    Connect(old, "Mons");
    Boot(old);
    ASSERT_TRUE(fix->placeTileToAmsterdamOnMap());

    eng().RunFrames(3);
    EXPECT_TRUE(services.opened.empty());
    services.objectivesReady = true;
    eng().RunFrames(3);
    EXPECT_EQ(services.opened, (std::vector<std::string>{"Amsterdam"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// ---- Tutorials of connected locations ---------------------------------------------------------------

TEST_F(SaveRepairTest, ConnectedLocationsGetTheirMissingTutorialsFinished) {
    // In Mons, Tute_A is missing and gets finished, Tute_Intro is already done and the empty name
    // is skipped. Paris is known but not connected, the empty location is passed over, and a
    // connected factory counts like a city.
    MakeFix().completeTutorialIfConnected = {{"Mons", {"Tute_A", "Tute_Intro", ""}},
                                             {"Paris", {"Tute_C"}},
                                             {"", {"Tute_D"}},
                                             {"Factory_Steel", {"Tute_Factory"}}};
    // Too new for the repairs chosen by build, so what gets finished comes from the connection
    // list alone.
    PlayerDataStore old = OldSave("19.2");
    Connect(old, "Mons");
    old.GetLocationProgressFromCityName("Paris");  // known, not connected
    old.GetLocationProgressFromFactoryName("Factory_Steel").isConnectedToNetwork = true;
    Boot(old);

    EXPECT_EQ(services.finished, (std::vector<std::string>{"Tute_A", "Tute_Factory"}));
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning,
                  "Fixing up broken tutorial progression!  [Tute_A] not complete but Mons is connected"),
        1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Fixing up broken tutorial progression!"), 2);
}

// ---- Version 18 tutorial faults ---------------------------------------------------------------------

TEST_F(SaveRepairTest, Version18TraderFaultIsMended) {
    struct Case {
        const char* name;
        bool oldTradeComplete;
        std::int32_t flags;
        std::vector<std::string> traderDone;
        std::int32_t flagsAfter;
        std::vector<std::string> finished;
    };
    // With the old trade done, only the missing trader tutorial is finished. Without it, the flag
    // may stay only if every trader tutorial is listed; otherwise that one bit is cleared and the
    // rest kept, so TILE_TRADE | 1 becomes 1.
    const Case cases[] = {
        {"old trade done", true, 0, {"Tute_Trader2"}, 0, {"Tute_Trader1"}},
        {"flag without the tutorials", false, TILE_TRADE | 1, {"Tute_Trader1"}, 1, {}},
        {"flag with every tutorial", false, TILE_TRADE, {"Tute_Trader1", "Tute_Trader2"}, TILE_TRADE, {}},
        {"no flag", false, 1, {}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services = FakeServices{};
        services.flags = c.flags;
        PlayerDataStore old = OldSave("18.0");
        // MakeFix does not set oldTileTradeTutorial, so this name has to match the component's own
        // default for the row to reach the old-trade branch.
        if (c.oldTradeComplete) old.tutorialProgress.tutorialsCompleted().push_back("Tute_TileTraderIntro");
        for (const std::string& t : c.traderDone)
            old.tutorialProgress.tutorialsCompleted().push_back(t);
        Boot(old);
        EXPECT_EQ(services.flags, c.flagsAfter);
        EXPECT_EQ(services.finished, c.finished);
        TearDown();
        SetUp();
    }
}

TEST_F(SaveRepairTest, BeforeVersion18IronAndTraderTutorialsFollowWhatThePlayerHas) {
    struct Case {
        const char* name;
        std::vector<TileDefinition> tiles;
        bool oldTradeComplete;
        std::vector<std::string> finished;
    };
    // The kind of tile decides and not the number: one Platinum tile finishes Tute_Iron just as an
    // Iron tile does, while nine Wood tiles do not. The old trade finishes both trader tutorials
    // even without tiles.
    const Case cases[] = {
        {"iron tile", {RepairTile(TileValue::Wood), RepairTile(TileValue::Iron)}, false, {"Tute_Iron"}},
        {"platinum tile", {RepairTile(TileValue::Platinum)}, false, {"Tute_Iron"}},
        {"wood only", {RepairTile(TileValue::Wood, 9)}, false, {}},
        {"old trade done", {}, true, {"Tute_Trader1", "Tute_Trader2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services = FakeServices{};
        // Lies between 1.14 and 18, so the map upgrade does not take the tiles away before the
        // iron check looks at them.
        PlayerDataStore old = OldSave("17.0");
        old.tiles = c.tiles;
        if (c.oldTradeComplete) old.tutorialProgress.tutorialsCompleted().push_back("Tute_TileTraderIntro");
        Boot(old);
        EXPECT_EQ(services.finished, c.finished);
        TearDown();
        SetUp();
    }
}

TEST_F(SaveRepairTest, TutorialsAlreadyFinishedAreNotFinishedAgain) {
    // Finishing runs a tutorial's success actions; running them twice would hand out their rewards twice.
    PlayerDataStore old = OldSave("18.0");
    old.tutorialProgress.tutorialsCompleted() = {"Tute_TileTraderIntro", "Tute_Trader1", "Tute_Trader2"};
    Boot(old);
    EXPECT_TRUE(services.finished.empty());
}

// ---- Merged saves -----------------------------------------------------------------------------------

TEST_F(SaveRepairTest, AMergedOldSaveIsUpgradedOnceWhenItBecomesActive) {
    engine::Event<PlayerDataStore&> merged;
    MakeFix().ListenForMergedSaves(merged);
    Boot(OldSave("19.0"));
    ASSERT_FALSE(Active().tiles.empty());

    PlayerDataStore server = OldSave("1.12.0");
    services.bought = 4;
    // The merged save is not active yet, so the repair only notes that an upgrade is due and
    // carries it out once the save becomes active.
    merged.Invoke(server);
    EXPECT_TRUE(fix->attemptUpgradeOnDataChange());
    owner->SetActivePlayerData(server);  // raises the will-save event twice: on activation and on saving

    // The note is cleared when the upgrade runs; left standing, it would make the second event
    // upgrade the save again.
    EXPECT_FALSE(fix->attemptUpgradeOnDataChange());
    EXPECT_TRUE(Active().tiles.empty());
    EXPECT_EQ(fix->tilesToGiveWhenLoaded(), 4);

    // A tile gained after the upgrade must survive the next save. Another upgrade would empty the
    // list.
    Active().tiles = {RepairTile(TileValue::Alloy)};
    owner->SaveImmediately();
    EXPECT_EQ(Active().tiles.size(), 1u);
}

TEST_F(SaveRepairTest, AMergedSaveOfANewerBuildIsLeftAlone) {
    engine::Event<PlayerDataStore&> merged;
    MakeFix().ListenForMergedSaves(merged);
    Boot(OldSave("19.0"));
    // 1.14.0 is already past the limit for the map upgrade, so nothing is noted and both tiles are
    // still there after activation.
    PlayerDataStore server = OldSave("1.14.0");
    merged.Invoke(server);
    EXPECT_FALSE(fix->attemptUpgradeOnDataChange());
    owner->SetActivePlayerData(server);
    EXPECT_EQ(Active().tiles.size(), 2u);
}

// ---- Objectives of the Mons tutorial ----------------------------------------------------------------

TEST_F(SaveRepairTest, PlayersWhoBoughtDrawsSkipTheMonsTutorialObjectives) {
    for (const std::int32_t bought : {1, 0}) {
        SCOPED_TRACE(bought);
        services = FakeServices{};
        services.bought = bought;
        ObjectiveProgress progress{ObjectiveProgress::State::INPROGRESS, 1, 0, 0, true, false};
        // 0x10 is complete, 0x11 in the list below is unknown to the services, and 0x12 has
        // neither progress nor a level data name. The one error of each kind expected below comes
        // from 0x12; the unknown id adds to neither count.
        services.objectives[0x10] = {&progress, "Level_Mons_Tutorial"};
        services.objectives[0x12] = {nullptr, ""};
        MakeFix().monsTutorialObjectivesToSkipIfHaveBeenAwardedTile = {0x10, 0x11, 0x12};
        Boot(OldSave("19.0"));
        eng().RunFrames(2);
        EXPECT_EQ(progress.state, ObjectiveProgress::State::INPROGRESS);  // waits for the objective system

        services.objectivesReady = true;
        eng().RunFrames(2);
        if (bought > 0) {
            EXPECT_EQ(progress.state, ObjectiveProgress::State::FINALIZED);
            EXPECT_EQ(services.levelDataFinished, (std::vector<std::string>{"Level_Mons_Tutorial"}));
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "Objective had no progress"), 1);
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "Objective had no level data override"), 1);
        } else {
            EXPECT_EQ(progress.state, ObjectiveProgress::State::INPROGRESS);
            EXPECT_TRUE(services.levelDataFinished.empty());
        }
        eng().RunFrames(2);
        EXPECT_LE(services.levelDataFinished.size(), 1u);  // the routine does its work once
        TearDown();
        SetUp();
        log.Clear();
    }
}

// ---- Creation order, missing services, written form -------------------------------------------------

TEST_F(SaveRepairTest, MadeAfterTheSaveWasLoadedItRepairsAtItsStart) {
    engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA,
                                       OldSave("1.13.5").ToJSON());
    // The owner comes first here, so its load passes without a repair listening. The first frame
    // runs the component's start, which catches up and logs one warning; later frames add none.
    owner = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
    MakeFix();
    EXPECT_FALSE(fix->saveDataLoaded());
    eng().RunFrames(1);
    EXPECT_TRUE(fix->saveDataLoaded());
    EXPECT_TRUE(Active().tiles.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "created after the save was loaded"), 1);
    eng().RunFrames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "created after the save was loaded"), 1);
}

TEST_F(SaveRepairTest, WithoutServicesTheSaveIsLeftAsItIsAndSaidSo) {
    MakeFix().SetServices(nullptr);
    const PlayerDataStore old = OldSave("1.13.5");
    PlayerDataStore& save = Boot(old);
    // Says that the save was seen, not that it was repaired: an upgrade for 1.13.5 would have
    // emptied the tiles.
    EXPECT_TRUE(fix->saveDataLoaded());
    EXPECT_EQ(save.tiles, old.tiles);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no game services"), 1);
}

TEST_F(SaveRepairTest, ARepairedSaveIsWrittenTheSameEveryTime) {
    PlayerDataStore old = OldSave("1.13.5");
    Connect(old, "Mons");
    old.GetIAPTransactionCounter("starter_pack").SetValue(5);
    old.GetIAPTransactionCounter("starter_pack").SetValue(1);
    PlayerDataStore& save = Boot(old);
    ASSERT_TRUE(fix->placeTileToAmsterdamOnMap());

    const std::string first = save.ToJSON();
    // Writing twice shows that ToJSON leaves the save as it is; reading the text back and writing
    // it again shows that a round trip loses and reorders nothing.
    EXPECT_EQ(save.ToJSON(), first);
    std::optional<PlayerDataStore> reread = PlayerDataStore::FromJSON(first);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->ToJSON(), first);
    // The emptied list is written as an empty array and not left out.
    EXPECT_NE(first.find(R"("tiles":[])"), std::string::npos);
    EXPECT_NE(first.find(R"("_tutorialsCompleted":["Tute_Intro","Tute_Amsterdam"])"), std::string::npos);
}

TEST_F(SaveRepairTest, ItsListsComeWithTheObject) {
    nlohmann::json j = nlohmann::json::parse(R"({
        "monsTutorialObjectivesToSkipIfHaveBeenAwardedTile": [16, 18],
        "ironTutorials": ["Tute_Iron"],
        "completeTutorialIfConnected": [{"location": "Mons", "tutorialsToComplete": ["Tute_A"]}],
        "oldTileTradeTutorial": "Tute_OldTrade"
    })");
    // One text comes from the tile's own writer, the other cannot be read as a tile. The bad one
    // is logged and dropped, so the list ends with one tile and the rest of the object is still
    // read.
    j["tilesToAmsterdam"] = {RepairTile(TileValue::Wood).ToCompressedString(), "not a tile"};
    // MakeFix fills the lists first, so this shows that a key present in the JSON replaces what is
    // there, while traderTutorials, absent from it, keeps its two names.
    FixProgression& f = MakeFix();
    f.Read(engine::FieldReader(j, "FixProgression.json"));
    EXPECT_EQ(f.monsTutorialObjectivesToSkipIfHaveBeenAwardedTile, (std::vector<std::int32_t>{16, 18}));
    ASSERT_EQ(f.tilesToAmsterdam.size(), 1u);
    EXPECT_EQ(f.tilesToAmsterdam[0].tileValue, TileValue::Wood);
    EXPECT_EQ(f.ironTutorials, (std::vector<std::string>{"Tute_Iron"}));
    ASSERT_EQ(f.completeTutorialIfConnected.size(), 1u);
    EXPECT_EQ(f.completeTutorialIfConnected[0].location, "Mons");
    EXPECT_EQ(f.oldTileTradeTutorial, "Tute_OldTrade");
    EXPECT_EQ(f.traderTutorials, (std::vector<std::string>{"Tute_Trader1", "Tute_Trader2"}));  // kept
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"not a tile\" is not a tile"), 1);
}

}  // namespace
