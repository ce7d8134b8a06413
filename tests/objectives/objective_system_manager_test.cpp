// The objective system: first objectives, claims, push-backs, skips, single attempts, objectives about
// objectives, and handlers that end with their owners.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objectives/debug/automated_objective_completer.h"
#include "objectives/objective_list_manager.h"
#include "objectives/objectives_round_part.h"
#include "objectives_fixture.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace {

using namespace objectives_test;

// The system is started over one or two city lists, and the tests stand in for a round by invoking
// its events by hand. An event reaches the objectives only after its source has been handed over:
// JoinRound for the trains, JoinRoundResults for the statistics, JoinRoundStates for the state
// stack. Outcomes are read from the open objective and from the save. After a claim or a push-back
// the tests ask for the next objective themselves with OpenObjectiveInLocation.
class ObjectiveSystemTest : public SystemTest {
  protected:
    std::shared_ptr<sy::objectives::ObjectivesList> Mons(std::vector<CityObjectiveData> rows) {
        return List(std::move(rows), "Mons");
    }
    /// A round's state stack, handed to the objectives as the round's assembly hands it over.
    sy::GameStateManager& JoinedStates() {
        auto& states = engine::GameObject::Create("States").AddComponent<sy::GameStateManager>();
        system->JoinRoundStates(states);
        return states;
    }
};

TEST_F(ObjectiveSystemTest, AConnectedCityOpensItsFirstObjectiveAndAClaimOpensTheNext) {
    Start({Mons(
        {Row(0x101, ObjectiveType::FINISH_FULL_DAY, 0), Row(0x102, ObjectiveType::SCORE_X_IN_ROUND, 50)})});
    ASSERT_TRUE(sy::objectives::ObjectiveSystemManager::IsInitialised());
    CityObjective* first = Active("Mons");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data().uniqueId, 0x101);
    EXPECT_EQ(save().ObjectiveSaveData().objectives.size(), 1u);
    int updates = 0, removed = 0;
    // Both events are static, so the handles u and r must stay alive until the claim below for the
    // counters to move.
    auto u = sy::objectives::ObjectiveSystemManager::OnObjectiveListUpdated.Subscribe([&] { ++updates; });
    auto r = sy::objectives::ObjectiveSystemManager::OnObjectiveRemoved.Subscribe(
        [&](CityObjective&) { ++removed; });
    first->progress()->MarkObjectiveComplete();
    ASSERT_TRUE(first->ClaimRewards(nullptr, nullptr));
    EXPECT_EQ(removed, 1);
    // The exact number of updates is left open; a claim has to announce at least one.
    EXPECT_GE(updates, 1);
    // The freed slot is the city's again only through the distributor: without generation nothing opens.
    EXPECT_EQ(Active("Mons"), nullptr);
    system->OpenObjectiveInLocation(City("Mons").get());
    ASSERT_NE(Active("Mons"), nullptr);
    EXPECT_EQ(Active("Mons")->data().uniqueId, 0x102);
}

TEST_F(ObjectiveSystemTest, EachRoundIsHandedToTheOpenObjectivesBeforeAnyOtherPartOfIt) {
    // Registration has to come before PartNames, which is read once into a copy.
    sy::objectives::RegisterObjectivesRoundParts();  // as the game's assembly does at start-up
    const std::vector<std::string> parts = sy::RoundAssembly::PartNames();
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.front(), "RoundObjectives");
    // Its results follow once the round's statistics are made.
    const auto place = [&](const char* name) { return std::find(parts.begin(), parts.end(), name); };
    // A missing part would be found at parts.end() and so pass the comparison below as the later
    // one; this check rules that out.
    ASSERT_NE(place("RoundObjectivesResults"), parts.end());
    EXPECT_LT(place("RoundStatistics"), place("RoundObjectivesResults"));
    Start({Mons({Row(1, ObjectiveType::CRASH_X_TRAINS_IN_ROUND, 1)})});
    CityObjective* crashes = Active("Mons");
    ASSERT_NE(crashes, nullptr);
    CityRound home("Mons");
    sy::LevelStats& stats = engine::GameObject::Create("LevelStats").AddComponent<sy::LevelStats>();
    // The statistics are put in the context before the round is joined and the crash raised,
    // because the crash event carries a train and its collision but no count.
    sy::RoundContext::Of(stats)->SetLevelStats(stats);  // the crash count the home round keeps
    sy::TrainsRound& round = sy::TrainsRound::On(engine::GameObject::Create("Round"));
    system->JoinRound(round);
    sy::Train& train = engine::GameObject::Create("Train").AddComponent<sy::Train>();
    // Set before the event, as the count has to stand at the row's target of 1 when the objective
    // hears of the crash.
    stats.trainsCrashed = 1;
    round.trains.OnTrainCrashed.Invoke(train, sy::TrainCollisionData{});
    EXPECT_TRUE(crashes->progress()->completed());
}

TEST_F(ObjectiveSystemTest, TheResultsOfEachRoundReachTheOpenObjectivesOfEveryList) {
    Start({Mons({Row(1, ObjectiveType::FINISH_FULL_DAY, 0)})});
    CityObjective* fullDay = Active("Mons");
    ASSERT_NE(fullDay, nullptr);
    CityRound home("Mons");
    sy::LevelStats& stats = engine::GameObject::Create("LevelStats").AddComponent<sy::LevelStats>();
    stats.gameOverReason = sy::EndGameReason::TIME_UP;
    // Joining the trains alone does not connect the results, so the first OnLevelCompleted below
    // passes unheard.
    system->JoinRound(home.context().trains());
    stats.OnLevelCompleted.Invoke(stats);
    EXPECT_FALSE(fullDay->progress()->completed()) << "results it was not handed";
    system->JoinRoundResults(&stats);
    // The same event with the same statistics now completes the objective; the hand-over in
    // between is the one difference.
    stats.OnLevelCompleted.Invoke(stats);
    EXPECT_TRUE(fullDay->progress()->completed());
}

TEST_F(ObjectiveSystemTest, APushedBackObjectiveYieldsToTheNextAndLosesItsSeenFlag) {
    Start({Mons({Row(1, ObjectiveType::FINISH_FULL_DAY, 0), Row(2, ObjectiveType::FINISH_FULL_DAY, 0)})});
    CityObjective* first = Active("Mons");
    system->MarkObjectiveSeen(nullptr, *first);
    EXPECT_TRUE(system->HasObjectiveBeenSeen(*first));
    // The 5 is passed to show that it is not used.
    system->PushBackOpenObjective(*first, 5);
    EXPECT_EQ(Stored("Mons", 1)->pushBackDueToFailure, 2);  // the system's amount, not the caller's
    // Once pushed back, the objective counts as unseen again, so its next appearance is treated as
    // new.
    EXPECT_FALSE(Stored("Mons", 1)->hasBeenSeen);
    system->OpenObjectiveInLocation(City("Mons").get());
    // Row 1 now holds 2 and row 2 nothing, so the walk through the list stops at row 2.
    EXPECT_EQ(Active("Mons")->data().uniqueId, 2);
}

TEST_F(ObjectiveSystemTest, APendingSkipIsConsumedOnceAndLeavesNoneStored) {
    Start({Mons({Row(0x1A, ObjectiveType::FINISH_FULL_DAY, 0), Row(2, ObjectiveType::FINISH_FULL_DAY, 0)})});
    CityObjective* active = Active("Mons");
    // Row 2 could follow, which is what makes this objective skippable; compare the last-objective
    // check in the next test.
    EXPECT_TRUE(system->CanSkipObjective(active));
    system->StorePendingSkipPurchase(*active);
    EXPECT_EQ(save().ObjectiveSaveData().lastSkipPurchaseId, 0x1A);
    // Consuming gives back the very objective the id was stored for and resets the id to -1, so
    // one purchase cannot skip twice.
    EXPECT_EQ(system->ConsumePendingSkipPurchase(), active);
    EXPECT_EQ(save().ObjectiveSaveData().lastSkipPurchaseId, -1);
    EXPECT_EQ(system->ConsumePendingSkipPurchase(), nullptr);
    save().ObjectiveSaveData().lastSkipPurchaseId = 999;
    EXPECT_EQ(system->ConsumePendingSkipPurchase(), nullptr);
    // An id that no list holds is cleared as well, so it does not stay behind to be tried again.
    EXPECT_EQ(save().ObjectiveSaveData().lastSkipPurchaseId, -1);
}

TEST_F(ObjectiveSystemTest, SkippingIsRefusedForCompletedCrashAndLastObjectives) {
    Start({Mons(
        {Row(1, ObjectiveType::CRASH_X_TRAINS_IN_ROUND, 3), Row(2, ObjectiveType::FINISH_FULL_DAY, 0)})});
    EXPECT_FALSE(system->CanSkipObjective(nullptr));
    EXPECT_FALSE(system->CanSkipObjective(Active("Mons")));  // a crash objective
    // Completing and claiming takes the crash objective out of the way, so that row 2 can open as
    // the last one in the list.
    Active("Mons")->progress()->MarkObjectiveComplete();
    Active("Mons")->ClaimRewards(nullptr, nullptr);
    system->OpenObjectiveInLocation(City("Mons").get());
    ASSERT_EQ(Active("Mons")->data().uniqueId, 2);
    EXPECT_FALSE(system->CanSkipObjective(Active("Mons")));  // nothing would follow it
}

TEST_F(ObjectiveSystemTest, ARoundStartMarksTheObjectiveAttemptedOrHandsASpentSingleAttemptToThePanel) {
    CityObjectiveData single = Row(1, ObjectiveType::SCORE_X_IN_ROUND, 100);
    single.isSingleAttemptObjective = true;
    Start({Mons({single})});
    CityObjective* handed = nullptr;
    // The seam stands in for the panel and just notes the objective. Nothing is closed by this
    // call, so the objective is still active afterwards.
    seams->singleShotObjectiveNeedsToBeKilled = [&](CityObjective& o) { handed = &o; };
    CityRound round("Mons");
    system->JoinRound(round.context().trains());  // as the round's assembly hands each round over
    sy::GameStateManager& states = JoinedStates();
    using G = sy::GameStateManager::GameState;
    // The first start of play marks the slot as attempted and leaves the panel alone, as the
    // attempt is only now being used.
    states.OnGameStateChanged.Invoke(G::PreGame, G::Game);
    EXPECT_TRUE(save().ObjectiveSaveData().objectives[0].hasBeenAttempted);
    EXPECT_EQ(handed, nullptr);
    // The second start finds the slot already attempted, so the single attempt is spent and the
    // objective goes to the panel.
    states.OnGameStateChanged.Invoke(G::PreGame, G::Game);
    EXPECT_EQ(handed, Active("Mons"));
    EXPECT_TRUE(system->CheckToCloseSingleAttemptObjective(*Active("Mons")));
    // Closing it pushes it back by the same 2 as a skip, so it can return later in the list.
    EXPECT_EQ(Stored("Mons", 1)->pushBackDueToFailure, 2);
}

TEST_F(ObjectiveSystemTest, ObjectivesAboutObjectivesCountWhatWasDoneBeforeTheyOpened) {
    // Bruges needs its connection for its list to open an objective beside the one of Mons.
    City("Bruges")->SetConnectedToNetwork(true);
    for (const ObjectiveType type : {ObjectiveType::GBL_HAVE_COMPLETED_OBJECTIVE_ID_X_,
                                     ObjectiveType::GBL_HAVE_REWARDED_OBJECTIVE_ID_X_}) {
        // Progress and slots are cleared so that the second kind does not start from what the
        // first one left in the save.
        save().GetObjectiveProgress("Mons") = {};
        save().GetObjectiveProgress("Bruges") = {};
        save().ObjectiveSaveData().objectives.clear();
        // Mons's objective is complete before the Bruges objective about it opens.
        sy::ObjectiveProgress done;
        done.state = State::COMPLETE;
        // The record goes in under "7", the key of id 7, before Start, so the system meets an
        // objective that is complete but not yet claimed.
        save().GetObjectiveProgress("Mons").objectives.emplace("7", std::move(done));
        Start(
            {Mons({Row(7, ObjectiveType::FINISH_FULL_DAY, 0)}), List({Row(8, type, 7, "Bruges")}, "Bruges")});
        CityObjective* meta = Active("Bruges");
        ASSERT_NE(meta, nullptr) << Name(type);
        const bool rewardKind = type == ObjectiveType::GBL_HAVE_REWARDED_OBJECTIVE_ID_X_;
        // Being complete satisfies the completed kind as soon as it opens. The rewarded kind stays
        // open, because the reward of objective 7 has not been collected.
        EXPECT_EQ(meta->progress()->completed(), !rewardKind) << Name(type);
        system->OpenObjectiveInLocation(City("Mons").get());
        ASSERT_NE(Active("Mons"), nullptr);
        // The claim finalizes objective 7, which is the step the rewarded kind waits for; the
        // completed kind just has to stay complete.
        ASSERT_TRUE(Active("Mons")->ClaimRewards(nullptr, nullptr));
        EXPECT_TRUE(meta->progress()->completed()) << Name(type);
        // The system must be gone before the next pass starts another one, and the pointer is
        // cleared because its object no longer exists.
        engine::DestroyImmediate(&system->gameObject());
        system = nullptr;
    }
}

TEST_F(ObjectiveSystemTest, HandlersEndWithTheirOwners) {
    Start({Mons({Row(1, ObjectiveType::FINISH_FULL_DAY, 0)})});
    sy::GameStateManager& states = JoinedStates();
    // Taken after the system has joined, so this number includes the system's own subscription.
    const int before = states.OnGameStateChanged.SubscriberCount();
    int heard = 0;
    {
        // The subscription lives as long as this inner block. It hears the completion inside it
        // but not the claim that follows.
        auto sub = CityObjective::StaticOnStateChanged.Subscribe([&](CityObjective&) { ++heard; });
        Active("Mons")->progress()->MarkObjectiveComplete();
    }
    Active("Mons")->ClaimRewards(nullptr, nullptr);
    EXPECT_EQ(heard, 1);  // the claim came after the subscription ended
    engine::DestroyImmediate(&system->gameObject());
    system = nullptr;
    // The state stack outlives the system here, so a handler left behind would be called on a
    // destroyed object at the next state change.
    EXPECT_LT(states.OnGameStateChanged.SubscriberCount(), before);
    EXPECT_FALSE(sy::objectives::ObjectiveSystemManager::IsInitialised());
}

}  // namespace

namespace {

// The testers' completer: off until switched on; then it completes each open objective in turn, a tenth
// of a second apart, and once through them asks the system to refresh, again and again.
TEST_F(ObjectiveSystemTest, TheCompleterFinishesEveryOpenObjectiveOnceSwitchedOn) {
    // With Bruges connected, two cities have an open objective, so there is a second one for the
    // completer to reach after its pause.
    City("Bruges")->SetConnectedToNetwork(true);
    Start(
        {Mons({Row(0x201, ObjectiveType::FINISH_FULL_DAY, 0), Row(0x202, ObjectiveType::FINISH_FULL_DAY, 0)}),
         List({Row(0x301, ObjectiveType::FINISH_FULL_DAY, 0)}, "Bruges")});
    CityObjective* mons = Active("Mons");
    CityObjective* bruges = Active("Bruges");
    ASSERT_NE(mons, nullptr);
    ASSERT_NE(bruges, nullptr);
    auto& completer = engine::GameObject::Create("AutomatedObjectiveCompleter")
                          .AddComponent<sy::objectives::AutomatedObjectiveCompleter>();
    // Twelve frames at 1/60 make 0.2 s, twice the pause between objectives, so a completer that
    // was already running would have acted by now.
    eng().RunFrames(12, 1.0 / 60);
    EXPECT_FALSE(completer.running) << "off until a tester switches it on";
    EXPECT_FALSE(mons->progress()->completed());
    // runTest works as a push button: the next frame turns it into `running` and clears it again.
    completer.runTest = true;
    eng().RunFrames(1, 1.0 / 60);
    EXPECT_TRUE(completer.running);
    EXPECT_FALSE(completer.runTest);
    EXPECT_EQ(completer.completedCount(), 1) << "one objective, then a pause";
    // Seven frames are about 0.117 s, just over the pause of 0.1 s. Six would land on 0.1 s
    // itself, where rounding could decide the result.
    eng().RunFrames(7, 1.0 / 60);
    EXPECT_EQ(completer.completedCount(), 2);
    // Which of the two cities comes first is not fixed here; both are checked once the second is
    // done.
    EXPECT_TRUE(mons->progress()->completed());
    EXPECT_TRUE(bruges->progress()->completed());
    // One more pause takes the completer past its last objective, and there it asks for the
    // refresh.
    eng().RunFrames(7, 1.0 / 60);
    EXPECT_GE(completer.refreshCount(), 1);
    // Half a second leaves room for another pass over the two objectives and the refresh after it,
    // so the refresh count goes up while the completed count stays at 2.
    eng().RunFrames(30, 1.0 / 60);
    EXPECT_TRUE(completer.running) << "it never stops by itself";
    EXPECT_GE(completer.refreshCount(), 2);
    EXPECT_EQ(completer.completedCount(), 2)
        << "an unclaimed objective is visited again, not completed again";
    engine::DestroyImmediate(&completer.gameObject());
}

}  // namespace
