// Rounds as a player sees them, the game run offscreen: a round at the lowest and at the highest quality
// level chosen on the settings screen earlier (stored on the device), and Amsterdam 2 played with the
// shipped windy-round scene (blown dust, drifting clouds). The pictures are kept under artefacts/look/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/settings/settings.h"
#include "presentation/game_run.h"
#include "presentation/png_reader.h"
#include "support/engine_fixture.h"

namespace {

using presentation_test::RunCommand;
using presentation_test::RunResult;

std::filesystem::path LookArtefact(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "look";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

/// Stores the graphics level as the settings screen leaves it.
void StoreGraphicsLevel(const std::filesystem::path& saveDir, const std::string& level) {
    engine::Settings settings;
    settings.Load(engine::Settings::FileIn(saveDir));
    settings.SetInt("EffectSettingsVersion", 3);
    settings.SetString("EffectsSettings", R"({"overrideCapability":true,"capabilityLevel":")" + level +
                                              R"(","effectsEnabled":{}})");
    ASSERT_TRUE(settings.Save());
}

RunResult PlayLevelFile(const std::string& levelFile, const std::filesystem::path& saveDir,
                        const std::filesystem::path& png, double seconds) {
    std::filesystem::remove(png);
    return RunCommand("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " SWITCHYARD_BINARY_DIR
                      "/switchyard --level " +
                      levelFile + " --seconds " + std::to_string(seconds) + " --seed 3 --save-dir " +
                      saveDir.string() + " --screenshot " + png.string());
}

RunResult PlayLevel(const std::string& level, const std::filesystem::path& saveDir,
                    const std::filesystem::path& png, double seconds) {
    return PlayLevelFile(SWITCHYARD_SOURCE_DIR "/data/round/level_data/" + level + ".json", saveDir, png,
                         seconds);
}

bool Headless(const RunResult& r) {
    return r.output.find("running headless") != std::string::npos;
}

TEST(RoundLookPicture, TheStoredQualityLevelSetsTheRoundsResolution) {
    testing_support::TempDir lowSave, highSave;
    StoreGraphicsLevel(lowSave.path(), "Low");
    StoreGraphicsLevel(highSave.path(), "Highest");
    const std::filesystem::path lowPng = LookArtefact("round_quality_low"),
                                highPng = LookArtefact("round_quality_highest");
    const RunResult low = PlayLevel("berlin_2", lowSave.path(), lowPng, 9);
    if (Headless(low)) GTEST_SKIP() << "no GL context on this machine: " << low.output;
    ASSERT_EQ(low.exitCode, 0) << low.output;
    const RunResult high = PlayLevel("berlin_2", highSave.path(), highPng, 9);
    ASSERT_EQ(high.exitCode, 0) << high.output;

    const presentation_test::Png lowPicture = presentation_test::ReadPng(lowPng.string());
    const presentation_test::Png highPicture = presentation_test::ReadPng(highPng.string());
    ASSERT_GT(lowPicture.width, 0);
    ASSERT_GT(highPicture.width, 0);
    // The lowest level draws two thirds of the pixels along each edge; the highest draws them all.
    EXPECT_EQ(lowPicture.width, highPicture.width * 2 / 3);
    EXPECT_EQ(lowPicture.height, highPicture.height * 2 / 3);
}

TEST(RoundLookPicture, ALevelWithTheWindyRoundSceneIsPlayedInWind) {
    testing_support::TempDir save;
    // Amsterdam 2 as shipped, with the windy-round scene placed.
    std::ifstream shipped(SWITCHYARD_SOURCE_DIR "/data/round/level_data/amsterdam_2.json");
    nlohmann::json level = nlohmann::json::parse(shipped);
    level["createPrefabsInScene"] = {"round/extras/windy_round"};
    const std::filesystem::path levelFile = save.Write("amsterdam_2_windy.json", level.dump());
    const std::filesystem::path png = LookArtefact("round_wind");
    const RunResult r = PlayLevelFile(levelFile.string(), save.path(), png, 8);
    if (Headless(r)) GTEST_SKIP() << "no GL context on this machine: " << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("WindEffectedParticles unable"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("WindSettings: no settings"), std::string::npos) << r.output;
    const presentation_test::Png picture = presentation_test::ReadPng(png.string());
    ASSERT_GT(picture.width, 0);
    // Blown dust: pale sandy specks over the green ground.
    int dust = 0;
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        const int red = picture.rgba[i], green = picture.rgba[i + 1], blue = picture.rgba[i + 2];
        if (red > 170 && green > 160 && blue > 120 && red >= blue + 15) ++dust;
    }
    std::printf("dust pixels: %d\n", dust);
    EXPECT_GT(dust, 400) << "the wind blows dust across the level";
}

}  // namespace
