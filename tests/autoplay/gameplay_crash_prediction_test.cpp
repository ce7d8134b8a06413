// The gameplay decision maker's crash prediction in a real round: two trains entering Bruges's Belfry from
// its two ends run at each other. The train it names is the one it will click to stop, so a train already
// stopped is never named: the click would start it again, into the crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "autoplay/auto_play_decision_maker_gameplay.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "support/engine_fixture.h"
#include "track/track.h"
#include "trains/components/driving/train_engine.h"
#include "trains/train.h"
#include "trains/train_definition.h"

namespace {

// Builds a headless round from a small level written into the test's own data folder, with no
// trains spawned by the level data, then puts two trains on one track by hand. The fixture
// prepares data and static state, the test steps the engine at a fixed 1/60 s, and the decision
// maker is asked directly for its answer, with no controller involved. The round must have reached
// its Game state before a train enters, because the helpers use the live level controller and its
// tracks.
constexpr double PREDICTION_FRAME = 1.0 / 60.0;

constexpr const char* TWO_TRAINS_LEVEL = R"({
  "type": "LevelData",
  "worldPrefabRef": "level_worlds/bruges_1",
  "spawnData": "round/spawn/prediction_none",
  "defaultTrains": [{"trainType": "trains/basic"}],
  "dayLengthOverride": 60
})";
// Both train counts are zero, so the two trains the test enters are the ones the prediction has to
// weigh.
constexpr const char* PREDICTION_NO_SPAWNS = R"({
  "type": "SpawnData",
  "startingNumTrains": 0,
  "finalNumTrains": 0,
  "levelTimeToCutoffSpawning": 0
})";

class GameplayCrashPredictionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The launch configuration is static and would outlast a test, so it is cleared both here
        // and in TearDown.
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        namespace fs = std::filesystem;
        for (const char* folder : {"trains", "settings", "round"})
            fs::copy(fs::path(SWITCHYARD_SOURCE_DIR) / "data" / folder, data().path() / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(data().path() / "level_worlds");
        for (const char* file : {"bruges_1.json", "bruges_1.graph.json"})
            fs::copy_file(fs::path(SWITCHYARD_SOURCE_DIR) / "data/level_worlds" / file,
                          data().path() / "level_worlds" / file, fs::copy_options::overwrite_existing);
        // The level names its data by path without the extension: "round/spawn/prediction_none" is
        // the second file written here.
        data().Write("round/level_data/prediction.json", TWO_TRAINS_LEVEL);
        data().Write("round/spawn/prediction_none.json", PREDICTION_NO_SPAWNS);
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    // Searches by object name and gives null when no track matches; the test asserts on this
    // before Enter, which passes the result on unchecked.
    sy::Track* Belfry() {
        for (sy::Track* t : sy::LevelController::instance()->tracks())
            if (t->gameObject().name == "Belfry") return t;
        return nullptr;
    }
    sy::Train& Enter(sy::Heading heading) {
        auto def = engine::Resources::Load<sy::TrainDefinition>("trains/basic");
        sy::LevelController& level = *sy::LevelController::instance();
        sy::Train& train = sy::Train::BuildTrain(def, sy::Destination("2"), level.trainContainer());
        train.Initialise(Belfry(), heading, nullptr, 1.0f);
        level.TakeTrain(train);
        return train;
    }
};

TEST_F(GameplayCrashPredictionTest, AStoppedTrainIsNeverTheOneNamedForTheCrashTheOtherOneIs) {
    sy::HeadlessRound::Build("round/level_data/prediction", [](const std::string&) {});
    // At most 600 frames, ten game seconds, for the round to reach play.
    for (int i = 0;
         i < 600 && !sy::GameStateManager::instance()->IsTopState(sy::GameStateManager::GameState::Game); ++i)
        eng().Frame(PREDICTION_FRAME);
    ASSERT_NE(Belfry(), nullptr);
    sy::Train& first = Enter(sy::Heading::Right);
    sy::Train& second = Enter(sy::Heading::Left);
    // Frames may destroy a train, which would leave the plain references dangling, so liveness is
    // checked through these.
    const engine::Ref<sy::Train> a(first);
    const engine::Ref<sy::Train> b(second);
    auto& maker = engine::GameObject::Create("Maker").AddComponent<sy::AutoPlayDecisionMakerGameplay>();

    // Both running: the first of the pair is named once they close in.
    sy::Train* named = nullptr;
    // Waits up to 1800 frames, 30 game seconds, and asks only once both trains have begun
    // entering.
    for (int i = 0; i < 60 * 30 && !named && a.IsAlive() && b.IsAlive(); ++i) {
        eng().Frame(PREDICTION_FRAME);
        if (a->HasBegunEntering() && b->HasBegunEntering()) named = maker.GetTrainCausingCrash();
    }
    ASSERT_NE(named, nullptr) << "the two trains never came close";
    ASSERT_TRUE(a.IsAlive() && b.IsAlive());

    // Stopped, that train stays where it stands: the one still running is named instead.
    sy::Train& stopped = *named;
    ASSERT_NE(stopped.engine(), nullptr);
    stopped.engine()->StopEngine();
    ASSERT_TRUE(stopped.Stopped());
    const engine::Ref<sy::Train> held(stopped);
    sy::Train* now = nullptr;
    // Asks before stepping, so the answer is checked in the same frame it was given and the named
    // train has had no chance to be destroyed.
    for (int i = 0; i < 60 * 10 && !now && a.IsAlive() && b.IsAlive(); ++i) {
        now = maker.GetTrainCausingCrash();
        if (!now) eng().Frame(PREDICTION_FRAME);
    }
    ASSERT_NE(now, nullptr) << "the running train never came close";
    ASSERT_TRUE(held.IsAlive());
    EXPECT_NE(now, held.Get());
    EXPECT_FALSE(now->Stopped());
    // Both stopped: nothing is named.
    now->engine()->StopEngine();
    // No frame has run since the last answer, so only the second stop can account for the change
    // to null.
    EXPECT_EQ(maker.GetTrainCausingCrash(), nullptr);
}

}  // namespace
