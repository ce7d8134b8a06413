// Goal rounds: set-up once (deferred behind tutorials), endless from then on, trains counted only at their
// right exits without a boost, and the round ending with FINISHED_GOAL once the goal is met and no train is
// left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "round/scoring/game_goal.h"
#include "round/scoring/game_goal_tracker.h"
#include "round/spawning/spawn_controller_level.h"
#include "round_doubles.h"
#include "round_test_support.h"
#include "support/played_round.h"
#include "trains/train.h"

using namespace round_test;
using sy::EndGameReason;
using sy::GameGoalDeliverXTrains;
using sy::GameGoalTracker;

namespace {

// Builds a goal of two trains beside a round whose level and tutorials are fakes. Tests drive it
// through game states, score events and updates, then read what the tracker asked of the fake
// level.
class RoundGoalTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        // The timer sits beside the round's context, as in an assembled round.
        sy::RoundContext& round = sy::RoundContext::On(manager->gameObject());
        round.SetLevel(&level);
        round.SetTutorials(&tutorials);
        timer = &manager->gameObject().AddComponent<sy::GameTimer>();
        engine::GameObject& go = engine::GameObject::Create("Goal");
        tracker = &go.AddComponent<GameGoalTracker>();
        tracker->SetRound(round);
        goal = &go.AddComponent<GameGoalDeliverXTrains>();
        // Tests that need another number set it before BeginInGame, since entering the game is
        // what sets the goal up.
        goal->trainsToDeliver = 2;
        train = &engine::GameObject::Create("Train").AddComponent<sy::Train>();
    }
    void TearDown() override { RoundTest::TearDown(); }
    // Ends with Game applied, so the tracker has already seen the entry. Queued tutorials and
    // changes to the goal therefore belong before this call.
    void BeginInGame() {
        Begin();
        gsm().ChangeState(GameState::Game);
        Apply();
    }
    // Reports the same train each time. The goal counts reports, not distinct trains, so two
    // successful calls are enough for a goal of two.
    void Score(bool success) {
        testing_support::PlayedRound().trains.OnTrainScoreCounted.Invoke(*train, success);
    }

    FakeLevelController level;
    FakeTutorials tutorials;
    sy::GameTimer* timer = nullptr;
    GameGoalTracker* tracker = nullptr;
    GameGoalDeliverXTrains* goal = nullptr;
    sy::Train* train = nullptr;
};

TEST_F(RoundGoalTest, EnteringGameSetsTheGoalUpAndMakesTheRoundEndless) {
    int setups = 0;
    auto sub = sy::RoundContext::On(manager->gameObject()).goals().OnSetupGoal.Subscribe([&] { ++setups; });
    Score(true);  // before set-up: not counted
    BeginInGame();
    EXPECT_TRUE(tracker->hasSetupGoal());
    EXPECT_EQ(tracker->goal(), goal);
    EXPECT_TRUE(timer->isEndlessRound());
    EXPECT_EQ(goal->trainsDelivered, 0);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(sy::RoundContext::On(manager->gameObject()).spawnGoal(), tracker);

    // A later entry does nothing.
    sy::GameStateManager::instance()->PushState(GameState::Pause);
    Apply();
    // Popping Pause puts Game back on top, which is a second entry; the set-up count must stay at
    // 1.
    sy::GameStateManager::instance()->PopState();
    Apply();
    EXPECT_EQ(setups, 1);
}

TEST_F(RoundGoalTest, ATrackerALevelBringsInItsTemplateTakesItsScenesRound) {
    // Nobody hands such a tracker its round: it must still hold the spawner back and end the round.
    engine::DestroyImmediate(&tracker->gameObject());
    tracker = nullptr;
    goal = nullptr;
    engine::GameObject& go = engine::GameObject::Create("LevelGoal");
    auto& own = go.AddComponent<GameGoalTracker>();
    // Zero trains means the goal is met without a score, which keeps this test about finding the
    // round.
    go.AddComponent<GameGoalDeliverXTrains>().trainsToDeliver = 0;
    BeginInGame();
    Apply();
    EXPECT_EQ(sy::RoundContext::On(manager->gameObject()).spawnGoal(), &own);
    EXPECT_TRUE(own.isGoalMet());
    EXPECT_EQ(level.reasons, std::vector<EndGameReason>{EndGameReason::FINISHED_GOAL});
}

// Of three reports, the failed one and the boosted one are dropped without a progress event. The
// handler therefore sees a single value, 1, and not a repeated 0.
TEST_F(RoundGoalTest, OnlyUnboostedTrainsAtTheirRightExitsCount) {
    BeginInGame();
    std::vector<int> progress;
    auto sub =
        sy::RoundContext::On(manager->gameObject()).goals().OnProgressChanged.Subscribe([&](sy::GameGoal& g) {
            progress.push_back(g.progressMade());
        });
    Score(false);
    train->AddBoost("SPEED");
    Score(true);
    // The train is reused, so the boost must come off under the same key before the report that
    // should count.
    train->RemoveBoost("SPEED");
    Score(true);
    EXPECT_EQ(goal->progressMade(), 1);
    EXPECT_EQ(goal->progressNeeded(), 2);
    EXPECT_EQ(progress, std::vector<int>{1});
}

TEST_F(RoundGoalTest, MetGoalStopsSpawningHurriesTheLastTrainAndEndsWhenNoTrainIsLeft) {
    int met = 0;
    auto sub = tracker->OnGoalMet.Subscribe([&] { ++met; });
    BeginInGame();
    // The fake reports three trains still out, so meeting the goal cannot end the round yet.
    level.trainsLeft = 3;
    Score(true);
    Apply();
    EXPECT_FALSE(tracker->isGoalMet());
    EXPECT_EQ(level.boosts, 0);

    Score(true);
    Apply();
    EXPECT_TRUE(tracker->isGoalMet());
    EXPECT_TRUE(sy::RoundContext::On(manager->gameObject()).spawnGoal()->IsGoalMet());
    EXPECT_EQ(met, 1);
    // Once the goal is met, an update with trains left asks for a boost: the count is 1 with three
    // trains left and 2 after the next update with one left. The round itself goes on.
    EXPECT_EQ(level.boosts, 1);
    EXPECT_TRUE(level.reasons.empty());

    level.trainsLeft = 1;
    Apply();
    EXPECT_EQ(level.boosts, 2);
    EXPECT_TRUE(level.reasons.empty());
    EXPECT_EQ(met, 1);  // tested no more once met

    level.trainsLeft = 0;
    // The end needs both conditions, a met goal and no train left. The further update below must
    // not report a second reason.
    Apply();
    EXPECT_EQ(level.reasons, std::vector<EndGameReason>{EndGameReason::FINISHED_GOAL});
    Apply();
    EXPECT_EQ(Stack(), std::vector<GameState>{GameState::CargoCountScreen});
    EXPECT_EQ(level.reasons.size(), 1u);
}

TEST_F(RoundGoalTest, GoalOfNoTrainsIsMetAtTheFirstUpdate) {
    // 0 delivered of 0 needed already satisfies the goal, and with no train left the round ends in
    // the same update.
    goal->trainsToDeliver = 0;
    BeginInGame();
    Apply();
    EXPECT_TRUE(tracker->isGoalMet());
    EXPECT_EQ(level.reasons, std::vector<EndGameReason>{EndGameReason::FINISHED_GOAL});
}

TEST_F(RoundGoalTest, TrackerWithoutGoalIsEndlessButNeverMet) {
    // Removes just the goal component; the tracker stays on its object and must cope with a null
    // goal.
    engine::DestroyImmediate(goal);
    goal = nullptr;
    int setups = 0;
    auto sub = sy::RoundContext::On(manager->gameObject()).goals().OnSetupGoal.Subscribe([&] { ++setups; });
    BeginInGame();
    // Several updates, so that a missing goal is not taken for a met one later on: no boost is
    // asked for and no end is reported.
    for (int i = 0; i < 5; ++i)
        Apply();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(tracker->goal(), nullptr);
    EXPECT_TRUE(timer->isEndlessRound());
    EXPECT_FALSE(tracker->isGoalMet());
    EXPECT_TRUE(level.reasons.empty());
    EXPECT_EQ(level.boosts, 0);
}

TEST_F(RoundGoalTest, QueuedTutorialDefersSetUpUntilATutorialEndsWithNothingQueued) {
    tutorials.queued = {"first", "second"};
    BeginInGame();
    EXPECT_FALSE(tracker->hasSetupGoal());

    // The queue is changed before the event is raised, because the tracker looks at what is still
    // queued when a tutorial finishes. With "second" waiting, set-up stays deferred.
    tutorials.queued = {"second"};
    tutorials.OnTutorialFinished.Invoke("first");
    EXPECT_FALSE(tracker->hasSetupGoal());

    tutorials.queued.clear();
    tutorials.OnTutorialFinished.Invoke("second");
    EXPECT_TRUE(tracker->hasSetupGoal());
    EXPECT_TRUE(timer->isEndlessRound());
}

// Nothing is queued in this test. What defers the set-up is the tutorial state that still lies
// beneath Game on the stack.
TEST_F(RoundGoalTest, RunningTutorialDefersSetUpAtTheGameEntryToTheTutorialsEnd) {
    Begin();
    gsm().ChangeState(GameState::Game_Tutorial);
    Apply();
    gsm().PushState(GameState::Game);
    Apply();
    ASSERT_TRUE(gsm().IsTopState(GameState::Game));
    EXPECT_FALSE(tracker->hasSetupGoal());
    EXPECT_FALSE(timer->isEndlessRound());

    // The event alone triggers the set-up; no state changes between the check above and this call.
    tutorials.OnTutorialFinished.Invoke("intro");
    EXPECT_TRUE(tracker->hasSetupGoal());
}

}  // namespace
