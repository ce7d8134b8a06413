// The whole game played by the automated player from a new save: the first round in which it brings every
// star home ends on the score screen, which shows the word on a round with every star (its tutorial), once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_process.h"
#include "support/engine_fixture.h"

namespace {

// The player's save kept in `saveDir`; null when there is none.
nlohmann::json SavedPlayer(const std::filesystem::path& saveDir) {
    std::ifstream in(saveDir / "settings.json");
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.contains("PlayerOne")) return {};
    nlohmann::json save = nlohmann::json::parse(settings["PlayerOne"].value("string", ""), nullptr, false);
    return save.is_discarded() ? nlohmann::json() : save;
}

// The names of the tutorials a save lists as completed.
std::vector<std::string> CompletedTutorials(const nlohmann::json& save) {
    if (!save.is_object()) return {};
    const nlohmann::json done = save.value("tutorialProgress", nlohmann::json::object())
                                    .value("_tutorialsCompleted", nlohmann::json::array());
    return done.is_array() ? done.get<std::vector<std::string>>() : std::vector<std::string>{};
}

// The star share a save keeps for a city's level (its medal); -1 when it keeps none.
int SavedStarPercent(const nlohmann::json& save, const std::string& city, int level) {
    if (!save.is_object()) return -1;
    const nlohmann::json levels = save.value("levelProgress", nlohmann::json::object())
                                      .value(city, nlohmann::json::object())
                                      .value("lvls", nlohmann::json::array());
    for (const nlohmann::json& l : levels)
        if (l.value("lvl", -1) == level) return l.value("starPC", -1);
    return -1;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(FirstAllStarsRound, TheScoreScreenOfTheFirstRoundWithEveryStarShowsItsTutorialOnce) {
    // With this seed a later round of Mons, after the introduction's and a first stretch on the map,
    // brings every star home.
    testing_support::TempDir save;
    const app_test::RunResult run = app_test::RunGame(
        "--headless --autoplay --fixed-dt 0.05 --seed 3 --seconds 600 "
        "--save-dir " +
        save.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string starts = "Round tutorial Tute_FirstAllStars starts";
    EXPECT_EQ(Count(run.output, starts), 1u) << run.output;
    // It comes after the first round's own tutorial, at the end of a later round.
    const std::size_t intro = run.output.find("Round tutorial Tute_MonsIntro1_ConnectOnly starts");
    ASSERT_NE(intro, std::string::npos) << run.output;
    EXPECT_GT(run.output.find(starts), intro) << run.output;
    const nlohmann::json player = SavedPlayer(save.path());
    const std::vector<std::string> done = CompletedTutorials(player);
    EXPECT_NE(std::find(done.begin(), done.end(), "Tute_FirstAllStars"), done.end())
        << "the tutorial never finished";
    // The round's medal, for Mons's first level, is won.
    EXPECT_EQ(SavedStarPercent(player, "Mons", 0), 100);
}

}  // namespace
