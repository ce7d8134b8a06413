// A new player's first start, run by the game binary on a real save folder: the first round plays its
// tutorial, the save marks it completed only once it has run to its end, and a restart does not show it
// again. The player's touches come from the automated player, which drags the scripted train onto its track
// (the drag the hint hand shows) and taps through the guide's steps. The analytics file of that start holds
// the onboarding's events in order.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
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

/// The names of the events the analytics service took, in order (the desktop's file beside the save).
std::vector<std::string> AnalyticsEventNames(const std::filesystem::path& saveDir) {
    std::vector<std::string> names;
    std::ifstream in(saveDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded() && event.contains("event")) names.push_back(event.value("event", ""));
    }
    return names;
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

    // The analytics took the onboarding in its order: the first tutorial's start, a finished step and its
    // completion; the new player once, reported as soon as the platform services are up (the save was
    // made before them), so before the tutorial is complete.
    const std::vector<std::string> events = AnalyticsEventNames(save.path());
    std::string all;
    for (const std::string& e : events)
        all += e + " ";
    const auto position = [&](const char* name, std::size_t from = 0) {
        const auto found = std::find(events.begin() + static_cast<std::ptrdiff_t>(from), events.end(), name);
        return static_cast<std::size_t>(found - events.begin());
    };
    const std::size_t begin = position("onboarding_begin");
    const std::size_t start = position("tutorial_start", begin);
    const std::size_t step = position("tutorial_step", start);
    const std::size_t complete = position("tutorial_complete", step);
    EXPECT_LT(begin, events.size()) << all;
    EXPECT_LT(start, events.size()) << all;
    EXPECT_LT(step, events.size()) << all;
    EXPECT_LT(complete, events.size()) << all;
    EXPECT_LT(position("player_created"), complete) << all;
    EXPECT_EQ(std::count(events.begin(), events.end(), "player_created"), 1) << all;

    const FirstStartRun restart = RunFirstStartGame(SeedArgs(save, 4));
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    EXPECT_EQ(restart.output.find("Round tutorial "), std::string::npos) << restart.output;
    EXPECT_TRUE(ListsCompleted(SavedTutorialProgress(save.path()), FIRST_TUTORIAL));
}

}  // namespace
