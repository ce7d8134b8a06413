// A crash as a player records it: the third Bruges level, left alone, crashes trains within its first
// minute; the round drawn by the real renderer offscreen keeps each crash as a GIF in the save folder's
// "gifs". The first is read back and kept as artefacts/crash.gif, with its middle frame as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/capture/gif_file.h"
#include "presentation/offscreen_game.h"
#include "support/engine_fixture.h"

namespace {

TEST(CrashGifPicture, ACrashInAShippedLevelIsSavedAsAGifOfItsFrames) {
    testing_support::TempDir save;
    const presentation_test::GameRun run = presentation_test::RunGameOffscreen(
        "--level " SWITCHYARD_SOURCE_DIR
        "/data/round/level_data/bruges_3.json --seed 1 --seconds 40 --save-dir " +
        save.path().string());
    if (run.headless) GTEST_SKIP() << "no GL context on this machine";
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    std::vector<std::filesystem::path> gifs;
    if (std::filesystem::is_directory(save.path() / "gifs"))
        for (const auto& entry : std::filesystem::directory_iterator(save.path() / "gifs"))
            gifs.push_back(entry.path());
    ASSERT_FALSE(gifs.empty()) << "no crash was recorded\n" << run.output;
    std::sort(gifs.begin(), gifs.end());
    for (const auto& gif : gifs)
        EXPECT_EQ(gif.extension(), ".gif") << "nothing half-written is left: " << gif;

    engine::GifAnimation back;
    std::string error;
    ASSERT_TRUE(engine::ReadGif(gifs.front(), back, &error)) << error;
    // A second and a half at fifteen frames a second, 480 by 360.
    EXPECT_GE(back.frames.size(), 20u);
    EXPECT_LE(back.frames.size(), 23u);
    ASSERT_FALSE(back.frames.empty());
    EXPECT_EQ(back.frames.front().width, 480);
    EXPECT_EQ(back.frames.front().height, 360);
    EXPECT_EQ(back.repeat, 0) << "loops for ever";

    const std::filesystem::path png = presentation_test::ArtefactPng("crash_gif_frame");
    ASSERT_TRUE(engine::WritePng(back.frames[back.frames.size() / 2], png.string()));
    const std::filesystem::path kept = png.parent_path() / "crash.gif";
    std::filesystem::copy_file(gifs.front(), kept, std::filesystem::copy_options::overwrite_existing);
    std::printf("crash gif: %s (%zu frames), middle frame %s\n", kept.string().c_str(), back.frames.size(),
                png.string().c_str());
    // Frames differ: the GIF moves.
    EXPECT_NE(back.frames.front().pixels, back.frames.back().pixels);
}

}  // namespace
