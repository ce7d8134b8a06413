// A night round with tokens as a player sees it: the game run offscreen on Mons 3 (a night level with
// street lamps and extra-time and target tokens) draws a dark ground, lamps casting warm pools of light and
// the tokens waiting on the tracks. The picture is kept under the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "presentation/game_run.h"
#include "presentation/png_reader.h"
#include "presentation/round_view.h"
#include "round/pickups/pickup_kinds.h"
#include "support/engine_fixture.h"

namespace {

using presentation_test::RunCommand;
using presentation_test::RunResult;

int Channel(float c) {
    return static_cast<int>(c * 255.0f + 0.5f);
}

/// Pixels within `tolerance` (per channel, 0..255) of the colour.
int CountNear(const presentation_test::Png& png, const engine::Color& c, int tolerance) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4) {
        if (std::abs(png.rgba[i] - Channel(c.r)) <= tolerance &&
            std::abs(png.rgba[i + 1] - Channel(c.g)) <= tolerance &&
            std::abs(png.rgba[i + 2] - Channel(c.b)) <= tolerance)
            ++n;
    }
    return n;
}

/// Warm light: red and green well above blue, brighter than anything else at night.
int CountWarmLight(const presentation_test::Png& png) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4) {
        const int r = png.rgba[i], g = png.rgba[i + 1], b = png.rgba[i + 2];
        if (r > 150 && g > 120 && b < r - 50) ++n;
    }
    return n;
}

TEST(RoundExtrasPicture, ANightRoundShowsItsLampsAndTokens) {
    const std::filesystem::path artefacts = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts";
    std::filesystem::create_directories(artefacts);
    const std::filesystem::path png = artefacts / "round_night_tokens.png";
    std::filesystem::remove(png);
    testing_support::TempDir save;
    const RunResult r =
        RunCommand("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " SWITCHYARD_BINARY_DIR
                   "/switchyard --level " SWITCHYARD_SOURCE_DIR
                   "/data/round/level_data/mons_3.json --seconds 14 --seed 1 --save-dir " +
                   save.path().string() + " --screenshot " + png.string());
    if (r.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no GL context on this machine: " << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::printf("night round picture: %s\n", png.string().c_str());

    const presentation_test::Png picture = presentation_test::ReadPng(png.string());
    ASSERT_GT(picture.width, 0) << "cannot read " << png;
    const int pixels = picture.width * picture.height;
    EXPECT_GT(CountNear(picture, sy::RoundView::NightGroundColour(), 4), pixels / 3) << "a night ground";
    EXPECT_EQ(CountNear(picture, sy::RoundView::GroundColour(), 4), 0) << "no daylight ground";
    // Six lamps, each with a pool of warm light.
    EXPECT_GT(CountWarmLight(picture), 6 * 150) << "the lamps are lit";
    // Tokens are drawn unlit, so their kind's colour shows exactly where one waits.
    const int tokens = CountNear(picture, sy::Pickup_ExtraTime::Colour(), 3) +
                       CountNear(picture, sy::TargetPickup::Colour(), 3);
    EXPECT_GT(tokens, 100) << "a token on the tracks";
}

}  // namespace
