// The spawn controller on real levels: paced trains on random free gates, gates skipped when blocked or
// without a free destination, a due spawn that waits for a gate, train slots, scripted lists, the fill
// boost, the end of spawning, the opposing-spawn blocker and a whole seeded round of a fixture level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "round/assembly/round_context.h"
#include "round/spawning/block_opposing_spawns.h"
#include "round/spawning/controlled_spawn_data.h"
#include "round/spawning/level_spawn_controller.h"
#include "spawn_controller_test_level.h"
#include "support/played_round.h"
#include "track/world/level_world_data.h"
#include "trains/carriage/carriage.h"

namespace {

using sy::Heading;
using trains_testing::FRAME;

// Steps the spawn controller frame by frame on a small two-track level and compares the log of
// entering trains, written as gate and destination, with what pacing, gates and scripts allow. The
// tests prepare gates, train kinds and spawn data first, then make the controller and step it, and
// TakeLog hands over the entries for checking. FixedSpawnData takes the gap in seconds and the
// limit of train slots. The last fixture plays a long round on a level read from disk and compares
// two runs with one seed.
constexpr int SECOND = 60;  // frames

class SpawnControllerTest : public spawn_test::SpawnTest {
  protected:
    // Gives the tests tracks A and B, with a gate at each end, and one train kind. A test that
    // needs other kinds replaces the list before it makes the controller.
    void SetUp() override {
        SpawnTest::SetUp();
        world = &TwoTracks();
        a = &TrackAt(*world, 0);
        b = &TrackAt(*world, 1);
        level.trackList = {a, b};
        AddDefaultTrain("trains/spawn_test");
    }
    // Matches the gate name only at the start of an entry. An empty list gives false, so a test in
    // which no train came cannot pass by accident.
    static bool AllEnterAt(const std::vector<std::string>& entries, const std::string& gate) {
        for (const std::string& e : entries)
            if (e.rfind(gate, 0) != 0) return false;
        return !entries.empty();
    }
    /// Bars every destination that `gate` could hand out.
    static void BarAllDestinations(sy::TrackGate& gate) {
        for (const auto& e : gate.potentialExits)
            gate.BlockDestination(e.First());
    }

    sy::LevelWorld* world = nullptr;
    sy::Track* a = nullptr;
    sy::Track* b = nullptr;
};

TEST_F(SpawnControllerTest, PacedTrainsComeAtEachGapOnAnAvailableGateWithAFreeDestination) {
    MakeController(spawn_test::FixedSpawnData(1.0f, 10));
    // Trains are due at 1, 2 and 3 seconds. The extra half second stays clear of frame rounding
    // and ends before the fourth is due.
    Step(3 * SECOND + SECOND / 2);
    const std::vector<std::string> entries = TakeLog();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(level.taken.size(), 3u);
    for (sy::Train* t : level.taken) {
        EXPECT_TRUE(t->alive);
        EXPECT_FALSE(t->destination().label.empty());
        EXPECT_NE(t->spawnData, nullptr);
    }
    EXPECT_EQ(controller->pacing()->trainsActiveCounter, 3);
}

// The three ways in which a gate can be unable to take a train; the test below runs once for each.
enum class Closed { BLOCKED, NO_FREE_DESTINATION, NO_ENTRANCES };

class SpawnControllerGateTest : public SpawnControllerTest, public testing::WithParamInterface<Closed> {};

TEST_P(SpawnControllerGateTest, AGateThatCannotTakeATrainIsSkipped) {
    // Closes every gate except B's left one, so any entry elsewhere means that a closed gate was
    // picked.
    for (sy::TrackGate* g : {&a->leftGate, &a->rightGate, &b->rightGate}) {
        switch (GetParam()) {
            case Closed::BLOCKED:
                g->BlockGate();
                break;
            case Closed::NO_FREE_DESTINATION:
                BarAllDestinations(*g);
                break;
            case Closed::NO_ENTRANCES:
                g->allowEntrances = false;
                break;
        }
    }
    MakeController(spawn_test::FixedSpawnData(0.5f, 10));
    Step(5 * SECOND);
    EXPECT_TRUE(AllEnterAt(TakeLog(), "[B.LeftExit]"));
}

INSTANTIATE_TEST_SUITE_P(Ways, SpawnControllerGateTest,
                         testing::Values(Closed::BLOCKED, Closed::NO_FREE_DESTINATION, Closed::NO_ENTRANCES));

// Due spawns add up while every gate is blocked: one is waiting at 1.5 seconds and two at 2.5.
// Once a gate opens, both come in the same frame through that gate, and the waiting count returns
// to 0.
TEST_F(SpawnControllerTest, WithNoGateFreeTheDueSpawnWaitsAndComesAsSoonAsOneFrees) {
    for (sy::TrackGate* g : {&a->leftGate, &a->rightGate, &b->leftGate, &b->rightGate})
        g->BlockGate();
    MakeController(spawn_test::FixedSpawnData(1.0f, 10));
    Step(SECOND + SECOND / 2);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(controller->waitingSpawns(), 1);
    Step(SECOND);  // the next gap is due as well, and waits beside the first
    EXPECT_EQ(controller->waitingSpawns(), 2);
    b->rightGate.UnblockGate();
    Step();
    const std::vector<std::string> entries = TakeLog();
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_TRUE(AllEnterAt(entries, "[B.RightExit]"));
    EXPECT_EQ(controller->waitingSpawns(), 0);
}

// The active counter counts slots and not trains, so one long train brings it to 2 and fills the
// limit. The slots come back when the locomotive begins to exit, while the train is still alive.
TEST_F(SpawnControllerTest, ALongTrainTakesTwoSlotsAndFreesThemWhenItsLocomotiveBeginsToExit) {
    level.data.defaultTrains.clear();
    AddDefaultTrain("trains/spawn_test_long", 10, 3, 2);
    MakeController(spawn_test::FixedSpawnData(0.5f, 2));
    // Long enough for a second gap to pass, so a single train shows that the full limit held the
    // next one back.
    Step(SECOND);
    ASSERT_EQ(level.taken.size(), 1u);
    sy::Train& train = *level.taken[0];
    EXPECT_EQ(controller->pacing()->trainsActiveCounter, 2);
    EXPECT_TRUE(controller->pacing()->IsAtMaxTrains());

    int frames = 0;
    // Limited to 60 seconds of frames, so a train that never reaches its exit fails the check
    // below instead of looping forever.
    while (!train.Locomotive()->hasBegunExiting && frames++ < 60 * SECOND)
        Step();
    ASSERT_TRUE(train.Locomotive()->hasBegunExiting);
    EXPECT_TRUE(train.alive);
    EXPECT_EQ(controller->pacing()->trainsActiveCounter, 0);
    // The countdown was held while full: the next train comes a whole gap after the slot freed.
    const std::size_t before = level.taken.size();
    // The gap is 30 frames: after 28 no train has come, and after 31 exactly one has.
    Step(SECOND / 2 - 2);
    EXPECT_EQ(level.taken.size(), before);
    Step(3);
    EXPECT_EQ(level.taken.size(), before + 1);
}

// The checks fall at 0.5, 1.5, 2.5 and about 3.3 seconds, between the list's times of 1, 2 and 3,
// so each TakeLog holds the trains of one time. Heading is the direction of travel: a train
// heading left enters at the right gate, and one heading right at the left gate.
TEST_F(SpawnControllerTest, AScriptedListSpawnsAtItsTimesAndPlacesAndThenPacingResumes) {
    auto list = std::make_shared<sy::ControlledSpawnData>();
    list->name = "intro";
    auto point = [](float t, std::string track, sy::OptionalHeading h, std::string dest) {
        sy::ControlledSpawnDataPoint p;
        p.timestamp = t;
        p.trackName = std::move(track);
        p.heading = h;
        p.destination = sy::Destination(std::move(dest));
        return p;
    };
    list->spawnData = {point(1.0f, "B", sy::OptionalHeading::Left, "1"),
                       point(2.0f, "Nowhere", sy::OptionalHeading::Left, "1"),
                       point(2.0f, "A", sy::OptionalHeading::Right, "4"),
                       point(3.0f, "B", sy::OptionalHeading::Right, "2")};
    // The last point heads right on B and would enter here. With entrances off, it comes in at B's
    // right gate and keeps its destination 2.
    b->leftGate.allowEntrances = false;
    auto data = spawn_test::FixedSpawnData(0.25f, 10);
    data->overrideSpawning = {list};

    engine::LogCapture capture;
    MakeController(data);
    EXPECT_TRUE(controller->HasOverrideTrainsWaiting());
    // The paced gap is a quarter second, so pacing alone would already have sent trains by now.
    Step(SECOND / 2);
    EXPECT_TRUE(TakeLog().empty());  // no paced train while the list runs
    Step(SECOND);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[B.RightExit]->1"}));
    Step(SECOND);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"[A.LeftExit]->4"}));
    EXPECT_TRUE(capture.Contains("Override Spawning has incorrect track names!"));
    Step(SECOND - 10);
    // The gate without entrances sends the train the other way; pacing resumes once the list is done.
    const std::vector<std::string> last = TakeLog();
    // A paced train may already follow the scripted one in this window, so only the first entry is
    // compared.
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.front(), "[B.RightExit]->2");
    EXPECT_TRUE(capture.Contains(
        "override spawn controller [intro] picked a spawn on a gate that doesnt allow entrances. "
        "[[ControlledSpawnDataPoint: timestamp=3, destination=[Dest'n:2], heading=Right, track=B]]"));
    EXPECT_FALSE(controller->HasOverrideTrainsWaiting());
    EXPECT_EQ(controller->overrideSpawnController(), nullptr);
    Step(SECOND);
    EXPECT_GE(TakeLog().size(), 3u);  // paced trains every quarter second again
}

TEST_F(SpawnControllerTest, DuringARunningTutorialNoPacedTrainComes) {
    MakeController(spawn_test::FixedSpawnData(0.5f, 10));
    // Pushed before the first step, so the tutorial covers the whole run.
    manager->PushState(spawn_test::GameState::Game_Tutorial);
    Step(3 * SECOND);
    EXPECT_TRUE(TakeLog().empty());
    // After 3 seconds with a gap of 0.5 the countdown is still above zero, so a tutorial stops the
    // countdown itself and not just the spawning.
    const float held = controller->pacing()->timeToNextSpawn;
    EXPECT_GT(held, 0.0f);
}

TEST_F(SpawnControllerTest, TheFillBoostSpawnsEveryFreeSlotInOneFrame) {
    // With a gap of 100 seconds pacing adds no train during this test, so the three that come are
    // due to the boost.
    MakeController(spawn_test::FixedSpawnData(100.0f, 3));
    controller->HandleBoostActivated(false);
    Step();
    EXPECT_TRUE(TakeLog().empty());
    controller->HandleBoostActivated(true);
    Step();
    EXPECT_EQ(TakeLog().size(), 3u);
    controller->HandleBoostDeactivated();
    Step(SECOND);
    EXPECT_TRUE(TakeLog().empty());
}

// A goal that is met from the start. It is also a behaviour so that it can be added to the round's
// object.
class MetGoal : public engine::Behaviour, public sy::SpawnControllerGoal {
  public:
    bool IsGoalMet() const override { return true; }
};

TEST_F(SpawnControllerTest, OnceTheGoalIsMetNoTrainComesButTheCountdownMoves) {
    MakeController(spawn_test::FixedSpawnData(1.0f, 10));
    engine::GameObject& round = engine::GameObject::Create("Round");
    sy::RoundContext::On(round).SetSpawnGoal(&round.AddComponent<MetGoal>());
    Step(3 * SECOND);
    EXPECT_TRUE(TakeLog().empty());
    // The countdown starts from a gap of 1 and runs for 3 seconds without being set again, ending
    // near -2. During a tutorial, by contrast, it is held.
    EXPECT_LT(controller->pacing()->timeToNextSpawn, -1.5f);
}

TEST_F(SpawnControllerTest, TheBlockerKeepsTheTargetGateFromSendingTrainsBackUntilTheTrainIsGone) {
    // Leaves A's left gate as the one way in, so the destination that would send a train back is
    // known to be 1.
    for (sy::TrackGate* g : {&a->rightGate, &b->leftGate, &b->rightGate})
        g->BlockGate();
    auto data = spawn_test::FixedSpawnData(1.0f, 1);
    data->blockOpposingSpawns = true;
    MakeController(data);
    Step(SECOND + 2);
    ASSERT_EQ(level.taken.size(), 1u);
    sy::Train& train = *level.taken[0];
    sy::TrackGate* exit = train.GetBestTargetExit();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->blockedDestination.Contains(sy::Destination("1")));
    ASSERT_EQ(controller->opposingSpawnBlocker()->trackers().size(), 1u);
    train.DestroyTrain();
    // Checked without another step: destroying the train lifts the block and removes its tracker
    // at once.
    EXPECT_FALSE(exit->blockedDestination.Contains(sy::Destination("1")));
    EXPECT_TRUE(controller->opposingSpawnBlocker()->trackers().empty());
}

// The list does name a kind with frequency 10, but no such train was added, so the level counts as
// having none.
TEST_F(SpawnControllerTest, ALevelWithoutTrainKindsLogsAnErrorAndSpawnsNothing) {
    level.data.defaultTrains = {{"trains/missing", 10}};
    engine::LogCapture capture;
    MakeController(spawn_test::FixedSpawnData(0.5f, 10));
    Step(2 * SECOND);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(capture.Contains("has no default train with a positive spawn frequency"));
}

// A whole round on the five-track fixture level: trains spawn throughout, and the same seed gives the same
// spawns at the same moments.
class SpawnRoundTest : public spawn_test::SpawnTest {
  protected:
    std::vector<std::string> PlayRound(int seed) {
        // Seeded before the level is built and the controller made, so random draws made during
        // either of them repeat as well.
        engine::Random::InitState(seed);
        std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/tests/track/fixtures/five_tracks.json");
        std::stringstream text;
        text << in.rdbuf();
        sy::LevelWorld& w = Build(sy::LevelWorldData::Parse(text.str(), "five_tracks.json"));
        level.trackList = w.Tracks();
        // The list may still point to trains of the previous round, which that round destroyed.
        level.taken.clear();
        auto data = spawn_test::FixedSpawnData(0.0f, 6);
        data->minSpawnTime = sy::FloatRange(2.0f, 1.0f);
        data->maxSpawnTime = sy::FloatRange(6.0f, 3.0f);
        MakeController(data);

        std::vector<std::string> timed;
        // Each entry pairs the round time with the train's description, so two runs are equal only
        // if the moments match too. Frame 25, for example, is stamped 5.00.
        engine::Subscription s = testing_support::PlayedRound().trains.OnTrainSpawned.Subscribe(
            [&](sy::Train& t) { timed.push_back(fmt::format("{0:.2f} {1}", frame * STEP, Describe(t))); });
        pace->dt = STEP;
        engine::Time::SetFixedDeltaTime(STEP);  // one physics step a frame keeps the long round quick
        // About 1000 frames of 0.2 seconds. The trains' update and late update are raised by hand
        // before each engine frame, in that order.
        for (frame = 0; frame * STEP < 200.0f; ++frame) {
            testing_support::PlayedRound().moving.OnTrainsUpdate.Invoke();
            testing_support::PlayedRound().moving.OnTrainsLateUpdate.Invoke();
            eng().Frame(STEP);
        }
        // Clears the round before the next one is built: live trains go first, then the
        // controller, then the level, and the last frame lets the destruction take effect.
        // Leftovers would share the engine with the second run and could change its spawns.
        for (sy::Train* t : engine::FindObjectsOfType<sy::Train>())
            if (t->alive) t->DestroyTrain();
        engine::Destroy(&controller->gameObject());
        engine::Destroy(&w.gameObject());
        eng().Frame(STEP);
        return timed;
    }
    static constexpr float STEP = 0.2f;
    int frame = 0;
};

TEST_F(SpawnRoundTest, ARoundSpawnsTrainsAndTheSameSeedSpawnsTheSame) {
    AddDefaultTrain("trains/round_short", 10, 2);
    AddDefaultTrain("trains/round_long", 5, 4, 2);
    const std::vector<std::string> first = PlayRound(1234);
    // Guards the comparison below, since two empty lists would be equal as well.
    EXPECT_GE(first.size(), 8u) << first.size();
    const std::vector<std::string> again = PlayRound(1234);
    EXPECT_EQ(first, again);
}

}  // namespace

namespace {

// Creates the component through the registry by its name and checks that the result is both a
// level spawner and a spawn controller. The entry is asserted first because it is dereferenced on
// the next line.
TEST(LevelSpawnController, IsTheSpawnerTheLevelControllerAddsByName) {
    const engine::ComponentTypes::Entry* entry =
        engine::ComponentTypes::Find(sy::LevelSpawner::COMPONENT_NAME);
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<engine::Component> made = entry->create();
    EXPECT_NE(dynamic_cast<sy::LevelSpawner*>(made.get()), nullptr);
    EXPECT_NE(dynamic_cast<sy::SpawnController*>(made.get()), nullptr);
}

}  // namespace
