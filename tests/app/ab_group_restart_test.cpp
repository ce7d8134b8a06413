// The A/B group of a new player, drawn by the game binary on its first start, is written with the save and
// kept by every later start on the same save folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "game_process.h"
#include "support/engine_fixture.h"

namespace {

// The saved group's name, empty when there is no readable save.
std::string SavedGroup(const std::filesystem::path& saveDir) {
    std::ifstream in(saveDir / "settings.json");
    if (!in) return {};
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.contains("PlayerOne")) return {};
    const nlohmann::json save =
        nlohmann::json::parse(settings["PlayerOne"].value("string", ""), nullptr, false);
    if (save.is_discarded()) return {};
    return save.value("ABGroup", "");
}

TEST(App, ANewPlayersGroupIsDrawnOnceAndKeptByEveryRestart) {
    testing_support::TempDir save;
    const std::string args = "--headless --scene World --frames 30 --save-dir " + save.path().string();
    const app_test::RunResult first = app_test::RunGame(args + " --seed 3");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string drawn = SavedGroup(save.path());
    ASSERT_FALSE(drawn.empty()) << first.output;
    EXPECT_NE(drawn, "Unassigned");
    // Other seeds would draw other groups for a new player; this one is not new any more.
    for (const char* seed : {" --seed 4", " --seed 5"}) {
        const app_test::RunResult again = app_test::RunGame(args + seed);
        ASSERT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(SavedGroup(save.path()), drawn);
    }
}

}  // namespace
