// A round with a drag under way, drawn by the real renderer offscreen: the recorded drag of the second
// Mons level is replayed and the frame is kept while the finger is down (the target track in its exit's
// highlight, its arrows, the dragged band, the trains' signs) and again after the release. The highlight
// colour is there while dragging and gone after the release; then the dragged train's route arrow shows it
// on the track of its exit. The held train is outlined only while the finger is down.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "presentation/offscreen_game.h"
#include "support/engine_fixture.h"

namespace {

class RoundDragPicture : public ::testing::Test {
  protected:
    /// The frame after `seconds` of the replayed round, kept as artefacts/<name>.png; empty when there is
    /// no GL context here.
    presentation_test::Png Frame(const std::string& name, const std::string& seconds) {
        const std::filesystem::path png = presentation_test::ArtefactPng(name.empty() ? "unused" : name);
        std::filesystem::remove(png);
        const presentation_test::GameRun run = presentation_test::RunGameOffscreen(
            "--level " SWITCHYARD_SOURCE_DIR
            "/tests/presentation/fixtures/mons_2_level.json --playback " SWITCHYARD_SOURCE_DIR
            "/tests/presentation/fixtures/mons_2_drag.json --seed 1 --seconds " +
            seconds + " --save-dir " + save.path().string() +
            (name.empty() ? "" : " --screenshot " + png.string()));
        if (run.headless) {
            headless = true;
            return {};
        }
        EXPECT_EQ(run.exitCode, 0) << run.output;
        if (name.empty()) return {};
        std::printf("round picture: %s\n", png.string().c_str());
        return presentation_test::ReadPng(png.string());
    }
    bool headless = false;
    testing_support::TempDir save;
};

TEST_F(RoundDragPicture, TheTargetTrackIsHighlightedWhileDraggingAndNotAfterTheRelease) {
    // The finger is down from 37.25 s to 37.62 s, dragging a train of "2" onto the track whose exit is 2.
    // The recording was made by a returning player: a first short round writes that save.
    Frame("", "1");
    if (headless) GTEST_SKIP() << "no GL context on this machine";
    const presentation_test::Png dragging = Frame("round_drag", "37.45");
    if (headless) GTEST_SKIP() << "no GL context on this machine";
    const presentation_test::Png released = Frame("round_drag_released", "45");
    ASSERT_GT(dragging.width, 0);
    ASSERT_GT(released.width, 0);
    // The highlight tints the rails' light grey (0.86) with exit 2's blue (0.2, 0.45, 0.95); nothing else
    // is drawn in that shade (the exit sign shows the blue itself, a train of 2 only a few pixels of it).
    const int whileDragging = presentation_test::CountNear(dragging, 44, 99, 209, 8);
    const int afterRelease = presentation_test::CountNear(released, 44, 99, 209, 8);
    std::printf("highlight pixels: %d while dragging, %d after the release\n", whileDragging, afterRelease);
    EXPECT_GT(whileDragging, 800) << "the target track in its highlight";
    EXPECT_LT(afterRelease, whileDragging / 8) << "the highlight is gone after the release";
    // The arrows along the target track in exit 2's light arrow colour.
    const int arrows = presentation_test::CountNear(dragging, 163, 192, 249, 8);
    EXPECT_GT(arrows, 150) << "arrows on the target track";
    EXPECT_LT(presentation_test::CountNear(released, 163, 192, 249, 8), arrows / 4);
    // The dragged band in its cream colour, only while dragging.
    const int band = presentation_test::CountNear(dragging, 250, 247, 230, 6);
    EXPECT_GT(band, 400) << "the dragged connection";
    // The held train's outline, a pale footprint round its carriages, only while the finger holds it.
    // It glows between (255, 245, 178) and (255, 255, 209); the band's cream is bluer.
    const auto pale = [](const presentation_test::Png& png) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4)
            if (png.rgba[i] >= 248 && png.rgba[i + 1] >= 238 && png.rgba[i + 2] >= 170 &&
                png.rgba[i + 2] <= 216)
                ++n;
        return n;
    };
    const int outlineHeld = pale(dragging);
    const int outlineReleased = pale(released);
    std::printf("held outline pixels: %d while dragging, %d after the release\n", outlineHeld,
                outlineReleased);
    EXPECT_GT(outlineHeld, 60) << "the held train is outlined";
    EXPECT_LT(outlineReleased, outlineHeld / 8) << "and no longer once let go";
    // After the release the dragged train runs on the track of its exit: its route arrow turns green
    // (0.35, 0.9, 0.4); while it was still on its own track no arrow showed that green.
    const int connectedArrow = presentation_test::CountNear(released, 89, 230, 102, 10);
    std::printf("connected route arrow pixels: %d after the release, %d while dragging\n", connectedArrow,
                presentation_test::CountNear(dragging, 89, 230, 102, 10));
    EXPECT_GT(connectedArrow, 10) << "the route arrow of a train on its exit's track";
}

}  // namespace
