// The game binary drawing a round with the real GL renderer offscreen: switched on with --debug-draw, a
// debug build draws the connection graph's landing areas (white lines and green fans from each node) over
// the level; without the switch the same frames show none of it. Both pictures are kept as artefacts.
// Skipped, with the reason, where no OpenGL context can be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/debug/debug_log.h"
#include "engine/render/assets/image.h"
#include "game_process.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"

namespace {

// The game binary with an environment, as a player's shell would start it.
app_test::RunResult RunDebugDrawGame(const std::string& args, const std::string& env) {
    return app_test::RunGame(args + " ", env);
}

// Pixels of the fans' pure green, which the level's own colours do not have.
int FanPixels(const engine::Image& image) {
    int n = 0;
    for (const engine::Color32& p : image.pixels)
        n += (p.g > 200 && p.r < 60 && p.b < 60) ? 1 : 0;
    return n;
}

TEST(App, DebugDrawingShowsTheConnectionGraphOnlyWhenSwitchedOn) {
    if (!sy::D::debugDrawBuilt) GTEST_SKIP() << "debug drawing is built into debug builds only";
    testing_support::TempDir save;
    const std::string args = "--frames 20 --seed 1 --level round/level_data/paris_1 --save-dir " +
                             save.path().string() + " --screenshot ";
    const std::string on = testing_support::ArtefactPath("debug_draw", "round_graph_on");
    const std::string off = testing_support::ArtefactPath("debug_draw", "round_graph_off");
    std::filesystem::create_directories(std::filesystem::path(on).parent_path());
    const app_test::RunResult drawn = RunDebugDrawGame(
        args + on + " --debug-draw", "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
    if (drawn.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no GL context on this machine: " << drawn.output;
    const app_test::RunResult plain =
        RunDebugDrawGame(args + off, "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    engine::Image withGraph, without;
    ASSERT_TRUE(engine::ReadImageFile(on, withGraph));
    ASSERT_TRUE(engine::ReadImageFile(off, without));
    EXPECT_GT(FanPixels(withGraph), 500);
    EXPECT_EQ(FanPixels(without), 0);
}

}  // namespace
