// The game itself run with --autoplay on the shipped content from a fresh save: the automated player plays
// rounds, completes an objective and a level, and places tiles on the map by itself; it climbs: it
// completes Mons's first and second levels, choosing each next level as it opens. The run exits cleanly
// with one JSON summary line, logs no error, and leaves a save that loads and whose balances are the start
// balances plus every recorded earning minus every recorded spending. One run serves every check.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings/settings.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/player_data_store.h"
#include "support/engine_fixture.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& arguments) {
    GameRun run;
    const std::string cmd =
        "ASAN_OPTIONS=detect_leaks=0 " SWITCHYARD_BINARY_DIR "/switchyard " + arguments + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        run.output += buf.data();
    const int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// The line of the output that is the automated player's summary.
nlohmann::json SummaryOf(const std::string& output) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("{\"autoplay\":", 0) == 0) return nlohmann::json::parse(line);
    return nullptr;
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
    testing_support::TempDir save;
    // Sixteen and a half game minutes in frames of 1/30 s (a phone's rate; half the sanitiser build's work
    // of 1/60): on this seed the player plays Mons's tutorial round and two more, completes the city's
    // first level, joins Bruges, chooses Mons's second level and completes it in one round. The game's clocks
    // all follow the frames, so the run is the same in every build and on a loaded machine.
    const GameRun run = RunGame(
        "--headless --autoplay --seconds 1000 --fixed-dt 0.0333333333333333 --seed 19 "
        "--save-dir " +
        save.path().string());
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
    EXPECT_EQ(summary["errorsLogged"].get<int>(), 0);
    EXPECT_GE(summary["scenesEntered"]["World"].get<int>(), 1);
    EXPECT_GE(summary["scenesEntered"]["Game"].get<int>(), 3);

    // The save as the game left it reads back as a save, with the balances the summary accounts for.
    engine::Settings settings;
    ASSERT_TRUE(settings.Load(engine::Settings::FileIn(save.path())));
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
    const GameRun again = RunGame("--headless --frames 120 --seed 1 --save-dir " + save.path().string());
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("[error]"), std::string::npos) << again.output;
}

}  // namespace
