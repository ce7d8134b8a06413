// The game binary's --screenshot of the world map, drawn by the real GL renderer offscreen: the kept frame
// is the last one as it was stepped, with everything queued for it, so the map's land (drawn through the
// terrain's queued instanced draws) is in the picture and not only the sky and the towns. Kept as
// artefacts/screenshot/world_map.png. Skipped, with the reason, where no OpenGL context can be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/assets/image.h"
#include "game_process.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"

namespace {

/// Pixels of the land's greens: plains and forests, clearly greener than red and blue.
int LandPixels(const engine::Image& image) {
    int n = 0;
    for (const engine::Color32& p : image.pixels)
        n += (p.g > p.r + 15 && p.g > p.b + 25) ? 1 : 0;
    return n;
}

TEST(App, AWorldMapScreenshotShowsTheLand) {
    testing_support::TempDir save;
    const std::string png = testing_support::ArtefactPath("screenshot", "world_map");
    std::filesystem::create_directories(std::filesystem::path(png).parent_path());
    std::filesystem::remove(png);
    const app_test::RunResult run = app_test::RunGame(
        "--scene World --frames 20 --seed 1 --save-dir " + save.path().string() + " --screenshot " + png,
        "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    if (run.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no GL context on this machine: " << run.output;
    engine::Image picture;
    ASSERT_TRUE(engine::ReadImageFile(png, picture)) << png;
    const int land = LandPixels(picture);
    const int all = static_cast<int>(picture.pixels.size());
    std::printf("land pixels %d of %d\n", land, all);
    EXPECT_GT(land, all / 10) << "the player's part of the map is green land";
}

}  // namespace
