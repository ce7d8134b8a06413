// The game binary as a player or CI starts it: flags, headless and offscreen runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunGame(const std::string& args, const std::string& env = "") {
    const std::string cmd = env + " " SWITCHYARD_BINARY_DIR "/switchyard " + args + " 2>&1";
    RunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        r.output += buf.data();
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The log without the lines that name the render device.
std::vector<std::string> LogLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("OpenGL") != std::string::npos || line.find("Rendering with") != std::string::npos)
            continue;
        lines.push_back(line);
    }
    return lines;
}

TEST(App, HelpListsTheFlags) {
    const RunResult r = RunGame("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--headless", "--fixed-dt", "--seed", "--frames", "--seconds", "--scene",
                             "--level", "--screenshot", "--data", "--save-dir", "--log-level"}) {
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
    }
}

TEST(App, UnknownFlagIsAnErrorExit) {
    const RunResult r = RunGame("--fly");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("unknown argument '--fly'"), std::string::npos);
}

TEST(App, NonFiniteTimesAreAnErrorExit) {
    for (const char* args :
         {"--headless --seconds nan", "--headless --seconds inf", "--headless --fixed-dt nan"}) {
        const RunResult r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
    }
}

TEST(App, AMissingOrBrokenLevelOrDataFolderIsAFailedRun) {
    testing_support::TempDir dir;
    const std::string broken = dir.Write("broken.json", R"({"type": "LevelWorldData", "tracks": [)").string();
    const std::string huge =
        dir.Write("huge.json", R"({"type": "LevelWorldData", "tracks": [], "x": 1e400})").string();
    const std::string save = " --save-dir " + (dir.path() / "save").string();
    struct Case {
        std::string args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"--headless --level " + (dir.path() / "missing.json").string(), 1, "not found"},
        {"--headless --level round/level_data/no_such_level", 1, "not found"},
        {"--headless --level " + broken, 1, "not valid JSON"},
        {"--headless --level " + huge, 1, "not valid JSON"},
        {"--headless --data " + (dir.path() / "nowhere").string(), 2, "does not exist"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunGame(c.args + save);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST(App, HeadlessRunsTheBootSceneAndExitsZero) {
    testing_support::TempDir save;
    const RunResult r = RunGame("--headless --frames 120 --save-dir " + save.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Stopped after 120 frames"), std::string::npos) << r.output;
}

TEST(App, OffscreenAndHeadlessGiveTheSameFramesAndLogs) {
    testing_support::TempDir a, b;
    const RunResult headless = RunGame("--headless --frames 30 --save-dir " + a.path().string());
    // Mesa's software driver keeps a few allocations to the end of the process: no leak check here.
    const RunResult offscreen = RunGame("--frames 30 --save-dir " + b.path().string(),
                                        "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_EQ(offscreen.exitCode, 0) << offscreen.output;
    if (offscreen.output.find("running headless") != std::string::npos) {
        GTEST_SKIP() << "no GL context on this machine: " << offscreen.output;
    }
    EXPECT_EQ(LogLines(headless.output), LogLines(offscreen.output));
}

TEST(App, ScreenshotIsWrittenAtExit) {
    testing_support::TempDir dir;
    const auto png = dir.path() / "shot.png";
    const RunResult r =
        RunGame("--frames 3 --save-dir " + dir.path().string() + " --screenshot " + png.string(),
                "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(png)) << r.output;
}

// Rounds played in `city` by the save stored in a save folder (-1 when there is none).
int RoundsPlayedInSave(const std::filesystem::path& saveDir, const std::string& city) {
    std::ifstream in(saveDir / "settings.json");
    if (!in) return -1;
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.contains("PlayerOne")) return -1;
    const nlohmann::json save =
        nlohmann::json::parse(settings["PlayerOne"].value("string", ""), nullptr, false);
    if (save.is_discarded()) return -1;
    return save.value("levelProgress", nlohmann::json::object())
        .value(city, nlohmann::json::object())
        .value("rnds", 0);
}

TEST(App, AFinishedRoundIsSavedAndTheMapOpensOnItsCity) {
    testing_support::TempDir save;
    // The first round of Mons begins with its tutorial, played by recorded touches that follow the guide
    // (a tap, the guided drag, taps on "well done"), and ends about 170 s in; the game goes back to the world
    // map, which focuses Mons again (configuring its next round a second time) and waits for the player.
    const std::string args = "--headless --seed 1 --save-dir " + save.path().string();
    const RunResult first = RunGame(args + " --seconds 200 --playback " SWITCHYARD_SOURCE_DIR
                                           "/tests/tutorials/fixtures/first_round_guided_drag.json");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string mons = "Next round: [City:Mons";
    const std::size_t boot = first.output.find(mons);
    ASSERT_NE(boot, std::string::npos) << first.output;
    EXPECT_NE(first.output.find(mons, boot + 1), std::string::npos) << "the map did not focus Mons again";
    EXPECT_EQ(RoundsPlayedInSave(save.path(), "Mons"), 1);
    // A restart reads it back (and its own save at quit keeps it).
    const RunResult again = RunGame(args + " --frames 5");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("could not be read"), std::string::npos) << again.output;
    EXPECT_EQ(RoundsPlayedInSave(save.path(), "Mons"), 1);
}

// The last line of a run that printed a JSON summary.
std::string SummaryLine(const std::string& output) {
    std::string last;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() == '{') last = line;
    }
    return last;
}

// The last summary line of a round (an automated player's run prints its own summary after it).
std::string RoundSummaryLine(const std::string& output) {
    std::string last;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(R"({"endReason")", 0) == 0) last = line;
    }
    return last;
}

TEST(App, HeadlessRoundPrintsTheSameSummaryForTheSameSeed) {
    testing_support::TempDir a, b;
    // A shipped level: every train that keeps to its track reaches an exit, so a round without touches ends.
    // (Mons's first level holds its round for the first tutorial's taps; its second has no tutorial.)
    const std::string level = SWITCHYARD_SOURCE_DIR "/data/round/level_data/mons_2.json";
    const RunResult first =
        RunGame("--headless --level " + level + " --seconds 200 --seed 1 --save-dir " + a.path().string());
    const RunResult again =
        RunGame("--headless --level " + level + " --seconds 200 --seed 1 --save-dir " + b.path().string());
    EXPECT_EQ(first.exitCode, 0) << first.output;
    const std::string line = SummaryLine(first.output);
    ASSERT_FALSE(line.empty()) << first.output;
    EXPECT_NE(line.find(R"("endReason":"TIME_UP")"), std::string::npos) << line;
    EXPECT_EQ(line.find(R"("trainsSpawned":0)"), std::string::npos) << "trains were released: " << line;
    // The round's score, its deliveries per destination and its cargo follow the train counts, in order.
    const std::size_t score = line.find(R"(,"score":)");
    const std::size_t deliveries = line.find(R"(,"deliveries":{)");
    const std::size_t cargo = line.find(R"(,"cargo":{)");
    const std::size_t postGame = line.find(R"(,"postGame":[)");
    EXPECT_LT(line.find(R"("trainsCrashed":)"), score) << line;
    EXPECT_LT(score, deliveries) << line;
    EXPECT_LT(deliveries, cargo) << line;
    EXPECT_LT(cargo, postGame) << line;
    EXPECT_NE(postGame, std::string::npos) << line;
    EXPECT_EQ(line, SummaryLine(again.output));
    // A level opened by its path stands for no city: its finished round adds no city to the save.
    for (const char* city : {"CommandLine", "mons_1", "Mons"})
        EXPECT_EQ(RoundsPlayedInSave(a.path(), city), 0) << city;
}

}  // namespace

namespace {

TEST(App, HeadlessRoundPlayedBackFromARecordingPrintsTheSameSummary) {
    testing_support::TempDir a, b;
    const std::string fixtures = SWITCHYARD_SOURCE_DIR "/tests/round/fixtures/";
    const std::string args = "--headless --level " + fixtures +
                             "input_tracks.json --seconds 60 --seed 1 --playback " + fixtures +
                             "input_drag_recording.json --save-dir ";
    const RunResult first = RunGame(args + a.path().string());
    const RunResult again = RunGame(args + b.path().string());
    EXPECT_EQ(first.exitCode, 0) << first.output;
    const std::string line = SummaryLine(first.output);
    ASSERT_FALSE(line.empty()) << first.output;
    EXPECT_EQ(first.output.find("plays without the touch recording"), std::string::npos) << first.output;
    EXPECT_EQ(line, SummaryLine(again.output));
}

TEST(App, ARoundRecordedAsItIsPlayedReplaysFromThatRecordingToTheSameSummary) {
    testing_support::TempDir a, b;
    // A round played by touches (a drag recording) is recorded as it goes; its own recording, played back,
    // leads to the same round: each touch meets the round in the frame it was met in.
    const std::string fixtures = SWITCHYARD_SOURCE_DIR "/tests/round/fixtures/";
    const std::string recording = (a.path() / "touches.json").string();
    const std::string args = "--headless --level " + fixtures + "input_tracks.json --seconds 30 --seed 1 ";
    const RunResult played = RunGame(args + "--playback " + fixtures + "input_drag_recording.json --record " +
                                     recording + " --save-dir " + a.path().string());
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const RunResult replayed = RunGame(args + "--playback " + recording + " --save-dir " + b.path().string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const std::string line = RoundSummaryLine(played.output);
    ASSERT_FALSE(line.empty()) << played.output;
    EXPECT_EQ(line.find(R"("score":0,)"), std::string::npos) << "the drags delivered cargo: " << line;
    EXPECT_EQ(line, RoundSummaryLine(replayed.output));
}

}  // namespace
