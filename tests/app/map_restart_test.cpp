// The world map started, quit and started again by the game binary on one save folder: every start lays
// the saved tiles out again (a new player's starting layout), and none of them may add or lose a tile.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game_process.h"
#include "support/engine_fixture.h"

namespace {

// The saved tile entries' texts ("4x0<NS>"), sorted.
std::vector<std::string> SavedTiles(const std::filesystem::path& saveDir) {
    std::vector<std::string> out;
    std::ifstream in(saveDir / "settings.json");
    if (!in) return out;
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.contains("PlayerOne")) return out;
    const nlohmann::json save =
        nlohmann::json::parse(settings["PlayerOne"].value("string", ""), nullptr, false);
    if (save.is_discarded()) return out;
    for (const nlohmann::json& entry : save.value("tiles", nlohmann::json::array()))
        out.push_back(entry.value("T", entry.dump()));
    std::sort(out.begin(), out.end());
    return out;
}

int Total(const std::vector<std::string>& entries) {
    int total = 0;
    for (const std::string& e : entries)
        total += std::atoi(e.c_str());
    return total;
}

std::string Joined(const std::vector<std::string>& entries) {
    std::string out;
    for (const std::string& e : entries)
        out += e + " ";
    return out;
}

TEST(App, FiveRestartsOfTheMapKeepTheTileTotalAndEveryEntry) {
    testing_support::TempDir save;
    const std::string args =
        "--headless --scene World --frames 90 --seed 1 --save-dir " + save.path().string();
    const app_test::RunResult first = app_test::RunGame(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> given = SavedTiles(save.path());
    ASSERT_FALSE(given.empty()) << first.output;
    // The shipped starting set: four north-south and three east-west straights, one curve.
    EXPECT_EQ(Total(given), 8) << Joined(given);
    for (int start = 2; start <= 6; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const app_test::RunResult again = app_test::RunGame(args);
        ASSERT_EQ(again.exitCode, 0) << again.output;
        const std::vector<std::string> now = SavedTiles(save.path());
        EXPECT_EQ(Total(now), Total(given)) << Joined(now);
        EXPECT_EQ(now, given) << Joined(now) << "\nwas " << Joined(given);
    }
}

}  // namespace
