// The wrong-track warning as a first-time player sees it, drawn by the real renderer offscreen: in the
// second Mons level a train of "2" comes in on the track whose exit is 1; as it nears that exit the
// round slows and a white pointing hand drags from the train towards a track whose exit is 2. Kept as
// artefacts/round_warning.png, with a frame from before the warning for comparison.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "presentation/offscreen_game.h"
#include "support/engine_fixture.h"

namespace {

/// Pixels of the hand's white (0.98, 0.97, 0.95): nothing else in a round is drawn in it.
int HandPixels(const presentation_test::Png& png) {
    return presentation_test::CountNear(png, 250, 247, 242, 3);
}

class RoundWarningPicture : public ::testing::Test {
  protected:
    /// The frame after `seconds` of a first-time player's round, kept as artefacts/<name>.png; empty
    /// without a GL context.
    presentation_test::Png Frame(const std::string& name, const std::string& seconds) {
        const std::filesystem::path png = presentation_test::ArtefactPng(name);
        std::filesystem::remove(png);
        testing_support::TempDir save;
        const presentation_test::GameRun run = presentation_test::RunGameOffscreen(
            "--level " SWITCHYARD_SOURCE_DIR
            "/tests/presentation/fixtures/mons_2_level.json --seed 1 --seconds " +
            seconds + " --save-dir " + save.path().string() + " --screenshot " + png.string());
        if (run.headless) {
            headless = true;
            return {};
        }
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::printf("round picture: %s\n", png.string().c_str());
        return presentation_test::ReadPng(png.string());
    }
    bool headless = false;
};

TEST_F(RoundWarningPicture, AHandShowsTheWayWhileATrainHeadsForTheWrongExit) {
    const presentation_test::Png before = Frame("round_warning_before", "12");
    if (headless) GTEST_SKIP() << "no GL context on this machine";
    const presentation_test::Png warning = Frame("round_warning", "21");
    ASSERT_GT(before.width, 0);
    ASSERT_GT(warning.width, 0);
    const int shown = HandPixels(warning);
    const int none = HandPixels(before);
    std::printf("hand pixels: %d while warning, %d before\n", shown, none);
    EXPECT_GT(shown, 150) << "the pointing hand";
    EXPECT_LT(none, shown / 10) << "no hand before the train nears its wrong exit";
}

}  // namespace
