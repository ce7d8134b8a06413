// The criteria watch the round's real events: counted train scores, collisions, and the level completing
// or being quit.
#include <gtest/gtest.h>

#include "round/scoring/level_stats.h"
#include "support/played_round.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"
#include "tutorial_test_support.h"
#include "tutorials/completion/tutorial_completion_criteria_deliver_x_trains.h"
#include "tutorials/completion/tutorial_completion_criteria_no_crashes.h"

namespace {

using namespace sy;

// Plays a round by firing its events by hand, with no trains running. Each answer from a criterion
// is added to verdicts as a word, so a test sees the order of the answers and also whether one
// came twice.
class CriteriaTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        stats = &engine::GameObject::Create("LevelStats").AddComponent<LevelStats>();
        train = &engine::GameObject::Create("Train").AddComponent<Train>();
        boosted = &engine::GameObject::Create("Boosted").AddComponent<Train>();
        // The boost is the only difference between the two trains, so it alone explains why
        // deliveries by this one are not counted.
        boosted->AddBoost("Boost_Slow");
    }
    // The round and stats are set first, because they hold the events the criterion has to watch.
    // The fixture is the listener's key, and the same pointer must be passed to
    // StopListeningForCriteria.
    void Listen(TutorialCompletionCriteria& criterion) {
        criterion.SetRound(&testing_support::PlayedRound(), stats);
        criterion.StartListeningForCriteria(
            this, [this](bool success) { verdicts.push_back(success ? "success" : "failure"); },
            [this] { verdicts.push_back("cancel"); });
    }
    void Deliver(Train& t, bool success = true) {
        testing_support::PlayedRound().trains.OnTrainScoreCounted.Invoke(t, success);
    }
    // The reason is stored before the event fires, since listeners are handed the stats and may
    // read it from there.
    void Complete(EndGameReason reason = EndGameReason::TIME_UP) {
        stats->gameOverReason = reason;
        stats->OnLevelCompleted.Invoke(*stats);
    }
    void Quit() { stats->OnLevelQuit.Invoke(*stats, LevelStats::FinishLevelReason::QUIT_TO_MENU); }

    LevelStats* stats = nullptr;
    Train* train = nullptr;
    Train* boosted = nullptr;
    std::vector<std::string> verdicts;
};

// The words of the script are fired in order, and verdicts must match the whole list of answers,
// not just the last.
struct DeliveryCase {
    const char* name;
    int trainsToDeliver;
    std::vector<std::string> script;  // "plain", "boosted", "missed", "complete", "quit"
    std::vector<std::string> verdicts;
};

TEST_F(CriteriaTest, DeliverXTrainsCountsThePlayersOwnDeliveries) {
    // With 3 asked, two plain deliveries and a boosted one count as 2, so the level's end brings
    // failure. In the second case the missed train is passed over and the third plain one reaches
    // 3; the delivery and the end that follow add nothing. Zero asked still needs one delivery.
    // After a quit, the completed level no longer brings a failure.
    const DeliveryCase cases[] = {
        {"two plain and a boosted, then the level completes",
         3,
         {"plain", "plain", "boosted", "complete"},
         {"failure"}},
        {"three plain", 3, {"plain", "missed", "plain", "plain", "plain", "complete"}, {"success"}},
        {"none asked: the first delivery", 0, {"plain", "plain"}, {"success"}},
        {"none asked, no delivery before the end", 0, {"complete"}, {"failure"}},
        {"the level quit", 2, {"plain", "quit", "complete"}, {"cancel"}},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all the cases, so answers from the previous one must go.
        verdicts.clear();
        TutorialCompletionCriteriaDeliverXTrains criterion;
        criterion.trainsToDeliver = c.trainsToDeliver;
        Listen(criterion);
        for (const std::string& step : c.script) {
            if (step == "plain") Deliver(*train);
            if (step == "boosted") Deliver(*boosted);
            if (step == "missed") Deliver(*train, false);
            if (step == "complete") Complete();
            if (step == "quit") Quit();
        }
        EXPECT_EQ(verdicts, c.verdicts);
        // The criterion belongs to this pass of the loop while the round's events outlive it, so
        // it stops listening before it is destroyed.
        criterion.StopListeningForCriteria(this);
    }
}

// Covers a second start in the middle of a count, and events that arrive after the answer.
TEST_F(CriteriaTest, DeliverXTrainsStartsCountingAfreshAndStopsWatchingAtItsVerdict) {
    TutorialCompletionCriteriaDeliverXTrains criterion;
    criterion.trainsToDeliver = 2;
    Listen(criterion);
    Deliver(*train);
    EXPECT_EQ(criterion.trainsDelivered, 1);
    Listen(criterion);  // started again while checking: only the callbacks change
    EXPECT_EQ(criterion.trainsDelivered, 1);
    Deliver(*train);
    // The count went from 1 to 2, so the second start did not reset it. One entry also shows that
    // the new callbacks replaced the old ones and were not added to them.
    EXPECT_EQ(verdicts, std::vector<std::string>{"success"});
    EXPECT_FALSE(criterion.IsCheckingForCriteria());
    Deliver(*train);
    Complete();
    // Neither a third delivery nor the level's end brings another answer.
    EXPECT_EQ(verdicts.size(), 1u);
}

struct CrashCase {
    const char* name;
    std::vector<std::string> script;  // "crash", "complete", "crashedOut", "quit"
    std::vector<std::string> verdicts;
};

TEST_F(CriteriaTest, NoCrashesFailsOnACollisionAndSucceedsOnACleanRound) {
    // A collision fails the round for good, so the normal end after it adds no success. In the
    // third case no collision is fired and the end reason alone brings the failure. After a quit,
    // a crash is ignored.
    const CrashCase cases[] = {
        {"a clean round", {"complete"}, {"success"}},
        {"a collision", {"crash", "complete"}, {"failure"}},
        {"ended by crashed trains", {"crashedOut"}, {"failure"}},
        {"the level quit", {"quit", "crash"}, {"cancel"}},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        verdicts.clear();
        TutorialCompletionCriteriaNoCrashes criterion;
        Listen(criterion);
        for (const std::string& step : c.script) {
            // The collision data is empty, as the event alone is enough to fail the criterion.
            if (step == "crash")
                testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(TrainCollisionData{});
            if (step == "complete") Complete();
            if (step == "crashedOut") Complete(EndGameReason::CRASHED_TRAINS);
            if (step == "quit") Quit();
        }
        EXPECT_EQ(verdicts, c.verdicts);
        criterion.StopListeningForCriteria(this);
    }
}

}  // namespace
