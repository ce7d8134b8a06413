/*
 * Builds a complete round in a temporary engine world and gives tests the means to place trains
 * and token points and to step time frame by frame. SetUp copies the shipped data into the test's
 * data folder and prepares a level on the two-track world, which a test may still change.
 * StartRound then passes that level through the static launch configuration, assembles the round
 * and steps frames until the game state is Game. The context, the tracks and the timer can be used
 * only after that. TearDown clears the static configuration, which would otherwise outlast the
 * test.
 */
#pragma once
// An assembled round on two straight tracks ("Upper" 1 ↔ 2 at z 100, "Lower" 3 ↔ 1 at z 0) with a long
// day, the shipped trains and round data, and no paced spawning: the tests place their own trains.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/level/game_timer.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/level/level_launch_config.h"
#include "round/pickups/token_spawn_point.h"
#include "round/scoring/level_stats.h"
#include "round/sounds/round_effect_sounds.h"
#include "round/states/game_state_manager.h"
#include "support/engine_fixture.h"
#include "track/track.h"
#include "trains/train.h"
#include "trains/train_definition.h"

namespace extras_testing {

using GameState = sy::GameStateManager::GameState;
// One step of the simulated clock, in seconds. RunFor and RunUntil turn their durations into whole
// numbers of these.
inline constexpr double FRAME = 1.0 / 60.0;

// Supplies the day's length and the level to the launch configuration. A 600 s day outlasts the
// runs of up to 60 s that the tests make, and the 900 s maximum leaves 300 s for extra time.
class LongDayCity : public sy::LaunchCity {
  public:
    explicit LongDayCity(std::shared_ptr<const sy::LevelData> level) : level_(std::move(level)) {}
    std::string name() const override { return "Extraton"; }
    float daylength(const sy::RoundWorldMap*) const override { return 600.0f; }
    float maximumDayLength() const override { return 900.0f; }
    std::shared_ptr<const sy::LevelData> activeLevelData() const override { return level_; }

  private:
    std::shared_ptr<const sy::LevelData> level_;
};

class ExtrasRoundTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the engine's random draws repeat from run to run.
        engine::Random::InitState(1);
        // The tests work on a copy, so files they write or replace do not touch the source tree.
        for (const char* folder : {"trains", "round", "settings"})
            std::filesystem::copy(
                std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data" / folder, data().path() / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/tests/round/fixtures/two_tracks.json");
        std::stringstream world;
        world << in.rdbuf();
        data().Write("level_worlds/two_tracks.json", world.str());
        // Zero trains at both the start and the end of the day keep paced spawning out, so the
        // trains on the tracks are those a test spawns.
        data().Write("level_worlds/no_spawns.json",
                     R"({"type": "SpawnData", "startingNumTrains": 0, "finalNumTrains": 0})");
        level = std::make_shared<sy::LevelData>();
        level->name = "two_tracks";
        level->worldPrefabRef = "level_worlds/two_tracks";
        level->spawnData = "level_worlds/no_spawns";
        sy::LevelData::TrainSpawning spawning;
        spawning.trainType = "trains/basic";
        level->defaultTrains.push_back(spawning);
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }

    /// Builds the round for `level` and plays it into Game.
    void StartRound() {
        // Whatever a test wants changed in `level`, and the `effectSounds` pointer, must be set
        // before this runs.
        sy::LevelLaunchConfig config;
        config.SetLocation(std::make_shared<LongDayCity>(level));
        config.AssignCargo(sy::cargo::Make("Coal"));
        // Build takes no arguments, so the configuration has to be in place before the call.
        sy::LevelController::SetStaticLaunchConfiguration(config);
        engine::GameObject& built = sy::RoundAssembly::Build();
        context = &sy::RoundContext::On(built);
        round = context;
        if (effectSounds) context->SetEffectSounds(effectSounds);
        // The round needs some frames to pass through its opening states. The loop stops as soon
        // as Game is reached and gives up after ten frames.
        for (int i = 0; i < 10 && sy::GameStateManager::StaticGetGameState() != GameState::Game; ++i)
            eng().Frame(FRAME);
        ASSERT_EQ(sy::GameStateManager::StaticGetGameState(), GameState::Game);
    }

    /// The round's scoreboard.
    sy::LevelStats& Stats() { return *round->levelStats(); }

    sy::Track& TrackNamed(const std::string& name) {
        for (sy::Track* t : sy::LevelController::instance()->tracks())
            if (t->gameObject().name == name) return *t;
        // An unknown name is recorded as a failure, but the test keeps running. The first track is
        // returned because a reference has to refer to something, which relies on the round having
        // at least one track.
        ADD_FAILURE() << "no track " << name;
        return *sy::LevelController::instance()->tracks().front();
    }

    sy::Train& Spawn(const std::string& type, const std::string& track, sy::Heading heading,
                     const char* destination) {
        // A train is built from its definition, put on its track with a heading, and only then
        // handed to the level controller, which takes it into the round.
        sy::Train& t = sy::Train::BuildTrain(engine::Resources::Load<sy::TrainDefinition>(type),
                                             sy::Destination(destination));
        t.Initialise(&TrackNamed(track), heading, nullptr, 1.0f);
        sy::LevelController::instance()->TakeTrain(t);
        return t;
    }

    /// A token spawn point at `position`, in the provider's bag after the next frame.
    sy::TokenSpawnPoint& SpawnPoint(const engine::Vector3& position) {
        engine::GameObject& go = engine::GameObject::Create("Point");
        // The layer is set before the component is added, so the point is already on it when the
        // component starts.
        go.layer = sy::TokenSpawnPoint::ENVIRONMENT_COLLISION_LAYER;
        go.transform().SetPosition(position);
        auto& point = go.AddComponent<sy::TokenSpawnPoint>();
        eng().Frame(FRAME);
        return point;
    }

    static float RoundTime() { return sy::GameTimer::instance()->time(); }

    /// Frames until `done` or `seconds` have passed; returns whether it held.
    template <typename F>
    bool RunUntil(F done, double seconds) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame.
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            if (done()) return true;
            eng().Frame(FRAME);
        }
        return done();
    }
    void RunFor(double seconds) {
        // Adding a half rounds to the nearest frame: 0.3 s gives 18 frames even if the division
        // lands just below 18.
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i)
            eng().Frame(FRAME);
    }

    std::shared_ptr<sy::LevelData> level;
    /// Set on the round's context when StartRound builds it.
    sy::RoundEffectSounds* effectSounds = nullptr;
    /// The context of the round StartRound built (both names are used by the tests).
    sy::RoundContext* context = nullptr;
    // Points to the same object as `context`, and both are null until StartRound has run.
    sy::RoundContext* round = nullptr;
};

}  // namespace extras_testing
