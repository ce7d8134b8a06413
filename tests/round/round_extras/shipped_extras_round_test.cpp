// A headless round of a shipped level with extras (mons_3: tokens on its tracks, trains with stars,
// night lamps): trains take tokens and bring stars home, and the summary line says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "engine/object/world.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/night/enable_game_objects_at_nighttime.h"
#include "round/night/round_time_of_day.h"
#include "round/pickups/token_spawn_point.h"
#include "support/engine_fixture.h"

namespace {

// Plays the level on real data: the shipped folders are copied into the fixture's data folder
// before the test body runs, so a change to that data can change the outcome here.
class ShippedExtrasRoundTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The launch configuration is static and would outlive a test, so it is cleared both here
        // and in TearDown.
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        // overwrite_existing matters: without it std::filesystem::copy reports an error on a file
        // that is already there.
        for (const char* folder : {"trains", "round", "settings", "level_worlds"})
            std::filesystem::copy(
                std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data" / folder, data().path() / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }
};

TEST_F(ShippedExtrasRoundTest, MonsThreeAtNightCollectsTokensAndStars) {
    engine::Random::InitState(1);
    std::string line;
    sy::HeadlessRound::Build("round/level_data/mons_3", [&](const std::string& l) { line = l; });
    eng().Frame(1.0 / 60);
    eng().Frame(1.0 / 60);
    EXPECT_EQ(engine::World::Current()->FindObjectsOfType<sy::TokenSpawnPoint>().size(), 3u);
    EXPECT_NE(engine::FindObjectOfType<sy::EnableGameObjectsAtNighttime>(), nullptr);
    EXPECT_TRUE(sy::RoundTimeOfDay::IsNight()) << "the level plays at night";
    // At most 400 * 60 = 24000 frames of 1/60 s, or 400 simulated seconds; the loop ends early
    // once the callback has filled the line.
    for (int i = 0; i < 400 * 60 && line.empty(); ++i)
        eng().Frame(1.0 / 60);
    // An assertion rather than an expectation, because parsing an empty string would throw.
    ASSERT_FALSE(line.empty()) << "the round never finished";
    const nlohmann::json j = nlohmann::json::parse(line);
    std::printf("mons_3: %s\n", line.c_str());
    EXPECT_GT(j["pickupsCollected"].get<int>(), 0) << line;
    EXPECT_GT(j["stars"]["placed"].get<int>(), 0) << line;
    EXPECT_GT(j["stars"]["collected"].get<int>(), 0) << line;
}

}  // namespace
