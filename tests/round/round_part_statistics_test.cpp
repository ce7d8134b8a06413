// Every assembled round brings its scoreboard, score, cargo and containers, each once, and a headless
// round on one short track, whose both ends lead to the same destination, scores its trains and
// shows the score and the cargo in its summary line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/container_collection_manager.h"
#include "round/cargo/game_cargo_manager.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/scoring/game_scoring_system.h"
#include "round/scoring/level_stats.h"
#include "support/engine_fixture.h"
#include "trains/trains_round.h"

namespace {

std::string ReadStatisticsFixture(const std::string& name) {
    std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/tests/round/fixtures/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

template <typename T>
int CountOf() {
    return static_cast<int>(engine::World::Current()->FindObjectsOfType<T>(true).size());
}

class RoundStatisticsPartTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        data().Write("level_worlds/one_short_track.json", ReadStatisticsFixture("one_short_track.json"));
        // The shipped trains, cargo, spawn tuning and settings, so the round plays as the game's would.
        for (const char* folder : {"trains", "round", "settings"})
            std::filesystem::copy(
                std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data" / folder, data().path() / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }
};

TEST_F(RoundStatisticsPartTest, AnAssembledRoundHasEachServiceOnce) {
    sy::LevelController::SetStaticLaunchConfiguration(sy::LevelLaunchConfig{});
    const sy::RoundContext& round = sy::RoundContext::On(sy::RoundAssembly::Build());
    eng().Frame(1.0 / 60);
    EXPECT_EQ(CountOf<sy::LevelStats>(), 1);
    EXPECT_EQ(CountOf<sy::GameScoringSystem>(), 1);
    EXPECT_EQ(CountOf<sy::GameCargoManager>(), 1);
    EXPECT_EQ(CountOf<sy::CargoDeliveryManager>(), 1);
    EXPECT_EQ(CountOf<sy::ContainerCollectionManager>(), 1);
    EXPECT_EQ(CountOf<sy::CargoSpawnPool>(), 1);
    EXPECT_NE(round.levelStats(), nullptr);
    EXPECT_NE(sy::GameScoringSystem::instance(), nullptr);
}

TEST_F(RoundStatisticsPartTest, TheTrainsTheScenesObjectsJoinedBeforeTheRoundWasBuiltAreTheRounds) {
    // A Game scene's objects wake before the round is assembled and join the scene's trains then.
    engine::Scene& scene = eng().scenes().GetActiveScene();
    sy::TrainsRound& joinedEarly = sy::TrainsRound::InScene(scene);
    sy::LevelController::SetStaticLaunchConfiguration(sy::LevelLaunchConfig{});
    sy::RoundAssembly::Build();
    eng().Frame(1.0 / 60);
    sy::RoundContext* round = sy::RoundContext::InScene(scene);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(&round->trains(), &joinedEarly);
    EXPECT_EQ(CountOf<sy::TrainsRound>(), 1);
}

TEST_F(RoundStatisticsPartTest, TrainsThatExitRightScoreAndTheLineShowsTheScoreAndTheCargo) {
    std::string line;
    const sy::RoundContext& round = sy::RoundContext::On(
        sy::HeadlessRound::Build("level_worlds/one_short_track", [&](const std::string& l) {
            line = l;
        }).gameObject());
    eng().RunSeconds(65.0);
    ASSERT_FALSE(line.empty());
    const nlohmann::json j = nlohmann::json::parse(line);
    ASSERT_GT(j["trainsExited"].get<int>(), 0) << line;
    EXPECT_GT(j["score"].get<int>(), 0) << line;
    ASSERT_NE(round.levelStats(), nullptr);
    EXPECT_EQ(j["score"].get<int>(), round.levelStats()->scoreInRound);
    ASSERT_EQ(j["cargo"].size(), 1u) << line;
    const nlohmann::json& kind = j["cargo"].begin().value();
    EXPECT_GT(kind["spawned"].get<int>(), 0);
    EXPECT_GT(kind["delivered"].get<int>(), 0);
    int delivered = 0;
    for (const auto& [destination, units] : j["deliveries"].items())
        delivered += units.get<int>();
    EXPECT_EQ(delivered, kind["delivered"].get<int>()) << line;
    // The new keys come after the score, before the post-game states.
    EXPECT_LT(line.find("\"score\""), line.find("\"deliveries\""));
    EXPECT_LT(line.find("\"cargo\""), line.find("\"postGame\""));
}

}  // namespace
