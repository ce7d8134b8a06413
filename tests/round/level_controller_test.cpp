// The level controller building its round from a launch configuration, the relay that moves trains only
// in the moving states, and a whole round played headless from a small level file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/level/round_weather_set.h"
#include "round/level/world_container.h"
#include "round/spawning/game_pace.h"
#include "round/states/trains_moving_state.h"
#include "round_test_support.h"
#include "support/played_round.h"
#include "track/track.h"
#include "trains/carriage/destination_carriage_prefab_sets.h"
#include "trains/data/component_layout_data.h"
#include "trains/train_definition.h"
#include "trains/trains_moving_events.h"

namespace {

using round_test::GameState;

// Reads a fixture from the source tree whole, through the stream buffer. A file that cannot be
// opened gives an empty string and no failure here, so a wrong name shows up only in the test that
// goes on to use the text.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/tests/round/fixtures/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Weather objects by a switch the test turns: set 0 ("Drizzle", two of them) or set 1 ("Stars").
class SwitchedWeather : public sy::RoundWeatherSet {
  public:
    // Changed by the test between frames: 0 gives two objects, a positive value one, and a
    // negative value no set at all.
    int holding = 0;
    void Read(const engine::FieldReader&) override {}
    int ActiveSetIndex(const sy::LevelData*) const override { return holding; }
    std::optional<std::vector<engine::GameObject*>> TryCreatePrefabs(engine::Transform& parent,
                                                                     const sy::LevelData*) const override {
        // A negative switch answers with nullopt, which says that no set holds, rather than with
        // an empty list from a set that does.
        if (holding < 0) return std::nullopt;
        std::vector<engine::GameObject*> made;
        // The two sets differ in both count and name, so a test can tell a real change of set from
        // the same objects being kept. With holding 0 the loop runs twice and makes "Drizzle"
        // twice; with 1 it runs once and makes "Stars".
        for (int i = 0; i < (holding == 0 ? 2 : 1); ++i)
            made.push_back(&engine::GameObject::Create(holding == 0 ? "Drizzle" : "Stars", &parent));
        return made;
    }
};

// A launch city around one given level, with a day of 10 whatever the map. It has no weather until
// a test assigns some, so the other tests run with a null weather set.
class TestCity : public sy::LaunchCity {
  public:
    explicit TestCity(std::shared_ptr<const sy::LevelData> level) : level_(std::move(level)) {}
    std::shared_ptr<const sy::RoundWeatherSet> weatherPrefabSet() const override { return weather; }
    // Public and of the concrete type, so a test can turn the switch after the city has been
    // handed to the configuration as a pointer to const.
    std::shared_ptr<SwitchedWeather> weather;
    std::string name() const override { return "Testville"; }
    float daylength(const sy::RoundWorldMap*) const override { return 10.0f; }
    float maximumDayLength() const override { return 10.0f; }
    std::shared_ptr<const sy::LevelData> activeLevelData() const override { return level_; }

  private:
    std::shared_ptr<const sy::LevelData> level_;
};

class LevelControllerTest : public round_test::RoundTest {
  protected:
    // The static launch configuration outlives a single test, so it is cleared here as well as in
    // TearDown. The base set-up comes first because data() belongs to it, and the world file must
    // be written before a controller looks up "level_worlds/two_tracks".
    void SetUp() override {
        RoundTest::SetUp();
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        data().Write("level_worlds/two_tracks.json", ReadFixture("two_tracks.json"));
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        RoundTest::TearDown();
    }
    // Makes a new level on each call, so a test may alter its configuration without touching
    // another's. With `withCity` false the level is set directly and no city is given, which is
    // the case the controller refuses.
    static sy::LevelLaunchConfig Config(bool withCity = true) {
        auto level = std::make_shared<sy::LevelData>();
        level->name = "two_tracks";
        level->worldPrefabRef = "level_worlds/two_tracks";
        sy::LevelLaunchConfig config;
        if (withCity)
            config.SetLocation(std::make_shared<TestCity>(level));
        else
            config.OverrideLevelData(level);
        // Cargo is assigned so that the controller has no reason to fall back to the default one;
        // the test of that fallback resets it again.
        config.AssignCargo(sy::cargo::Make("Coal"));
        return config;
    }
    // The controller initialises while the component is being added to the active object: the test
    // without a city reads the logged error straight after this call. The static configuration
    // therefore has to be set before calling it.
    sy::LevelController& MakeController() {
        return engine::GameObject::Create("LevelController").AddComponent<sy::LevelController>();
    }
};

// Covers the start from a static configuration: tracks in file order, the trains container under
// the world container, and the round context leading back to the controller.
TEST_F(LevelControllerTest, BuildsTheWorldAndTrainsContainerFromTheStaticConfiguration) {
    sy::LevelController::SetStaticLaunchConfiguration(Config());
    sy::LevelController& lc = MakeController();
    // The context is placed on the controller's own object before the round begins; the lookup
    // from the controller further down has to find this same one.
    sy::RoundContext::On(lc.gameObject()).SetLevelController(lc);
    Begin();
    ASSERT_TRUE(lc.IsInitialised());
    ASSERT_EQ(lc.tracks().size(), 2u);
    EXPECT_EQ(lc.tracks()[0]->gameObject().name, "Upper");
    ASSERT_NE(lc.trainContainer(), nullptr);
    EXPECT_EQ(lc.trainContainer()->gameObject().name, "Trains");
    EXPECT_EQ(lc.trainContainer()->parent(), &sy::WorldContainer::instance()->transform());
    ASSERT_NE(sy::RoundContext::Of(lc), nullptr);
    EXPECT_EQ(sy::RoundContext::Of(lc)->level(), &lc);
    EXPECT_EQ(lc.trainCount(), 0);
    // With no trains the answer is true, so "all exited" alone does not show that a train ever
    // ran.
    EXPECT_TRUE(lc.CheckIfAllTrainsExited());
    EXPECT_NE(engine::World::Current()->Find("ScenePrefabs"), nullptr);
}

TEST_F(LevelControllerTest, TheCitysWeatherObjectsAreMadeAgainWhenAnotherSetHolds) {
    sy::LevelLaunchConfig config = Config();
    // The configuration hands its city out as const. Casting the constness away is valid because
    // Config() created the object non-const, and the assertion below catches a city of another
    // type.
    auto city =
        std::const_pointer_cast<TestCity>(std::dynamic_pointer_cast<const TestCity>(config.CityLocation()));
    ASSERT_NE(city, nullptr);
    // Set before the controller is made, so the first set is already there when the round begins.
    // The configuration shares this city by pointer, so later changes to `holding` reach the
    // controller.
    city->weather = std::make_shared<SwitchedWeather>();
    sy::LevelController::SetStaticLaunchConfiguration(config);
    sy::LevelController& lc = MakeController();
    Begin();
    engine::GameObject* container = engine::World::Current()->Find(sy::LevelController::WEATHER_OBJECT_NAME);
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(lc.createdWeatherPrefabs().size(), 2u);
    for (engine::GameObject* go : lc.createdWeatherPrefabs()) {
        EXPECT_EQ(go->name, "Drizzle");
        EXPECT_EQ(go->transform().parent(), &container->transform());
    }
    // Objects added again on each frame would push the child count past 2.
    eng().RunFrames(3);
    EXPECT_EQ(container->transform().childCount(), 2) << "nothing is made again while the same set holds";
    // One frame is enough for the change to be noticed. Both the controller's list and the
    // container's children are checked, since old objects could be dropped from the list and still
    // be left in the scene.
    city->weather->holding = 1;  // night falls
    eng().RunFrames(1);
    ASSERT_EQ(lc.createdWeatherPrefabs().size(), 1u);
    EXPECT_EQ(lc.createdWeatherPrefabs()[0]->name, "Stars");
    EXPECT_EQ(container->transform().childCount(), 1) << "the old objects are gone";
    // No set holds now, so TryCreatePrefabs gives nullopt and the list must end up empty instead
    // of keeping "Stars".
    city->weather->holding = -1;
    eng().RunFrames(1);
    EXPECT_TRUE(lc.createdWeatherPrefabs().empty());
    // The weather container goes together with the world container.
    lc.DestroyWorldContainer();
    EXPECT_EQ(engine::World::Current()->Find(sy::LevelController::WEATHER_OBJECT_NAME), nullptr);
}

TEST_F(LevelControllerTest, WithoutAStaticConfigurationPlaysItsOwnAndGivesItTheDefaultCargo) {
    engine::LogCapture log;
    engine::GameObject& go = engine::GameObject::Create("LevelController");
    // The object stays inactive while the component is added, which holds initialisation back
    // until `activeLaunchConfig` is filled in. On an active object the controller would start with
    // no configuration to play.
    go.SetActive(false);
    sy::LevelController& lc = go.AddComponent<sy::LevelController>();
    sy::LevelLaunchConfig own = Config();
    own.deliveringCargo.reset();
    lc.activeLaunchConfig = own;
    go.SetActive(true);
    // The message is matched letter for letter, so rewording it in the controller breaks this
    // test. It already shows the default cargo in the configuration it prints.
    EXPECT_TRUE(
        log.Contains("LaunchConfig was not assigned any cargo: [City:Testville, LeveData:two_tracks, "
                     "Cargo:Default]"));
    // The controller's own configuration has become the static one, so code that reads only the
    // static one sees the same city.
    ASSERT_TRUE(sy::LevelController::HasStaticLaunchConfiguration());
    EXPECT_EQ(sy::LevelController::StaticLaunchConfiguration().CityLocation()->name(), "Testville");
    EXPECT_TRUE(lc.IsInitialised());
}

TEST_F(LevelControllerTest, TheLoadingSceneEnsuresTheLevelsCarriagesBeforeTheRoundIsBuilt) {
    // Switches from the test's own data folder to the shipped data, because the level, its train
    // and the carriage sets are real assets here.
    engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
    auto level = engine::Resources::Load<sy::LevelData>("round/level_data/mons_1");
    ASSERT_NE(level, nullptr);
    sy::LevelLaunchConfig config;
    config.SetLocation(std::make_shared<TestCity>(level));
    sy::LevelController::SetStaticLaunchConfiguration(config);
    auto train = engine::Resources::Load<sy::TrainDefinition>(level->defaultTrains.at(0).trainType);
    ASSERT_NE(train, nullptr);
    auto layout = train->GetTrainComponent<sy::ComponentLayoutData>();
    ASSERT_NE(layout, nullptr);
    std::vector<sy::DestinationCarriagePrefabSets*> sets;
    for (const auto& rule : layout->carriageRules) {
        if (auto* set = dynamic_cast<sy::DestinationCarriagePrefabSets*>(rule.carriageSet)) {
            // Emptied first, so that a carriage counted at the end can only have come from the
            // call under test and not from an earlier load. Rules with another kind of carriage
            // set are skipped by the cast.
            set->activeCarriages.clear();
            sets.push_back(set);
        }
    }
    ASSERT_FALSE(sets.empty());

    // No controller exists in this test: the call has to work from the static configuration alone,
    // as it does while the round is still loading.
    sy::LevelController::EnsureLevelResourcesAreLoaded();
    int loaded = 0;
    for (const auto* set : sets) {
        // Each comparison adds 0 or 1, so `loaded` counts the carriages that resolved to an
        // object; entries without one do not help the test pass.
        for (const auto& pair : set->activeCarriages)
            loaded += pair.carriage.Get() != nullptr;
    }
    EXPECT_GT(loaded, 0);
}

// The level data is present here and only the city is absent, which is enough to stop
// initialisation and leave the track list empty.
TEST_F(LevelControllerTest, MissingCityBuildsNothing) {
    engine::LogCapture log;
    sy::LevelController::SetStaticLaunchConfiguration(Config(false));
    sy::LevelController& lc = MakeController();
    EXPECT_TRUE(log.Contains("Missing level data or city location in LevelController initialization!"));
    EXPECT_FALSE(lc.IsInitialised());
    EXPECT_TRUE(lc.tracks().empty());
}

TEST_F(LevelControllerTest, RunsPreGameIntoGameAndEndsIntoTheCargoCount) {
    sy::LevelController::SetStaticLaunchConfiguration(Config());
    sy::LevelController& lc = MakeController();
    std::vector<sy::EndGameReason> ended;
    auto sub = lc.OnLevelEnded.Subscribe([&](sy::EndGameReason r) { ended.push_back(r); });
    Begin();
    // State changes are queued and take effect in Apply(). Begin() leaves the round in PreGame and
    // this call brings it to Game; ending the round needs another one below.
    Apply();
    EXPECT_EQ(gsm().CurrentState(), GameState::Game);
    lc.EndGameRound(sy::EndGameReason::CRASHED_TRAINS);
    Apply();
    EXPECT_EQ(gsm().CurrentState(), GameState::CargoCountScreen);
    // Comparing the whole list also proves that the event fired once only.
    EXPECT_EQ(ended, std::vector<sy::EndGameReason>{sy::EndGameReason::CRASHED_TRAINS});
}

TEST_F(LevelControllerTest, BestExitPrefersOneAheadOverOneBehind) {
    sy::LevelController::SetStaticLaunchConfiguration(Config());
    sy::LevelController& lc = MakeController();
    Begin();
    // "1" is the left gate of Upper and the right gate of Lower. Stand on Lower's right exit heading Left:
    // Upper's left exit lies ahead, Lower's right exit (distance 0) behind.
    sy::Track& upper = *lc.tracks()[0];
    sy::Track& lower = *lc.tracks()[1];
    // Standing exactly on the exit behind makes it the nearest one, so a choice by distance alone
    // would return Lower's gate and fail.
    const engine::Vector3 at = lower.GetExitPos(sy::Heading::Right);
    EXPECT_EQ(lc.GetBestExitGateForPosition(at, sy::Heading::Left, sy::Destination("1")),
              &upper.GetExitGate(sy::Heading::Left));
    // Neither track has a gate to "7", and the result is null rather than some nearest gate.
    EXPECT_EQ(lc.GetBestExitGateForPosition(at, sy::Heading::Left, sy::Destination("7")), nullptr);
    std::vector<sy::TrackGate*> exits;
    lc.GetPotentialExits(sy::Destination("1"), exits);
    // The order matters in this comparison: gates are expected in track order, Upper before Lower.
    EXPECT_EQ(exits, (std::vector<sy::TrackGate*>{&upper.GetExitGate(sy::Heading::Left),
                                                  &lower.GetExitGate(sy::Heading::Right)}));
}

// The trains read their time step through IGamePace, so making the controller must register a pace
// that follows GamePace, including when time is stopped.
TEST_F(LevelControllerTest, RegistersTheRoundPaceForTheTrains) {
    sy::LevelController::SetStaticLaunchConfiguration(Config());
    MakeController();
    ASSERT_NE(sy::IGamePace::Current(), nullptr);
    eng().Frame(0.1);
    EXPECT_NEAR(sy::IGamePace::DeltaTime(), sy::GamePace::deltaTime(), 1e-6);
    sy::GamePace::instance().StopTime();
    EXPECT_EQ(sy::IGamePace::DeltaTime(), 0.0f);
    // GamePace is reached through a shared instance, so the stop is undone before the test ends.
    sy::GamePace::instance().UnstopTime();
}

// Needs no engine: the handler gets the events and the two states directly. An event is due only
// when exactly one of the two states lets trains move.
TEST(TrainsMovingStateChanges, EnterAndExitOnlyAcrossTheMovingSet) {
    struct Case {
        GameState from, to;
        int entered, exited;
    };
    // Game to WaitForCrash stays inside the moving set and raises nothing, while WaitForCrash to
    // CargoCountScreen leaves it and raises one exit. Game_Tutorial moves trains and
    // Game_Tutorial_Paused does not, so the paused state counts as outside.
    const Case cases[] = {
        {GameState::PreGame, GameState::Game, 1, 0},
        {GameState::Game, GameState::WaitForCrash, 0, 0},
        {GameState::WaitForCrash, GameState::CargoCountScreen, 0, 1},
        {GameState::Game, GameState::Game_Tutorial_Paused, 0, 1},
        {GameState::Game_Tutorial_Paused, GameState::Game, 1, 0},
        {GameState::Pause, GameState::Game_Tutorial, 1, 0},
    };
    for (const Case& c : cases) {
        // Counters and events are new for each case, so nothing carries over from the row before.
        int entered = 0, exited = 0;
        sy::TrainsMovingEvents moving;
        auto a = moving.OnEnteredTrainsMovingState.Subscribe([&] { ++entered; });
        auto b = moving.OnExitedTrainsMovingState.Subscribe([&] { ++exited; });
        sy::TrainsMovingState::HandleOnGameStateChanged(moving, c.from, c.to);
        EXPECT_EQ(entered, c.entered)
            << sy::GameStateManager::Name(c.from) << "->" << sy::GameStateManager::Name(c.to);
        EXPECT_EQ(exited, c.exited) << sy::GameStateManager::Name(c.from) << "->"
                                    << sy::GameStateManager::Name(c.to);
    }
}

TEST_F(LevelControllerTest, TrainsUpdateOncePerFrameOnlyWhileAMovingStateIsOnTop) {
    sy::LevelController::SetStaticLaunchConfiguration(Config());
    MakeController();
    int updates = 0, lateUpdates = 0;
    // Subscribed before Begin(), so the zero checked in PreGame means that no update was sent, not
    // that nobody was listening.
    auto a = testing_support::PlayedRound().moving.OnTrainsUpdate.Subscribe([&] { ++updates; });
    auto b = testing_support::PlayedRound().moving.OnTrainsLateUpdate.Subscribe([&] { ++lateUpdates; });
    Begin();
    EXPECT_EQ(updates, 0);  // PreGame
    Apply();                // into Game
    eng().RunFrames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(lateUpdates, 3);
    gsm().PushState(GameState::Pause);
    Apply();  // Game is still on top for this frame's update; the push comes after it
    EXPECT_EQ(updates, 4);
    eng().RunFrames(3);
    EXPECT_EQ(updates, 4);
    // The pop also takes effect after its frame's update, so that Apply() adds nothing. The count
    // runs 3 in Game, 4 with the frame that pushes Pause, still 4 while paused, and 5 with the one
    // frame after the pop.
    gsm().PopState();
    Apply();
    eng().Frame(1.0 / 60);
    EXPECT_EQ(updates, 5);
}

TEST_F(LevelControllerTest, AHeldTutorialRelaysOnlyItsPausedUpdateToTheRoundsTrains) {
    sy::LevelController::SetStaticLaunchConfiguration(Config());
    MakeController();
    int updates = 0, paused = 0;
    auto a = testing_support::PlayedRound().moving.OnTrainsUpdate.Subscribe([&] { ++updates; });
    auto b = testing_support::PlayedRound().parts.OnTutorialPausedUpdate.Subscribe([&] { ++paused; });
    Begin();
    Apply();  // into Game
    eng().RunFrames(2);
    EXPECT_EQ(paused, 0);
    gsm().PushState(GameState::Game_Tutorial_Paused);
    Apply();
    // Taken after Apply(), because the frame that carries out the push can still send a normal
    // update. From here three frames must add none of those and exactly three paused updates.
    const int before = updates;
    eng().RunFrames(3);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(paused, 3);
}

// The headless round builds its own state manager, so these run on a bare engine.
class HeadlessRoundTest : public testing_support::EngineTest {
  protected:
    // Same preparation as for the controller tests, but on the plain engine fixture, since a
    // second state manager would get in the way of the one the headless round builds.
    void SetUp() override {
        EngineTest::SetUp();
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        data().Write("level_worlds/two_tracks.json", ReadFixture("two_tracks.json"));
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }
};

TEST_F(HeadlessRoundTest, HeadlessRoundEndsWithTimeUpAndWalksThePostGameStates) {
    std::string line;
    sy::HeadlessRound::Build("level_worlds/two_tracks.json", [&](const std::string& l) { line = l; });
    // The round lasts 60 seconds; the 5 left over give the post-game states time to run through
    // and the result line time to arrive.
    eng().RunSeconds(65.0);
    // Stops here if the round printed nothing, since parsing an empty string would throw and hide
    // the reason.
    ASSERT_FALSE(line.empty());
    const nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_EQ(j["endReason"], "TIME_UP");
    EXPECT_NEAR(j["roundTime"].get<double>(), 60.0, 0.1);
    EXPECT_EQ(j["trainsExited"], 0);
    EXPECT_EQ(j["trainsCrashed"], 0);
    EXPECT_EQ(j["postGame"], nlohmann::json::parse(R"(["CargoCountScreen","PostGame","ScoreScreen"])"));
}

TEST_F(HeadlessRoundTest, HeadlessRoundWithTheSameSeedPrintsTheSameLine) {
    std::string first, second;
    // Seeded before Build, so that random numbers drawn while building are repeated too.
    engine::Random::InitState(1);
    sy::HeadlessRound::Build("level_worlds/two_tracks", [&](const std::string& l) { first = l; });
    eng().RunSeconds(65.0);
    // The second round must start from the same point as the first: new engine, no static
    // configuration, the world file written again and the same seed.
    RestartEngine();
    sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
    data().Write("level_worlds/two_tracks.json", ReadFixture("two_tracks.json"));
    engine::Random::InitState(1);
    sy::HeadlessRound::Build("level_worlds/two_tracks", [&](const std::string& l) { second = l; });
    eng().RunSeconds(65.0);
    // Two rounds that printed nothing would compare equal, so the first line is checked for
    // content.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
