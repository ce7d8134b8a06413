// A save (from the device or the server) with one damaged member in a map record: the member is named in
// the log and kept aside, the rest of the save loads (the player keeps all 29 tiles), and the member is
// written back as it came until the game gives it a value of its own. Repairs of map records at load: a
// factory's negative cargo stack, a second objective slot for one location.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "playerdata/save/player_data_store.h"

namespace sy {
namespace {

/// A player's save text with 29 tiles (a few on the map, the rest in the drawer), a built bridge, the
/// trader's sets, a factory and two objective slots; `damage` changes its JSON first.
std::string SaveText(const std::function<void(nlohmann::ordered_json&)>& damage) {
    PlayerDataStore store = PlayerDataStore::CreateNewPlayer();
    store.isNewPlayer = false;
    std::vector<TileDefinition> tiles;
    for (const char* t : {"1x0@[26,32]<EW>", "1x0@[25,32]<EW>", "1x1@[24,32]<NE>", "20x0<NS>", "6x1<EW>"}) {
        tiles.push_back(*TileDefinition::FromCompressedString(t));
    }
    store.SetPlayerTiles(tiles);
    TrackTileBridgeData bridge;
    bridge.cells = {{{4, 2}, {CompassDirection::EAST, CompassDirection::WEST}}};
    bridge.value = TileValue::Alloy;
    bridge.style = "Timber";
    store.builtTileBridges.bridges().push_back(bridge);
    store.tileTraderSaveData.lastSeenDay = 12;
    store.tileTraderSaveData.ironTiles.emplace().push_back(
        {{{CompassDirection::NORTH, CompassDirection::SOUTH}}});
    store.tileTraderSaveData.alloyTiles.emplace().push_back(
        {{{CompassDirection::EAST, CompassDirection::WEST}}});
    FactoryProgressData& coal = store.factoryProgress["CoalWorks"];
    coal.isConnectedToNetwork = true;
    coal.collectableCargo.cargoList = {{Cargo{}, 3}, {Cargo{}, 2}};
    store.objSaveData.objectives = {{{5, 6}, false}, {{9, 9}, false}};
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(store.ToJSON());
    damage(j);
    return j.dump();
}

struct DamageCase {
    const char* what;
    std::function<void(nlohmann::ordered_json&)> damage;
    const char* logged;
    const char* record;  // the save field of the damaged record
    const char* member;  // its damaged member
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.what;
}

class MapRecordDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(MapRecordDamageTest, TheMemberIsKeptAsideAndTheRestOfTheSaveLoads) {
    const DamageCase& c = GetParam();
    const std::string text = SaveText(c.damage);
    engine::LogCapture log;
    PlayerDataStore::LoadResult result = PlayerDataStore::LoadWithOutcome(text);
    ASSERT_EQ(result.outcome, SaveLoadOutcome::Loaded) << result.error;
    PlayerDataStore& store = result.store;
    EXPECT_FALSE(store.isNewPlayer);
    EXPECT_EQ(TileDefinition::TotalCount(store.tiles), 29) << "the player keeps every tile";
    EXPECT_TRUE(store.factoryProgress.count("CoalWorks"));
    EXPECT_EQ(store.objSaveData.objectives.size(), 2u);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    // Written back, the damaged member is as it came; the rest of its record is as read.
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(store.ToJSON());
    const nlohmann::ordered_json stored = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(written.contains(c.record));
    const nlohmann::ordered_json& writtenRecord =
        std::string(c.record) == "factoryProgress" ? written[c.record]["CoalWorks"] : written[c.record];
    const nlohmann::ordered_json& storedRecord =
        std::string(c.record) == "factoryProgress" ? stored[c.record]["CoalWorks"] : stored[c.record];
    EXPECT_EQ(writtenRecord[c.member], storedRecord[c.member]);
    EXPECT_EQ(writtenRecord, storedRecord);
    // And read again, the same.
    EXPECT_EQ(PlayerDataStore::LoadWithOutcome(store.ToJSON()).outcome, SaveLoadOutcome::Loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, MapRecordDamageTest,
    ::testing::Values(
        DamageCase{"destroyed_bridges_a_number",
                   [](auto& j) { j["builtTileBridges"]["_destroyedBridges"] = 5; },
                   "Save: builtTileBridges._destroyedBridges: kept aside a member that cannot be read",
                   "builtTileBridges", "_destroyedBridges"},
        DamageCase{
            "trader_direction_up",
            [](auto& j) { j["tileTraderSaveData"]["ironTiles"][0]["cx"][0]["from"] = "UP"; },
            "Save: tileTraderSaveData.ironTiles: kept aside a member that cannot be read (ironTiles[0].cx[0]",
            "tileTraderSaveData", "ironTiles"},
        DamageCase{"factory_cargo_a_text",
                   [](auto& j) { j["factoryProgress"]["CoalWorks"]["cargo"] = "lots"; },
                   "Save: factoryProgress.cargo: kept aside", "factoryProgress", "cargo"},
        DamageCase{"shipment_trains_an_object",
                   [](auto& j) {
                       j["shipmentTrains"]["trains"] = {{"a", 1}};
                   },
                   "Save: shipmentTrains.trains: kept aside", "shipmentTrains", "trains"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.what); });

// Once the game gives a kept-aside member a value of its own (the trader makes today's iron set again),
// that value is saved and the damaged one is gone.
TEST(MapRecordDamage, AKeptAsideMemberGivesWayToTheGamesOwnValue) {
    const std::string text =
        SaveText([](auto& j) { j["tileTraderSaveData"]["ironTiles"][0]["cx"][0]["from"] = "UP"; });
    PlayerDataStore store = PlayerDataStore::Load(text);
    EXPECT_FALSE(store.tileTraderSaveData.ironTiles.has_value()) << "read as a set not made yet";
    EXPECT_EQ(store.tileTraderSaveData.lastSeenDay, 12);
    store.tileTraderSaveData.ironTiles.emplace().push_back(
        {{{CompassDirection::EAST, CompassDirection::WEST}}});
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(store.ToJSON());
    EXPECT_EQ(written["tileTraderSaveData"]["ironTiles"][0]["cx"][0]["from"], "EAST");
}

TEST(MapRecordRepair, ANegativeFactoryStackAndASecondSlotForOneLocationAreRepairedAndLogged) {
    const std::string text = SaveText([](auto& j) {
        j["factoryProgress"]["CoalWorks"]["cargo"]["cargoList"][1]["num"] = -100;
        j["objSaveData"]["objectives"] = nlohmann::ordered_json::parse(
            R"([{"coord": {"c": 5, "r": 6}, "hasBeenAttempted": false},
                {"coord": {"c": 9, "r": 9}, "hasBeenAttempted": false},
                {"coord": {"c": 5, "r": 6}, "hasBeenAttempted": true}])");
    });
    engine::LogCapture log;
    const PlayerDataStore store = PlayerDataStore::Load(text);
    const auto& cargo = store.factoryProgress.at("CoalWorks").collectableCargo.cargoList;
    ASSERT_EQ(cargo.size(), 2u);
    EXPECT_EQ(cargo[0].num, 3);
    EXPECT_EQ(cargo[1].num, 0);
    EXPECT_TRUE(log.Contains("factoryProgress.CoalWorks.cargo.cargoList[1].num was -100; repaired to 0"));
    ASSERT_EQ(store.objSaveData.objectives.size(), 2u);
    EXPECT_EQ(store.objSaveData.objectives[0].coord, (MapCoord{5, 6}));
    EXPECT_TRUE(store.objSaveData.objectives[0].hasBeenAttempted) << "attempted in either slot";
    EXPECT_EQ(store.objSaveData.objectives[1].coord, (MapCoord{9, 9}));
    EXPECT_TRUE(
        log.Contains("objSaveData.objectives[2] is a second slot for the location at [5,6]; dropped"));
}

}  // namespace
}  // namespace sy
