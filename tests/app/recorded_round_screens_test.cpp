// Shipped levels played headless from recorded touches with the round's screens built (--screens): the
// summary line lists the screens a player is shown, in order, from the HUD to the score screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_process.h"
#include "support/engine_fixture.h"

namespace {

const std::string RECORDINGS = SWITCHYARD_SOURCE_DIR "/tests/app/fixtures/";
const std::string LEVELS = SWITCHYARD_SOURCE_DIR "/data/round/level_data/";

// The round's summary line of a run, parsed; null when it printed none.
nlohmann::json RoundSummary(const std::string& output) {
    nlohmann::json last;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(R"({"endReason")", 0) == 0) last = nlohmann::json::parse(line, nullptr, false);
    return last;
}

// The save of `saveDir` (made by a short first start) with the player's tutorial flags set to `flags` and
// the save's whole numbers `ints` added.
void SetSavedTutorialFlags(const std::filesystem::path& saveDir, const std::string& flags,
                           const nlohmann::json& ints = nlohmann::json::object()) {
    const app_test::RunResult boot =
        app_test::RunGame("--headless --frames 5 --seed 1 --save-dir " + saveDir.string());
    ASSERT_EQ(boot.exitCode, 0) << boot.output;
    nlohmann::json settings;
    {
        std::ifstream in(saveDir / "settings.json");
        settings = nlohmann::json::parse(in, nullptr, false);
    }
    ASSERT_TRUE(settings.contains("PlayerOne")) << boot.output;
    nlohmann::json save = nlohmann::json::parse(settings["PlayerOne"].value("string", ""), nullptr, false);
    ASSERT_FALSE(save.is_discarded());
    save["tutorialProgress"]["flags"] = flags;
    for (const auto& [key, value] : ints.items())
        save["intDataStore"][key] = value;
    settings["PlayerOne"]["string"] = save.dump();
    std::ofstream(saveDir / "settings.json") << settings.dump();
}

/// `output`, when given, takes what the game wrote.
nlohmann::json PlayRecordedLevel(const std::string& level, const std::string& recording, int seed,
                                 const std::filesystem::path& saveDir, const std::string& extra = "",
                                 std::string* output = nullptr) {
    std::string args = "--headless --screens --fixed-dt 0.05 --seconds 300 --log-level error --seed " +
                       std::to_string(seed) + " --level " + LEVELS + level + ".json --save-dir " +
                       saveDir.string() + extra;
    if (!recording.empty()) args += " --playback " + RECORDINGS + recording;
    const app_test::RunResult run = app_test::RunGame(args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    if (output) *output = run.output;
    const nlohmann::json line = RoundSummary(run.output);
    EXPECT_TRUE(line.is_object()) << run.output;
    return line;
}

std::vector<std::string> Screens(const nlohmann::json& line) {
    return line.is_object() ? line.value("screens", std::vector<std::string>{}) : std::vector<std::string>{};
}

// A round that ran to its time with at least two stars placed and every one brought home, so the stars
// screen came before the score.
void ExpectEveryStarBroughtHome(const nlohmann::json& line) {
    EXPECT_EQ(line.value("endReason", ""), "TIME_UP") << line;
    const nlohmann::json stars = line.value("stars", nlohmann::json::object());
    EXPECT_GE(stars.value("placed", 0), 2) << line;
    EXPECT_EQ(stars.value("collected", -1), stars.value("placed", 0)) << line;
    EXPECT_EQ(Screens(line), (std::vector<std::string>{"HUD", "CargoCountUp", "StarsScreen", "ScoreScreen"}))
        << line;
}

TEST(RecordedRoundScreens, ACrashShowsTheSalvageWindowOnceThePlayerHasLaidTiles) {
    // The recorded steering sends trains into each other on Paris's second level. A player who has laid
    // tiles meets the salvage window as the count-up opens (without an advert to offer on this desktop it
    // only tells of the crash); before that the crash goes straight to the count-up.
    struct Case {
        const char* flags;
        std::vector<std::string> screens;
    };
    const Case cases[] = {
        {"PlacedTiles", {"HUD", "SalvageWindow", "CargoCountUp", "ScoreScreen"}},
        {"NONE", {"HUD", "CargoCountUp", "ScoreScreen"}},
    };
    for (const Case& c : cases) {
        testing_support::TempDir save;
        SetSavedTutorialFlags(save.path(), c.flags);
        const nlohmann::json line = PlayRecordedLevel("paris_2", "paris_2_crash.json", 2, save.path());
        std::printf("paris_2 crash (%s): %s\n", c.flags, line.dump().c_str());
        EXPECT_EQ(line.value("endReason", ""), "CRASHED_TRAINS") << line;
        EXPECT_GE(line.value("trainsCrashed", 0), 2) << line;
        EXPECT_EQ(Screens(line), c.screens) << c.flags << ": " << line;
    }
}

TEST(RecordedRoundScreens, AWatchedAdvertSalvagesTheCrashAndTheRoundPlaysOnToItsEnd) {
    // The crash steering, then a tap on the salvage window's watch button, replayed with scripted adverts
    // for a player who has laid tiles and been offered a salvage before. Finished, the wreck is cleared,
    // its cargo banked, its coins flying from the boxes given back to play, and the round goes on to its
    // time; skipped, the crash ends the round.
    struct Case {
        const char* adverts;
        int salvaged;
        const char* endReason;
        std::vector<std::string> screens;
    };
    const Case cases[] = {
        {"finish",
         1,
         "TIME_UP",
         {"HUD", "SalvageWindow", "CargoCountUp", "HUD", "CargoCountUp", "ScoreScreen"}},
        {"skip", 0, "CRASHED_TRAINS", {"HUD", "SalvageWindow", "CargoCountUp", "ScoreScreen"}},
    };
    for (const Case& c : cases) {
        testing_support::TempDir save;
        SetSavedTutorialFlags(save.path(), "PlacedTiles", {{"SHOWN_SALVAGE", 1}});
        // Warnings shown: every coin the boxes send flying is one the round queued for them.
        std::string output;
        const nlohmann::json line =
            PlayRecordedLevel("paris_2", "paris_2_crash_salvage.json", 2, save.path(),
                              std::string(" --adverts ") + c.adverts + " --log-level warning", &output);
        EXPECT_EQ(output.find("from currency queue slot"), std::string::npos) << output;
        std::printf("paris_2 crash, adverts %s: %s\n", c.adverts, line.dump().c_str());
        EXPECT_EQ(line.value("salvaged", -1), c.salvaged) << line;
        EXPECT_EQ(line.value("endReason", ""), c.endReason) << line;
        EXPECT_GE(line.value("trainsCrashed", 0), 2) << line;
        EXPECT_EQ(Screens(line), c.screens) << c.adverts << ": " << line;
        // The wreck's cargo is banked by the salvage alone, and counts once among the round's cargo.
        const nlohmann::json coal = line["cargo"].value("CARGO_COAL", nlohmann::json::object());
        int delivered = 0;
        for (const auto& [destination, count] : line["deliveries"].items())
            delivered += count.get<int>();
        EXPECT_EQ(coal.value("delivered", -1), delivered) << line;
        EXPECT_LE(coal.value("delivered", 0) + coal.value("missed", 0), coal.value("spawned", 0)) << line;
        if (c.salvaged) {
            EXPECT_GT(line.value("wreckCargo", 0), 0) << line;
            EXPECT_GE(coal.value("delivered", 0), line.value("wreckCargo", 0)) << line;
        } else {
            EXPECT_EQ(line.value("wreckCargo", -1), 0) << line;
        }
    }
}

TEST(RecordedRoundScreens, ARoundWithEveryStarShowsTheStarsScreenBeforeTheScore) {
    testing_support::TempDir save;
    const nlohmann::json line = PlayRecordedLevel("paris_2", "paris_2_all_stars.json", 21, save.path());
    std::printf("paris_2 all stars: %s\n", line.dump().c_str());
    ExpectEveryStarBroughtHome(line);
}

TEST(RecordedRoundScreens, TheWindRoundBlowsWindTokensAndPlacesNoStars) {
    testing_support::TempDir save;
    const nlohmann::json line =
        PlayRecordedLevel("matterhorn_windy", "matterhorn_windy_steering.json", 7, save.path());
    std::printf("matterhorn_windy: %s\n", line.dump().c_str());
    EXPECT_EQ(line.value("endReason", ""), "TIME_UP") << line;
    EXPECT_GT(line.value("windTokens", 0), 0) << line;
    EXPECT_EQ(line["stars"].value("placed", -1), 0) << line;
    EXPECT_EQ(Screens(line), (std::vector<std::string>{"HUD", "CargoCountUp", "ScoreScreen"})) << line;
}

}  // namespace

namespace {

// The star record a save keeps for each of a city's levels: complete, best share of stars.
std::vector<std::pair<bool, int>> SavedCityLevels(const std::filesystem::path& saveDir,
                                                  const std::string& city) {
    std::ifstream in(saveDir / "settings.json");
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.contains("PlayerOne")) return {};
    const nlohmann::json save =
        nlohmann::json::parse(settings["PlayerOne"].value("string", ""), nullptr, false);
    std::vector<std::pair<bool, int>> levels;
    if (save.is_discarded()) return levels;
    for (const nlohmann::json& l : save["levelProgress"][city]["lvls"])
        levels.emplace_back(l.value("fin", false), l.value("starPC", -1));
    return levels;
}

TEST(RecordedRoundScreens, TheThirdLevelWonWithTheTwoBelowItWonShowsThreeWonMedals) {
    // The save holds Prague's first two levels complete with every star; the recorded steering brings
    // every star of its third level home. The score screen opens on the city's medals: the two won before
    // and the third, counted up and won in this round.
    testing_support::TempDir save;
    std::filesystem::copy_file(RECORDINGS + "prague_two_levels_won_save.json", save.path() / "settings.json");
    const nlohmann::json line = PlayRecordedLevel("prague_3", "prague_3_all_stars.json", 10, save.path());
    std::printf("prague_3 all stars: %s\n", line.dump().c_str());
    ExpectEveryStarBroughtHome(line);
    EXPECT_EQ(line.value("medals", std::vector<std::string>{}),
              (std::vector<std::string>{"won", "won", "won"}))
        << line;
    // A level opened by its path plays for no city: the save's record of Prague is as it was.
    EXPECT_EQ(SavedCityLevels(save.path(), "Prague"),
              (std::vector<std::pair<bool, int>>{{true, 100}, {true, 100}, {false, 0}}));
}

}  // namespace

namespace {

TEST(RecordedRoundScreens, TheAutomatedPlayersRecordingReplaysToTheRoundItRecorded) {
    // The player's own choices must not draw on the game's random stream, or the replayed round (which
    // has no player to draw) would spawn other trains than the recorded one.
    testing_support::TempDir save;
    testing_support::TempDir replaySave;
    const std::string recording = (save.path() / "steering.json").string();
    const std::string args = "--headless --fixed-dt 0.05 --seconds 300 --log-level error --seed 3 --level " +
                             LEVELS + "lyon_3.json";
    const app_test::RunResult played =
        app_test::RunGame(args + " --autoplay --record " + recording + " --save-dir " + save.path().string());
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const app_test::RunResult replayed =
        app_test::RunGame(args + " --playback " + recording + " --save-dir " + replaySave.path().string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const nlohmann::json line = RoundSummary(played.output);
    ASSERT_TRUE(line.is_object()) << played.output;
    EXPECT_GT(line.value("trainsSpawned", 0), 0) << line;
    EXPECT_EQ(RoundSummary(replayed.output), line);
}

}  // namespace
