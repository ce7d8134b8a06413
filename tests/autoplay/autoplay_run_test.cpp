// The game itself run with --autoplay on the shipped content from a fresh save: the automated player plays
// rounds, completes an objective and a level, and places tiles on the map by itself; it climbs: it
// completes Mons's first and second levels, choosing each next level as it opens, and joins a factory to
// the network and opens its window. The run exits cleanly
// with one JSON summary line, logs no error, and leaves a save that loads and whose balances are the start
// balances plus every recorded earning minus every recorded spending. One run serves every check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autoplay_runs.h"
#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/player_data_store.h"
#include "support/engine_fixture.h"
#include "support/shared_game_run.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGameNow;

/// The automated player's summary line.
nlohmann::json SummaryOf(const std::string& output) {
    const std::string line = testing_support::LineStartingWith(output, "{\"autoplay\":");
    return line.empty() ? nlohmann::json(nullptr) : nlohmann::json::parse(line);
}

/// Whether the save's record of `city` holds level `level` as completed.
bool LevelCompletedInSave(const sy::PlayerDataStore& store, const std::string& city, int level) {
    const auto it = store.levelProgress.find(city);
    if (it == store.levelProgress.end()) return false;
    for (const auto& stats : it->second.cityLevels)
        if (stats.level == level && stats.complete) return true;
    return false;
}

TEST(AutoplayRun, FromAFreshSaveItPlaysRoundsPlacesTilesAndLeavesASaveThatLoadsWithBalancesThatAddUp) {
    const GameRun run =
        testing_support::SharedGameRun(autoplay_runs::kFreshName, autoplay_runs::FreshArguments());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const nlohmann::json summary = SummaryOf(run.output);
    ASSERT_TRUE(summary.is_object()) << run.output;
    EXPECT_GE(summary["rounds"]["played"].get<int>(), 3) << summary.dump();
    EXPECT_GE(summary["tilesPlaced"].get<int>(), 1) << summary.dump();
    // Mons's first objective is a round played to its end: measured in the round, so the objective system
    // must outlive the map's scene.
    EXPECT_GE(summary["objectivesCompleted"].get<int>(), 1) << summary.dump();
    // Mons's first level played well: completed, and the city's level rises.
    EXPECT_GE(summary["levelsCompleted"].get<int>(), 1) << summary.dump();
    EXPECT_EQ(summary["citiesLevelledUp"], nlohmann::json::array({"Mons"})) << summary.dump();
    // It climbs: each next level of Mons is chosen once open, so its second level is played and completed
    // too (the summary lists each round's level in order).
    const std::vector<std::string> levels = summary["rounds"]["levels"].get<std::vector<std::string>>();
    const auto played = [&](const std::string& level) {
        return std::find(levels.begin(), levels.end(), level) != levels.end();
    };
    EXPECT_TRUE(played("mons_1")) << summary.dump();
    EXPECT_TRUE(played("mons_2")) << summary.dump();
    EXPECT_GE(summary["levelsCompleted"].get<int>(), 2) << summary.dump();
    // It grows the network to a factory whose window it opens.
    EXPECT_FALSE(summary["factoriesConnected"].empty()) << summary.dump();
    EXPECT_GE(summary["factoryWindowsOpened"].get<int>(), 1) << summary.dump();
    EXPECT_EQ(summary["errorsLogged"].get<int>(), 0);
    EXPECT_GE(summary["scenesEntered"]["World"].get<int>(), 1);
    EXPECT_GE(summary["scenesEntered"]["Game"].get<int>(), 3);

    // The save as the game left it reads back as a save, with the balances the summary accounts for.
    engine::Settings settings;
    const std::filesystem::path save = run.dir / "save";
    ASSERT_TRUE(settings.Load(engine::Settings::FileIn(save)));
    const std::string text = settings.GetString(sy::PlayerProgression::PlayerPrefsKeys::PLAYER_DATA);
    ASSERT_FALSE(text.empty());
    std::optional<sy::PlayerDataStore> store = sy::PlayerDataStore::FromJSON(text);
    ASSERT_TRUE(store.has_value());
    EXPECT_TRUE(LevelCompletedInSave(*store, "Mons", 0));
    EXPECT_TRUE(LevelCompletedInSave(*store, "Mons", 1));
    for (const auto& [name, c] : summary["currencies"].items()) {
        const std::int64_t start = c["start"], earned = c["earned"], spent = c["spent"], end = c["end"];
        EXPECT_EQ(end, start + earned - spent) << name;
        EXPECT_EQ(store->GetBalance(name), end) << name;
    }
    int onMap = 0;
    for (const auto& tile : store->tiles)
        if (tile.isOnMap) ++onMap;
    EXPECT_GE(onMap, 1);

    // And the game starts again on it without an error.
    // (on a copy: the shared run stays as it was played, for the other tests that read it).
    testing_support::TempDir copy;
    std::filesystem::copy(save, copy.path(), std::filesystem::copy_options::recursive);
    const GameRun again = RunGameNow("--headless --frames 120 --seed 1 --save-dir " + copy.path().string());
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("[error]"), std::string::npos) << again.output;
}

}  // namespace
