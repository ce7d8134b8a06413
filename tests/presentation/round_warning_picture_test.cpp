// The wrong-track warning as a first-time player sees it, drawn by the real renderer offscreen: in the
// second Mons level a train of "2" comes in on the track whose exit is 1; as it nears that exit the
// round slows and a white pointing hand drags from the train towards a track whose exit is 2. Kept as
// artefacts/round_warning.png, with a frame from before the warning for comparison.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "presentation/png_reader.h"
#include "support/engine_fixture.h"

namespace {

std::string RunCommand(const std::string& cmd, int& exitCode) {
    std::string out;
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        out += buf.data();
    const int status = ::pclose(p);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

/// Pixels of the hand's white (0.98, 0.97, 0.95): nothing else in a round is drawn in it.
int HandPixels(const presentation_test::Png& png) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4)
        if (std::abs(png.rgba[i] - 250) <= 3 && std::abs(png.rgba[i + 1] - 247) <= 3 &&
            std::abs(png.rgba[i + 2] - 242) <= 3)
            ++n;
    return n;
}

class RoundWarningPicture : public ::testing::Test {
  protected:
    /// The frame after `seconds` of a first-time player's round, kept as artefacts/<name>.png; empty
    /// without a GL context.
    presentation_test::Png Frame(const std::string& name, const std::string& seconds) {
        const std::filesystem::path artefacts = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts";
        std::filesystem::create_directories(artefacts);
        const std::filesystem::path png = artefacts / (name + ".png");
        std::filesystem::remove(png);
        testing_support::TempDir save;
        int code = -1;
        const std::string out =
            RunCommand("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " SWITCHYARD_BINARY_DIR
                       "/switchyard --level " SWITCHYARD_SOURCE_DIR
                       "/data/round/level_data/mons_2.json --seed 1 --seconds " +
                           seconds + " --save-dir " + save.path().string() + " --screenshot " + png.string(),
                       code);
        if (out.find("running headless") != std::string::npos) {
            headless = true;
            return {};
        }
        EXPECT_EQ(code, 0) << out;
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
