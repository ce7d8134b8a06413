// The first round's guided drag as a new player sees it: the game run offscreen from a fresh save, one tap
// on the guide's welcome (a recorded touch), and the frame 5.5 s in, kept as
// artefacts/tutorials/first_round_drag.png: the guide, the typed speech bubble and the hint hand dragging
// the scripted train's way onto its track. The map's first tutorial is kept as map_first_tile.png.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/assets/image.h"
#include "support/engine_fixture.h"

namespace {

struct PictureRun {
    int exitCode = -1;
    std::string output;
    bool headless = false;
};

PictureRun RunTutorialGameOffscreen(const std::string& args) {
    const std::string cmd = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " SWITCHYARD_BINARY_DIR
                            "/switchyard " +
                            args + " 2>&1";
    PictureRun run;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        run.output += buf.data();
    const int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.headless = run.output.find("running headless") != std::string::npos;
    return run;
}

TEST(FirstRoundTutorialPicture, TheGuidedDragShowsTheGuideTheBubbleAndTheHand) {
    const std::filesystem::path png =
        std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "tutorials" / "first_round_drag.png";
    std::filesystem::create_directories(png.parent_path());
    std::filesystem::remove(png);
    testing_support::TempDir save;
    const PictureRun run = RunTutorialGameOffscreen(
        "--playback " SWITCHYARD_SOURCE_DIR
        "/tests/tutorials/fixtures/first_round_welcome_tap.json --seed 1 --seconds 5.5 --save-dir " +
        save.path().string() + " --screenshot " + png.string());
    if (run.headless) GTEST_SKIP() << "no GL context on this machine";
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::Image img;
    std::string error;
    ASSERT_TRUE(engine::ReadImageFile(png.string(), img, &error)) << error;
    // Rows are counted from the bottom. The bubble's cream fills the bottom band left of the middle; the
    // guide's cap blue sits bottom left; the hand's cuff blue and skin are over the tracks, above the band.
    int cream = 0, cap = 0, cuff = 0, skin = 0;
    const int band = img.height * 200 / 720;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const engine::Color32 p = img.GetPixel(x, y);
            const bool isCream = p.r > 235 && p.g > 230 && p.b > 205 && p.b < 235;
            const bool isCap = p.r < 60 && p.g > 55 && p.g < 90 && p.b > 125 && p.b < 160;
            const bool isCuff = p.r > 45 && p.r < 80 && p.g > 95 && p.g < 125 && p.b > 175 && p.b < 205;
            const bool isSkin = p.r > 235 && p.g > 190 && p.g < 220 && p.b > 145 && p.b < 175;
            if (y < band) {
                cream += isCream ? 1 : 0;
                cap += isCap && x < img.width / 6 ? 1 : 0;
            } else {
                cuff += isCuff ? 1 : 0;
                skin += isSkin ? 1 : 0;
            }
        }
    }
    std::printf("bubble %d, guide's cap %d, hand's cuff %d and skin %d pixels\n", cream, cap, cuff, skin);
    EXPECT_GT(cream, 30000) << "the speech bubble";
    EXPECT_GT(cap, 1500) << "the guide";
    EXPECT_GT(cuff, 200) << "the hint hand over the tracks";
    EXPECT_GT(skin, 1000) << "the hint hand over the tracks";
    EXPECT_NE(run.output.find("Round tutorial Tute_MonsIntro1_ConnectOnly starts"), std::string::npos);
}

}  // namespace

namespace {

// Back on the map after the first round (played by the automated player, headless), the map's first-steps
// tutorial speaks over the world map:
// artefacts/tutorials/map_first_tile.png.
TEST(FirstRoundTutorialPicture, TheMapsFirstTutorialShowsOverTheMap) {
    const std::filesystem::path png =
        std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "tutorials" / "map_first_tile.png";
    std::filesystem::create_directories(png.parent_path());
    std::filesystem::remove(png);
    testing_support::TempDir save;
    // The first round (its tutorial, its day, its count-up and score screen) is over after 123 s of this
    // seed's game time, before the map is entered: a later stop would lay the first tile already.
    const PictureRun first = RunTutorialGameOffscreen(
        "--headless --autoplay --seed 7 --seconds 123 --save-dir " + save.path().string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_NE(first.output.find("\"played\":1"), std::string::npos) << first.output;
    // The game starts again on the map; the automated player looks at Mons, and the map's first-steps
    // tutorial shows. Its first step is up 7 s in: its last waits for Edit tracks, which the automated
    // player soon presses.
    const PictureRun run = RunTutorialGameOffscreen("--autoplay --seed 8 --seconds 7 --save-dir " +
                                                    save.path().string() + " --screenshot " + png.string());
    if (run.headless) GTEST_SKIP() << "no GL context on this machine";
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Map tutorial Tute_MapIntro_PlaceFirstTile starts"), std::string::npos)
        << run.output;
    engine::Image img;
    std::string error;
    ASSERT_TRUE(engine::ReadImageFile(png.string(), img, &error)) << error;
    // The first step shows the guide and its bubble ("Back on the map!…") over the map: the bubble's
    // cream face, a colour the map does not have, fills much of the picture's lower part.
    int bubble = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const engine::Color32 p = img.GetPixel(x, y);
            bubble += p.r > 240 && p.r < 252 && p.g > 235 && p.g < 247 && p.b > 220 && p.b < 234 ? 1 : 0;
        }
    std::printf("map tutorial bubble: %d pixels\n", bubble);
    EXPECT_GT(bubble, 20000) << "the guide's bubble over the map";
}

// The second Mons round's tutorial, from a level played straight away, after the same welcome tap: the
// hand tapping on the waiting train (2.8 s in), and the guide holding the train and dragging its way
// toward Belfry (24.9 s in): artefacts/tutorials/second_round_tap.png and second_round_drag.png.
struct SecondRoundPicture {
    const char* name;
    const char* seconds;
};

// The test's name in listings is the picture's, the same from build to build.
void PrintTo(const SecondRoundPicture& p, std::ostream* os) {
    *os << p.name;
}

class SecondRoundTutorialPicture : public testing::TestWithParam<SecondRoundPicture> {};

TEST_P(SecondRoundTutorialPicture, TheHandShowsOverTheRound) {
    const SecondRoundPicture& c = GetParam();
    const std::filesystem::path png = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" /
                                      "tutorials" / (std::string("second_round_") + c.name + ".png");
    std::filesystem::create_directories(png.parent_path());
    std::filesystem::remove(png);
    testing_support::TempDir save;
    // Mons's second level with the tutorial played in it (no shipped level plays it yet).
    nlohmann::json level;
    {
        std::ifstream in(SWITCHYARD_SOURCE_DIR "/data/round/level_data/mons_2.json");
        level = nlohmann::json::parse(in);
    }
    level["playTutorialDataPerPlay"] = {"tutorials/Tute_MonsIntro2_HoldTrain"};
    const std::filesystem::path levelFile = save.Write("mons_2_tutorial.json", level.dump());
    const PictureRun run = RunTutorialGameOffscreen(
        "--level " + levelFile.string() +
        " --playback " SWITCHYARD_SOURCE_DIR
        "/tests/tutorials/fixtures/first_round_welcome_tap.json --seed 1 --seconds " +
        std::string(c.seconds) + " --save-dir " + save.path().string() + " --screenshot " + png.string());
    if (run.headless) GTEST_SKIP() << "no GL context on this machine";
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Round tutorial Tute_MonsIntro2_HoldTrain starts"), std::string::npos)
        << run.output;
    engine::Image img;
    std::string error;
    ASSERT_TRUE(engine::ReadImageFile(png.string(), img, &error)) << error;
    // The hand's cuff blue and skin stand over the tracks, above the guide's band.
    int cuff = 0, skin = 0;
    for (int y = img.height * 200 / 720; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const engine::Color32 p = img.GetPixel(x, y);
            cuff += p.r > 45 && p.r < 80 && p.g > 95 && p.g < 125 && p.b > 175 && p.b < 205 ? 1 : 0;
            skin += p.r > 235 && p.g > 190 && p.g < 220 && p.b > 145 && p.b < 175 ? 1 : 0;
        }
    std::printf("%s: hand's cuff %d and skin %d pixels\n", c.name, cuff, skin);
    EXPECT_GT(cuff, 200) << "the hint hand over the tracks";
    EXPECT_GT(skin, 1000) << "the hint hand over the tracks";
}

INSTANTIATE_TEST_SUITE_P(Steps, SecondRoundTutorialPicture,
                         testing::Values(SecondRoundPicture{"tap", "2.8"},
                                         SecondRoundPicture{"drag", "24.9"}),
                         [](const testing::TestParamInfo<SecondRoundPicture>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
