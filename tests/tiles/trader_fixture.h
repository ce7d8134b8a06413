#pragma once
// The trader's tests: a running engine whose data folder holds the real tile catalogue and the tile
// trader's data, stored settings, a manual game clock, and a save owner that Restart() brings back from
// what was stored, as a new run of the game would. StoredSave() reads what a run that stopped right now
// would find.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "playerdata/player_progression_helper.h"
#include "playerdata/save_fixture.h"
#include "support/engine_fixture.h"
#include "tiles/bags/track_tile_weightings.h"
#include "tiles/player_tile_bank.h"
#include "tiles/track_tile_bank.h"
#include "tiles/trader/tile_trader_data.h"

namespace trader_test {

using namespace sy;

class TraderTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // The data folder is filled before the engine starts on it.
        for (const char* file :
             {"worldmap/TrackTileBank.json", "tiles/TileTraderData.json", "tiles/TrackTileRecipes.json",
              "tiles/DailyTileDeal.json", "tiles/TileTrader.json", "tiles/bags/trader_iron.json",
              "tiles/bags/trader_alloy.json", "tiles/bags/trader_platinum.json",
              "tiles/bags/junction_reward.json"})
            CopyData(file);
        EngineTest::SetUp();
        env.emplace();
        TileTraderData::ResetSeenFlags();
        PlayerTileBank::CarriedEntries().clear();
        StartSaveOwner();
    }
    void TearDown() override {
        StopSaveOwner();
        PlayerTileBank::CarriedEntries().clear();
        EngineTest::TearDown();
        env.reset();
    }
    void CopyData(const std::string& relative) {
        std::ifstream in(std::filesystem::path(SWITCHYARD_DATA_DIR) / relative);
        std::stringstream text;
        text << in.rdbuf();
        data().Write(relative, text.str());
    }
    void StartSaveOwner() {
        engine::GameObject& go = engine::GameObject::Create("PlayerProgression", nullptr);
        progression = &go.AddComponent<PlayerProgression>();
    }
    void StopSaveOwner() {
        if (progression) engine::DestroyImmediate(&progression->gameObject());
        progression = nullptr;
    }
    /// Writes the save and loads it in a new save owner.
    void Restart() {
        progression->SaveImmediately();
        StopSaveOwner();
        StartSaveOwner();
    }
    /// Loads what is stored, as a run that stopped now (without writing first) would.
    void CrashAndRestart() {
        StopSaveOwnerWithoutSaving();
        StartSaveOwner();
    }
    void StopSaveOwnerWithoutSaving() {
        // The save owner writes when it goes; a crash does not, so the stored text is put back after.
        const std::string stored =
            engine::Settings::Main().GetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "");
        StopSaveOwner();
        engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, stored);
    }
    /// The save as stored right now.
    PlayerDataStore StoredSave() const {
        const std::string stored =
            engine::Settings::Main().GetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "");
        return PlayerProgressionHelper::DeserializeOrInstantiate<PlayerDataStore>(stored);
    }
    PlayerDataStore& save() { return *progression->activePlayerData(); }
    static std::shared_ptr<TrackTileBank> Catalogue() {
        return engine::Resources::Load<TrackTileBank>(TrackTileBank::RESOURCE);
    }
    static std::shared_ptr<const TrackTileDefinition> Shape(const std::string& name) {
        return Catalogue()->FindByName(name);
    }
    /// Tiles of that shape and value in a tile list (drawer entries and tiles on the map).
    static int Count(const std::vector<TileDefinition>& list, const std::string& shape, TileValue value) {
        const auto def = Shape(shape);
        int n = 0;
        for (const TileDefinition& e : list)
            if (!e.IsKeptAside() && PlayerTileBank::Equals(e, {def, value})) n += e.count;
        return n;
    }
    static int Total(const std::vector<TileDefinition>& list, TileValue value) {
        int n = 0;
        for (const TileDefinition& e : list)
            if (!e.IsKeptAside() && e.tileValue == value) n += e.count;
        return n;
    }

    std::optional<save_test::SaveEnvironment> env;
    PlayerProgression* progression = nullptr;
    engine::LogCapture log;
};

}  // namespace trader_test
