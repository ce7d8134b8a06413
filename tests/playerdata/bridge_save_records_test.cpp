// The saved bridges: when two bridge records are the same bridge, the lists made on first use, and a
// damaged bridge entry kept aside (logged, written back unchanged) while the other bridges read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "playerdata/player_progression_helper.h"
#include "playerdata/records/bridge_save_records.h"
#include "playerdata/save/player_data_store.h"

namespace sy {
namespace {

TrackTileCellData Cell(int c, int r, CompassDirection from, CompassDirection to) {
    return {{c, r}, {from, to}};
}

// The defaults let a test spell out only what it varies; two calls with the same cells are equal
// in value and style.
TrackTileBridgeData Bridge(std::vector<TrackTileCellData> cells, TileValue value = TileValue::Alloy,
                           std::string style = "Timber") {
    TrackTileBridgeData b;
    b.cells = std::move(cells);
    b.value = value;
    b.style = std::move(style);
    return b;
}

constexpr auto E = CompassDirection::EAST;
constexpr auto W = CompassDirection::WEST;
constexpr auto N = CompassDirection::NORTH;

TEST(BridgeSaveRecords, TheSameCellsInAnyOrderAndEitherOrientationAreTheSameBridge) {
    const TrackTileBridgeData a = Bridge({Cell(4, 7, W, E), Cell(5, 7, W, E)});
    // The same cells listed in reverse order.
    EXPECT_EQ(a, Bridge({Cell(5, 7, W, E), Cell(4, 7, W, E)}));
    // Only the first cell is turned round, so orientation is ignored for each cell by itself and
    // not just for the bridge as a whole.
    EXPECT_EQ(a, Bridge({Cell(4, 7, E, W), Cell(5, 7, W, E)}));
    // From here each line changes one thing: the style, the value, one end of a cell, and the
    // number of cells. Each alone makes it another bridge.
    EXPECT_NE(a, Bridge({Cell(4, 7, W, E), Cell(5, 7, W, E)}, TileValue::Alloy, "Stone"));
    EXPECT_NE(a, Bridge({Cell(4, 7, W, E), Cell(5, 7, W, E)}, TileValue::Platinum));
    EXPECT_NE(a, Bridge({Cell(4, 7, W, E), Cell(5, 7, W, N)}));
    EXPECT_NE(a, Bridge({Cell(4, 7, W, E)}));
}

TEST(BridgeSaveRecords, ListsAreMadeOnFirstUseAndADestroyedBridgeCountsAsHavingHadOne) {
    StoredTrackTileBridges stored;
    // The text has no entry for destroyed bridges, so that list starts out absent, not empty.
    FromSaveJson(nlohmann::json::parse(R"({"_bridges": []})"), stored);
    // Has to be checked before destroyedBridges() is called, because the call makes the list.
    EXPECT_FALSE(stored._destroyedBridges.has_value());
    EXPECT_TRUE(stored.destroyedBridges().empty());
    // The list of destroyed bridges now exists but is empty. The answer depends on what the lists
    // hold, not on whether they were made.
    EXPECT_FALSE(stored.HasEverHadABridge());
    // The accessor hands out the stored list itself, so the added bridge stays. The list of
    // standing bridges is still empty, and the answer below turns to yes through the destroyed one
    // alone.
    stored.destroyedBridges().push_back(Bridge({Cell(1, 1, W, E)}));
    EXPECT_TRUE(stored.HasEverHadABridge());
}

TEST(BridgeSaveRecords, AnUnreadableBridgeIsKeptAsideAndTheSaveStillReads) {
    // Unreadable because "UP" is not one of the compass directions.
    const std::string bad =
        R"({"cells": [{"mc": {"c": 4, "r": 3}, "cnx": {"from": "UP", "to": "WEST"}}], "value": "Alloy", "style": "Timber"})";
    const std::string good =
        R"({"cells": [{"mc": {"c": 4, "r": 2}, "cnx": {"from": "EAST", "to": "WEST"}}], "value": "Alloy", "style": "Timber"})";
    // Each name is a valid direction, but the cell connects EAST with EAST, which is refused as
    // well.
    const std::string itself =
        R"({"cells": [{"mc": {"c": 1, "r": 2}, "cnx": {"from": "EAST", "to": "EAST"}}], "value": "Alloy", "style": "Timber"})";
    // The order is good, bad, itself, which gives the indices 0, 1 and 2 used below. The destroyed
    // list holds a plain number where an object belongs.
    const std::string text = R"({"totalTrains": 3, "builtTileBridges": {"_bridges": [)" + good + "," + bad +
                             "," + itself + R"(], "_destroyedBridges": [7]}})";
    engine::LogCapture log;
    const std::optional<PlayerDataStore> save = PlayerProgressionHelper::Deserialize<PlayerDataStore>(text);
    ASSERT_TRUE(save.has_value());
    // A field outside the bridges shows that the damage stays within its own entries.
    EXPECT_EQ(save->totalTrains, 3);
    // Two entries of the first list and one of the second are logged, each once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "kept aside a bridge"), 3);
    const auto& bridges = *save->builtTileBridges._bridges;
    // Entries kept aside hold their place in the list, so code that walks the bridges meets them
    // and has to ask IsKeptAside.
    ASSERT_EQ(bridges.size(), 3u);
    EXPECT_FALSE(bridges[0].IsKeptAside());
    EXPECT_TRUE(bridges[1].IsKeptAside());
    EXPECT_TRUE(bridges[2].IsKeptAside());
    EXPECT_TRUE((*save->builtTileBridges._destroyedBridges)[0].IsKeptAside());
    // Written back exactly as they came.
    const nlohmann::json written = nlohmann::json::parse(PlayerProgressionHelper::Serialize(*save));
    // Compared as parsed JSON, so spacing and the order of keys do not matter, but each key and
    // value must have survived.
    EXPECT_EQ(written["builtTileBridges"]["_bridges"][1], nlohmann::json::parse(bad));
    EXPECT_EQ(written["builtTileBridges"]["_bridges"][2], nlohmann::json::parse(itself));
    // Even an entry that is no object comes back as the number it was.
    EXPECT_EQ(written["builtTileBridges"]["_destroyedBridges"][0], 7);
}

}  // namespace
}  // namespace sy
