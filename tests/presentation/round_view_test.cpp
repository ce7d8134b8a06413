// A round as a player sees it: the game run offscreen on a fixture level draws tracks and trains; the
// picture is kept under the build folder for people to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/resources.h"
#include "presentation/game_run.h"
#include "presentation/png_reader.h"
#include "support/engine_fixture.h"
#include "track/track_colours.h"

namespace {

using presentation_test::RunCommand;
using presentation_test::RunResult;

/// Pixels within `tolerance` (per channel, 0..255) of the colour.
int CountNearRgb(const presentation_test::Png& png, int r, int g, int b, int tolerance) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4) {
        if (std::abs(png.rgba[i] - r) <= tolerance && std::abs(png.rgba[i + 1] - g) <= tolerance &&
            std::abs(png.rgba[i + 2] - b) <= tolerance)
            ++n;
    }
    return n;
}

/// Pixels that are the colour scaled by 0.5 .. 0.97 (within a few steps).
int CountShaded(const presentation_test::Png& png, const engine::Color& c) {
    const float cr = c.r * 255.0f, cg = c.g * 255.0f, cb = c.b * 255.0f;
    const float cc = cr * cr + cg * cg + cb * cb;
    int n = 0;
    for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4) {
        const float r = png.rgba[i], g = png.rgba[i + 1], b = png.rgba[i + 2];
        const float s = (r * cr + g * cg + b * cb) / cc;
        if (s < 0.5f || s > 0.97f) continue;
        const float dr = r - s * cr, dg = g - s * cg, db = b - s * cb;
        if (dr * dr + dg * dg + db * db < 8.0f * 8.0f) ++n;
    }
    return n;
}

std::shared_ptr<sy::TrackColours> ShippedColours() {
    std::ifstream in(std::string(SWITCHYARD_DATA_DIR) + "/track/track_colours.json");
    std::stringstream text;
    text << in.rdbuf();
    return std::dynamic_pointer_cast<sy::TrackColours>(
        engine::Resources::ParseAsset(text.str(), "track_colours"));
}

TEST(RoundView, OffscreenRoundShowsTracksTrainsAndExitSigns) {
    const std::filesystem::path artefacts = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts";
    std::filesystem::create_directories(artefacts);
    const std::filesystem::path png = artefacts / "round.png";
    std::filesystem::remove(png);
    testing_support::TempDir save;
    // Mons's second level: its first opens with the first tutorial, which holds the round for the player.
    const std::string level = SWITCHYARD_SOURCE_DIR "/data/round/level_data/mons_2.json";
    const RunResult r =
        RunCommand("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " SWITCHYARD_BINARY_DIR
                   "/switchyard --level " +
                   level + " --seconds 20 --seed 1 --save-dir " + save.path().string() + " --screenshot " +
                   png.string());
    if (r.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no GL context on this machine: " << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::printf("round picture: %s\n", png.string().c_str());

    const presentation_test::Png picture = presentation_test::ReadPng(png.string());
    ASSERT_GT(picture.width, 0) << "cannot read " << png;
    const int pixels = picture.width * picture.height;
    // The shipped colours: the rails' light grey, an exit and a train of destination 1 in red (lit).
    const int rails = CountNearRgb(picture, 219, 219, 224, 12);
    EXPECT_GT(rails, pixels / 1000) << "rails in the track colour";
    const int ground = CountNearRgb(picture, 84, 128, 77, 6);
    EXPECT_GT(ground, pixels / 3) << "the ground fills most of the picture";
    EXPECT_LT(ground, pixels * 19 / 20) << "the level is framed, not lost in the ground";
    // Trains are lit, so they show their destination's colour in light or shade; the exit signs, unlit,
    // show it exactly and do not count.
    const auto colours = ShippedColours();
    ASSERT_NE(colours, nullptr);
    int trainPixels = 0;
    for (const auto& pair : colours->trackParticleColors)
        trainPixels += CountShaded(picture, pair.Component());
    EXPECT_GT(trainPixels, 60) << "trains in their destination colours";
    // Every exit of the level (the first Mons level's lead to 1 and 2) has its sign in its destination's
    // own colour.
    for (const char* label : {"1", "2"}) {
        const engine::Color c = colours->GetDirectionColorForObject(sy::Destination(label));
        EXPECT_GT(
            CountNearRgb(picture, static_cast<int>(c.r * 255.0f + 0.5f),
                         static_cast<int>(c.g * 255.0f + 0.5f), static_cast<int>(c.b * 255.0f + 0.5f), 3),
            300)
            << "the sign of exit " << label;
    }
}

}  // namespace
