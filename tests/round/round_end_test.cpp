// A round always ends once its time is up: a train dragged onto a Bruges track that runs the other way
// stands at that track's far end (where trains only come in) and must not keep the round open for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "round/input/input_manager.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "support/engine_fixture.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "trains/crash/train_collision.h"
#include "trains/train.h"
#include "trains/train_definition.h"

namespace {

constexpr double END_FRAME = 1.0 / 60.0;
using GameState = sy::GameStateManager::GameState;

// Bruges's first level with nothing spawned by the round itself, and a short day.
constexpr const char* STUCK_LEVEL = R"({
  "type": "LevelData",
  "worldPrefabRef": "level_worlds/bruges_1",
  "spawnData": "round/spawn/stuck_none",
  "defaultTrains": [{"trainType": "trains/basic"}],
  "dayLengthOverride": 20
})";
constexpr const char* END_NO_SPAWNS = R"({
  "type": "SpawnData",
  "startingNumTrains": 0,
  "finalNumTrains": 0,
  "levelTimeToCutoffSpawning": 0
})";

class RoundEndTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        for (const char* folder : {"trains", "settings", "round"}) {
            std::filesystem::copy(
                std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data" / folder, data().path() / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        std::filesystem::create_directories(data().path() / "level_worlds");
        for (const char* file : {"bruges_1.json", "bruges_1.graph.json"})
            std::filesystem::copy_file(
                std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data/level_worlds" / file,
                data().path() / "level_worlds" / file, std::filesystem::copy_options::overwrite_existing);
        data().Write("round/level_data/stuck.json", STUCK_LEVEL);
        data().Write("round/spawn/stuck_none.json", END_NO_SPAWNS);
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        engine::Input::Reset();
        EngineTest::TearDown();
    }

    sy::Track& TrackNamed(const std::string& name) {
        for (sy::Track* t : sy::LevelController::instance()->tracks())
            if (t->gameObject().name == name) return *t;
        ADD_FAILURE() << "no track " << name;
        return *sy::LevelController::instance()->tracks().front();
    }
    static engine::Vector2 Screen(const engine::Vector3& world) {
        const engine::Vector3 s = sy::InputManager::instance()->inputCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Finger(engine::TouchPhase phase, const engine::Vector3& world) {
        engine::Input::QueueFinger(0, phase, Screen(world));
        eng().Frame(END_FRAME);
    }

    /// Starts the round and drags a train entering Belfry (it runs left to right), bound for Burg's exit,
    /// down onto Burg (it runs right to left) ahead of it: the connection lands heading right, towards
    /// Burg's entrance, where the train comes to stand.
    sy::Train* StrandATrainOnBurg(engine::LogCapture& log) {
        sy::HeadlessRound::Build("round/level_data/stuck", [this](const std::string& l) { summary = l; });
        for (int i = 0; i < 600 && !sy::GameStateManager::instance()->IsTopState(GameState::Game); ++i)
            eng().Frame(END_FRAME);
        EXPECT_TRUE(sy::GameStateManager::instance()->IsTopState(GameState::Game));
        if (!sy::GameStateManager::instance()->IsTopState(GameState::Game)) return nullptr;

        auto def = engine::Resources::Load<sy::TrainDefinition>("trains/basic");
        sy::LevelController& level = *sy::LevelController::instance();
        sy::Train& train = sy::Train::BuildTrain(def, sy::Destination("2"), level.trainContainer());
        train.Initialise(&TrackNamed("Belfry"), sy::Heading::Right, nullptr, 1.0f);
        level.TakeTrain(train);
        for (int i = 0; i < 600 && !train.HasBegunEntering(); ++i)
            eng().Frame(END_FRAME);
        eng().RunFrames(30);

        engine::Vector3 onto = train.GetPosition();
        onto.x += 160.0f;
        onto = sy::TrackUtils::FindClosestPoint(TrackNamed("Burg"), onto);
        Drag(train.GetPosition(), onto);
        EXPECT_EQ(train.exitingTrack(), &TrackNamed("Burg"));
        if (train.exitingTrack() != &TrackNamed("Burg")) return nullptr;
        // The drag's anchor heads for an end that lets no train out: no colour is looked up for its missing
        // destination.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not get material"), 0);
        return &train;
    }
    void Drag(const engine::Vector3& from, const engine::Vector3& onto) {
        Finger(engine::TouchPhase::Began, from);
        for (int i = 1; i <= 12; ++i)
            Finger(engine::TouchPhase::Moved, from + (onto - from) * (i / 12.0f));
        Finger(engine::TouchPhase::Ended, onto);
    }

    std::string summary;
};

TEST_F(RoundEndTest, ATrainStuckOnATrackRunningTheOtherWayDoesNotKeepTheRoundOpen) {
    engine::LogCapture log;
    ASSERT_NE(StrandATrainOnBurg(log), nullptr);

    // Well past the day's end (20 s) and the stop times of a train at a track's end.
    for (int i = 0; i < 60 * 120 && summary.empty(); ++i)
        eng().Frame(END_FRAME);
    ASSERT_FALSE(summary.empty()) << "the round never ended";
    const nlohmann::json line = nlohmann::json::parse(summary);
    EXPECT_EQ(line["endReason"], "TIME_UP") << summary;
    EXPECT_EQ(line["trainsSpawned"], 1) << summary;
    EXPECT_EQ(line["trainsExited"], 0) << summary;
    EXPECT_EQ(line["trainsCleared"], 1) << summary;
    EXPECT_EQ(line["trainsCrashed"], 0) << summary;
}

// With crash prevention on (as an earlier crash leaves it), trains coming in on Burg run through the one
// standing at its entrance without a crash, leave by Burg's exit, the standing one is cleared once the day
// is over, and the round ends.
TEST_F(RoundEndTest, TrainsRunningThroughAStuckOneWithCrashesPreventedDoNotKeepTheRoundOpen) {
    engine::LogCapture log;
    sy::Train* stuck = StrandATrainOnBurg(log);
    ASSERT_NE(stuck, nullptr);
    auto preventCrashes = [](sy::Train& t) {
        if (auto* collision = t.GetTrainComponent<sy::TrainCollision>())
            collision->SetTrainPreventCrashes(true);
    };
    preventCrashes(*stuck);
    auto def = engine::Resources::Load<sy::TrainDefinition>("trains/basic");
    sy::LevelController& level = *sy::LevelController::instance();
    for (int n = 0; n < 2; ++n) {
        sy::Train& train = sy::Train::BuildTrain(def, sy::Destination("2"), level.trainContainer());
        train.Initialise(&TrackNamed("Burg"), sy::Heading::Left, nullptr, 1.0f);
        preventCrashes(train);
        level.TakeTrain(train);
        eng().RunFrames(240);
    }
    for (int i = 0; i < 60 * 120 && summary.empty(); ++i)
        eng().Frame(END_FRAME);
    ASSERT_FALSE(summary.empty()) << "the round never ended";
    const nlohmann::json line = nlohmann::json::parse(summary);
    EXPECT_EQ(line["endReason"], "TIME_UP") << summary;
    EXPECT_EQ(line["trainsSpawned"], 3) << summary;
    EXPECT_EQ(line["trainsExited"], 2) << summary;
    EXPECT_EQ(line["trainsCleared"], 1) << summary;
    EXPECT_EQ(line["trainsCrashed"], 0) << summary;
}

// A player (or the automated player) who keeps pressing the standing train without ever getting it moving
// holds the count while each press lasts, not for ever: the round still ends.
TEST_F(RoundEndTest, PressesThatNeverGetAStuckTrainMovingDoNotKeepTheRoundOpen) {
    engine::LogCapture log;
    sy::Train* train = StrandATrainOnBurg(log);
    ASSERT_NE(train, nullptr);
    const engine::Ref<sy::Train> stuck(*train);
    // A finger on the train for three quarters of every second.
    for (int i = 0; i < 60 * 120 && summary.empty(); ++i) {
        if (!stuck.IsAlive()) {
            eng().Frame(END_FRAME);
            continue;
        }
        const engine::Vector3 at = stuck->GetPosition();
        const int inSecond = i % 60;
        if (inSecond < 45)
            Finger(inSecond == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Stationary, at);
        else if (inSecond == 45)
            Finger(engine::TouchPhase::Ended, at);
        else
            eng().Frame(END_FRAME);
    }
    ASSERT_FALSE(summary.empty()) << "the round never ended";
    const nlohmann::json line = nlohmann::json::parse(summary);
    EXPECT_EQ(line["endReason"], "TIME_UP") << summary;
    EXPECT_EQ(line["trainsCleared"], 1) << summary;
}

}  // namespace
