// The HUD over a real round: the game itself run offscreen on the second Mons level for 20 seconds, the
// frame kept as artefacts/roundscreens/hud_round.png; and the same with the desktop's locale French and
// German (hud_round_fr.png, hud_round_de.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/assets/image.h"
#include "presentation/offscreen_game.h"
#include "support/engine_fixture.h"

namespace {

TEST(RoundHudGamePicture, TheHudShowsOverARunningRound) {
    const std::filesystem::path png =
        std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "roundscreens" / "hud_round.png";
    std::filesystem::create_directories(png.parent_path());
    std::filesystem::remove(png);
    testing_support::TempDir save;
    const presentation_test::GameRun run = presentation_test::RunGameOffscreen(
        "--level " SWITCHYARD_SOURCE_DIR
        "/data/round/level_data/mons_2.json --seed 1 --seconds 20 --save-dir " +
        save.path().string() + " --screenshot " + png.string());
    if (run.headless) GTEST_SKIP() << "no GL context on this machine";
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::Image img;
    std::string error;
    ASSERT_TRUE(engine::ReadImageFile(png.string(), img, &error)) << error;
    // Counted over the top left corner, which holds the pause button and the time ring.
    int ink = 0, gold = 0;
    for (int y = img.height - 95; y < img.height - 10; ++y) {
        for (int x = 15; x < 190; ++x) {
            const engine::Color32 p = img.GetPixel(x, y);
            ink += p.r > 225 && p.g > 225 && p.b > 200 ? 1 : 0;
            gold += p.r > 220 && p.g > 170 && p.b < 90 ? 1 : 0;
        }
    }
    std::printf("HUD corner: %d ink pixels (pause strokes, seconds), %d gold (time ring)\n", ink, gold);
    EXPECT_GT(ink, 400);
    EXPECT_GT(gold, 600);
}

TEST(RoundHudGamePicture, TheHudFollowsTheDesktopLanguage) {
    const struct {
        const char* locale;
        const char* picture;
    } runs[] = {{"fr_FR.UTF-8", "hud_round_fr.png"}, {"de_DE.UTF-8", "hud_round_de.png"}};
    const char* saved = std::getenv("LC_ALL");
    const std::string before = saved ? saved : "";
    for (const auto& r : runs) {
        SCOPED_TRACE(r.locale);
        const std::filesystem::path png =
            std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "roundscreens" / r.picture;
        std::filesystem::create_directories(png.parent_path());
        std::filesystem::remove(png);
        testing_support::TempDir save;
        setenv("LC_ALL", r.locale, 1);  // the game's device language; its child inherits it
        const presentation_test::GameRun run = presentation_test::RunGameOffscreen(
            "--level " SWITCHYARD_SOURCE_DIR
            "/data/round/level_data/mons_2.json --seed 1 --seconds 8 --save-dir " +
            save.path().string() + " --screenshot " + png.string());
        if (saved) {
            setenv("LC_ALL", before.c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        if (run.headless) GTEST_SKIP() << "no GL context on this machine";
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(
            run.output.find(std::string("Setting Language to ") + (r.locale[0] == 'f' ? "French" : "German")),
            std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("missing in"), std::string::npos) << "no text of the round is missing";
        engine::Image img;
        std::string error;
        ASSERT_TRUE(engine::ReadImageFile(png.string(), img, &error)) << error;
    }
}

}  // namespace

namespace {

// Bruges's first level, six tracks deep: its top track once ran under the score panel. Kept as
// artefacts/roundscreens/bruges_round.png.
TEST(RoundHudGamePicture, NoTrackOfBrugesRunsUnderTheHudPanels) {
    const std::filesystem::path png =
        std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "roundscreens" / "bruges_round.png";
    std::filesystem::create_directories(png.parent_path());
    std::filesystem::remove(png);
    testing_support::TempDir save;
    const presentation_test::GameRun run = presentation_test::RunGameOffscreen(
        "--level " SWITCHYARD_SOURCE_DIR
        "/data/round/level_data/bruges_1.json --seed 1 --seconds 12 --save-dir " +
        save.path().string() + " --screenshot " + png.string());
    if (run.headless) GTEST_SKIP() << "no GL context on this machine";
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::Image img;
    std::string error;
    ASSERT_TRUE(engine::ReadImageFile(png.string(), img, &error)) << error;
    // The top band of the screen, as deep as the score panel, and the left column down to the cargo pill
    // (rows counted from the bottom of the image): only ground and panels, no rails or sleepers. Rails are
    // pale grey and sleepers brown; the ground is green, the panels dark blue with white text.
    auto isTrack = [](const engine::Color32& p) {
        const bool grey =
            p.r > 150 && p.g > 150 && p.b > 150 && std::abs(p.r - p.g) < 25 && std::abs(p.g - p.b) < 25;
        const bool brown = p.r > 70 && p.r > p.g + 15 && p.g > p.b;
        return grey || brown;
    };
    const int top = img.height * 88 / 720;
    int inTopBand = 0;
    for (int y = img.height - top; y < img.height; ++y) {
        for (int x = img.width * 190 / 1280; x < img.width * 495 / 1280; ++x)
            inTopBand += isTrack(img.GetPixel(x, y)) ? 1 : 0;
        for (int x = img.width * 790 / 1280; x < img.width * 965 / 1280; ++x)
            inTopBand += isTrack(img.GetPixel(x, y)) ? 1 : 0;
    }
    std::printf("track pixels in the HUD's top band: %d\n", inTopBand);
    EXPECT_EQ(inTopBand, 0);
}

}  // namespace
