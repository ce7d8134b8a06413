// A new player's first start, run by the game binary on a real save folder: the first round plays its
// tutorial, the save marks it completed only once it has run to its end, and a restart does not show it
// again. The player's touches come from the automated player, which drags the scripted train onto its track
// (the drag the hint hand shows) and taps through the guide's steps.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

constexpr const char* FIRST_TUTORIAL = "Tute_MonsIntro1_ConnectOnly";

struct FirstStartRun {
    int exitCode = -1;
    std::string output;
};

FirstStartRun RunFirstStartGame(const std::string& args) {
    const std::string cmd =
        "ASAN_OPTIONS=detect_leaks=0 " SWITCHYARD_BINARY_DIR "/switchyard --headless " + args + " 2>&1";
    FirstStartRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        r.output += buf.data();
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

/// The saved tutorial progress of the save folder's player ({"flags": …, "_tutorialsCompleted": …}).
nlohmann::json SavedTutorialProgress(const std::filesystem::path& saveDir) {
    std::ifstream in(saveDir / "settings.json");
    if (!in) return {};
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.contains("PlayerOne")) return {};
    const nlohmann::json save =
        nlohmann::json::parse(settings["PlayerOne"].value("string", ""), nullptr, false);
    if (save.is_discarded()) return {};
    return save.value("tutorialProgress", nlohmann::json::object());
}

bool ListsCompleted(const nlohmann::json& progress, const std::string& name) {
    const nlohmann::json& list =
        progress.contains("_tutorialsCompleted") ? progress["_tutorialsCompleted"] : nlohmann::json();
    if (!list.is_array()) return false;
    for (const nlohmann::json& n : list)
        if (n == name) return true;
    return false;
}

std::string SeedArgs(const testing_support::TempDir& save, int seconds) {
    return "--seed 1 --seconds " + std::to_string(seconds) + " --save-dir " + save.path().string();
}

TEST(FirstStartTutorial, AFreshStartDoesNotMarkTheFirstTutorialBeforeItRan) {
    testing_support::TempDir save;
    const FirstStartRun run = RunFirstStartGame(SeedArgs(save, 4));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("Round tutorial ") + FIRST_TUTORIAL + " starts"), std::string::npos)
        << "the first round plays its tutorial\n"
        << run.output;
    const nlohmann::json progress = SavedTutorialProgress(save.path());
    ASSERT_FALSE(progress.is_null()) << "the save was written";
    EXPECT_FALSE(ListsCompleted(progress, FIRST_TUTORIAL)) << progress.dump();

    // Quit half-way, the next start offers it again.
    const FirstStartRun again = RunFirstStartGame(SeedArgs(save, 3));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find(std::string("Round tutorial ") + FIRST_TUTORIAL + " starts"),
              std::string::npos)
        << again.output;
}

TEST(FirstStartTutorial, TheFirstTutorialRunsToItsEndAndIsNotShownAgain) {
    testing_support::TempDir save;
    const FirstStartRun run = RunFirstStartGame("--autoplay " + SeedArgs(save, 45));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json progress = SavedTutorialProgress(save.path());
    EXPECT_TRUE(ListsCompleted(progress, FIRST_TUTORIAL)) << progress.dump() << "\n" << run.output;
    // The flags of its sequence (at its start) and of its drag step (at the step's end) are saved.
    const std::string flags = progress.value("flags", "");
    EXPECT_NE(flags.find("PlayerHasBeenWelcomed"), std::string::npos) << flags;
    EXPECT_NE(flags.find("GoConnectFirstTrain"), std::string::npos) << flags;

    const FirstStartRun restart = RunFirstStartGame(SeedArgs(save, 4));
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    EXPECT_EQ(restart.output.find("Round tutorial "), std::string::npos) << restart.output;
    EXPECT_TRUE(ListsCompleted(SavedTutorialProgress(save.path()), FIRST_TUTORIAL));
}

}  // namespace
