// Tutorial assets: the step timer's tests, reads over the asset, and the completion procedure with its
// criteria and actions run against the real save.
#include "tutorials/data/tutorial_data.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "tutorial_test_support.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace {

using namespace sy;
using namespace tutorial_test;
using C = TutorialExitCondition;
using F = TutorialCompleteFlags;

// A step component whose finished state the test sets by hand, and which counts its starts.
class FinishedComponent : public TutorialStepComponent {
  public:
    bool finished = false;
    int started = 0;
    void StepStarted(const sy::TutorialStepContext&) override { ++started; }
    void StepEnded(const sy::TutorialStepContext&) override {}
    bool IsFinished() const override { return finished; }
};

// One question to the step timer: the exit condition and its duration, whether the component is
// finished, the time passed, and the expected answer.
struct TimeCase {
    const char* name;
    C condition;
    FloatRange duration;
    bool componentsFinished;
    float time;
    bool timeUp;
};

TEST(TutorialDataStep, TheStepTimerDecidesWhenTimeIsUp) {
    // TIME_UP takes the larger end whichever way round the range is written, so {5, 2} ends at 5,
    // and reaching the limit is enough. STEP_COMPONENT_FINISHED uses the ends by position:
    // finished components wait for the first, busy ones for the second, and -1 there means no
    // limit. Taking the smaller end of {1, -1} would wrongly end the step at 0.9.
    const TimeCase cases[] = {
        {"time up at the larger end", C::TIME_UP, {5, 2}, false, 4.9f, false},
        {"time up at the larger end (reached)", C::TIME_UP, {5, 2}, false, 5.0f, true},
        {"components finished: from", C::STEP_COMPONENT_FINISHED, {1, -1}, true, 0.9f, false},
        {"components finished: from reached", C::STEP_COMPONENT_FINISHED, {1, -1}, true, 1.0f, true},
        {"components busy, no upper limit", C::STEP_COMPONENT_FINISHED, {1, -1}, false, 100.0f, false},
        {"components busy, upper limit", C::STEP_COMPONENT_FINISHED, {1, 5}, false, 4.9f, false},
        {"components busy, upper limit reached", C::STEP_COMPONENT_FINISHED, {1, 5}, false, 5.0f, true},
        {"a click never times out", C::CLICK, {0, 1}, true, 100.0f, false},
        {"an event never times out", C::PERFORM_ACTION, {0, 1}, true, 100.0f, false},
    };
    // One component serves all the cases, so its finished state is set again in each pass.
    auto component = std::make_shared<FinishedComponent>();
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialDataStep step;
        step.exitEventData.exitCondition = c.condition;
        step.exitEventData.duration = c.duration;
        // The failure event gets the same condition and duration, so both queries must give the
        // same answer for every case.
        step.exitEventForFailure = step.exitEventData;
        step.stepComponents = {component};
        component->finished = c.componentsFinished;
        EXPECT_EQ(step.IsTimeUp(c.time), c.timeUp);
        EXPECT_EQ(step.IsTimeUpForFailure(c.time), c.timeUp);
    }
}

// Clicks open after the smaller end of the range, and the tapping hint normally waits for the
// larger one.
TEST(TutorialDataStep, ClicksCountAfterTheShorterEndAndTheHintFollows) {
    TutorialDataStep step;
    step.exitEventData = {C::CLICK, {2, 0}};  // the minimum is 0, the maximum 2
    // The time must be past the minimum, not equal to it: 0.0 is refused and 0.1 accepted.
    EXPECT_FALSE(step.CanClickThroughStepAfter(0.0f));
    EXPECT_TRUE(step.CanClickThroughStepAfter(0.1f));
    EXPECT_FALSE(step.ShouldShowTappingHint(false, 1.5f));
    EXPECT_TRUE(step.ShouldShowTappingHint(false, 2.1f));
    // With true as the first argument the hint does not wait for the 2 seconds, and 0.1 is enough.
    EXPECT_TRUE(step.ShouldShowTappingHint(true, 0.1f));
    step.exitEventData.exitCondition = C::TIME_UP;
    // Only a CLICK step can be clicked through. Under TIME_UP even 5.0, well past both ends, is
    // refused.
    EXPECT_FALSE(step.CanClickThroughStepAfter(5.0f));
}

TEST(TutorialDataStep, TextAndComponents) {
    TutorialDataStep step;
    step.tutorialText = "TUTE_MAIN";
    EXPECT_EQ(step.GetTutorialText(), "TUTE_MAIN");
    // Random options take the place of tutorialText as soon as there are any. A single option
    // keeps the pick predictable.
    step.randomTextOptions = {"TUTE_ONLY"};
    EXPECT_EQ(step.GetTutorialText(), "TUTE_ONLY");
    auto a = std::make_shared<FinishedComponent>();
    auto b = std::make_shared<FinishedComponent>();
    step.stepComponents = {a, b};
    a->finished = true;
    // One finished component out of two is not enough.
    EXPECT_FALSE(step.AreTutorialComponentsCompleted());
    b->finished = true;
    EXPECT_TRUE(step.AreTutorialComponentsCompleted());
    step.DoOnStarted(sy::TutorialStepContext{});
    // Both counters began at zero, so the sum shows two starts in all from one call.
    EXPECT_EQ(a->started + b->started, 2);
}

// Also covers the name's fallback and indices outside the asset.
TEST(TutorialData, ReadsOverTheAssetHandOutCopies) {
    std::shared_ptr<TutorialData> tutorial = MakeTutorial("Tute_File", 2);
    EXPECT_EQ(tutorial->name(), "Tute_File");
    tutorial->overrideName = "Tute_Other";
    EXPECT_EQ(tutorial->name(), "Tute_Other");
    // MakeTutorial built one sequence with two steps, so the valid positions are (0, 0) and (0,
    // 1). A negative index is answered with false too.
    EXPECT_TRUE(tutorial->HasStep(0, 1));
    EXPECT_FALSE(tutorial->HasStep(0, 2));
    EXPECT_FALSE(tutorial->HasStep(-1, 0));
    EXPECT_FALSE(tutorial->HasStep(1, 0));
    TutorialDataStep copy = tutorial->GetStep(0, 0);
    copy.gamepace = 3.0f;
    // The change to the copy's gamepace must not reach the asset, which is shared by everyone who
    // holds the pointer.
    EXPECT_EQ(tutorial->GetStep(0, 0).gamepace, 0.0f);
    // A position outside the asset gives a default step with no exit condition, components or
    // flags, so callers who need to know whether the step exists must ask HasStep.
    const TutorialDataStep empty = tutorial->GetStep(4, 0);
    EXPECT_EQ(empty.exitCondition(), C::NONE);
    EXPECT_TRUE(empty.stepComponents.empty());
    EXPECT_FALSE(empty.flagData.has_value());
}

TEST(TutorialData, CompletionFlagsGatherEverySequenceAndStep) {
    std::shared_ptr<TutorialData> tutorial = MakeTutorial("Tute_Flags", 2, F::ShowTileShop);
    tutorial->sequences[0].flagData = TutorialFlagData{F::GoToEditTiles, TutorialFlagData::Order::PRE};
    tutorial->sequences[0].steps[1].flagData =
        TutorialFlagData{F::PlacedTiles, TutorialFlagData::Order::POST};
    // The sequence and step flags were added after the tutorial was made, so the gathering has to
    // be run by hand. It keeps the flag given to MakeTutorial and adds the other two, whatever
    // their order setting.
    tutorial->ValidateFlags();
    EXPECT_EQ(tutorial->flagsToBeSetOnCompletion, F::ShowTileShop | F::GoToEditTiles | F::PlacedTiles);
}

// Actions and events write to one log, so a test can check their order against each other as well
// as whether they ran.
class TutorialCompletionTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        tutorial = MakeTutorial("Tute_Criteria", 1, F::GoConnectFirstTrain);
        tutorial->finishedActions = {std::make_shared<RecordingAction>(log, "finished")};
        tutorial->successActions = {std::make_shared<RecordingAction>(log, "success")};
        tutorial->failureActions = {std::make_shared<RecordingAction>(log, "failure")};
        // These events are static and shared by all tutorials. The subscriptions capture the
        // fixture, so they are kept in a set that TearDown can clear.
        events += TutorialData::OnTutorialSucceeded.Subscribe(
            [this](TutorialData&) { log.push_back("succeeded"); });
        events +=
            TutorialData::OnTutorialFailed.Subscribe([this](TutorialData&) { log.push_back("failed"); });
    }
    // The subscriptions and the tutorial are let go while the base fixture is still standing, and
    // its own teardown comes last.
    void TearDown() override {
        events.Clear();
        tutorial.reset();
        TutorialTest::TearDown();
    }
    // The tutorial and the caller share the criterion, so a test can make it report while the
    // tutorial listens to it. It must be added before the completion procedure starts.
    std::shared_ptr<ScriptedCriterion> AddCriterion() {
        auto criterion = std::make_shared<ScriptedCriterion>();
        tutorial->completionCriteria.push_back(criterion);
        return criterion;
    }
    // Looks at the saved list itself, beside what HasTutorialBeenCompleted answers. A list that
    // was never created counts as nothing recorded.
    bool Recorded() const {
        const auto& names = progression->activePlayerData()->tutorialProgress._tutorialsCompleted;
        return names && !names->empty();
    }

    std::shared_ptr<TutorialData> tutorial;
    std::vector<std::string> log;
    engine::SubscriptionSet events;
};

TEST_F(TutorialCompletionTest, WithoutCriteriaTheTutorialIsFinishedAfterItsFinishedActions) {
    // With no criteria to wait for, the whole procedure ends inside this call.
    tutorial->MarkTutorialAsFinishedIfCriteriaIsMet();
    EXPECT_EQ(log, (std::vector<std::string>{"finished", "success", "succeeded"}));
    EXPECT_TRUE(tutorial->HasTutorialBeenCompleted());
    // The flag came from the fixture's call to MakeTutorial and reaches the save only on success.
    EXPECT_TRUE(Progress().IsSet(F::GoConnectFirstTrain));
    EXPECT_TRUE(progression->delayedSave.isRequested);
}

TEST_F(TutorialCompletionTest, AFailingCriterionRunsItsFailureActionsAndRecordsNothing) {
    std::shared_ptr<ScriptedCriterion> first = AddCriterion();
    std::shared_ptr<ScriptedCriterion> second = AddCriterion();
    tutorial->MarkTutorialAsFinishedIfCriteriaIsMet();
    EXPECT_EQ(log, std::vector<std::string>{"finished"});
    // The finished actions have already run, although neither criterion has answered yet.
    EXPECT_EQ(tutorial->remainingCriteriaCount(), 2);
    EXPECT_TRUE(first->IsCheckingForCriteria());

    first->ReportCriteria(true);
    // The first success leaves one criterion open. This failure then decides the whole tutorial,
    // and the earlier success does not count for anything.
    second->ReportCriteria(false);
    EXPECT_EQ(log, (std::vector<std::string>{"finished", "failure", "failed"}));
    EXPECT_FALSE(tutorial->HasTutorialBeenCompleted());
    EXPECT_FALSE(Recorded());
    EXPECT_FALSE(Progress().IsSet(F::GoConnectFirstTrain));
    EXPECT_FALSE(tutorial->listeningForCriteria());
    // Criteria are released on failure too, otherwise a late report could start the outcome again.
    EXPECT_FALSE(second->IsCheckingForCriteria());
    first->ReportCriteria(true);  // nobody listens any more
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TutorialCompletionTest, EveryCriterionMetFinishesTheTutorialOnce) {
    std::shared_ptr<ScriptedCriterion> first = AddCriterion();
    std::shared_ptr<ScriptedCriterion> second = AddCriterion();
    tutorial->MarkTutorialAsFinishedIfCriteriaIsMet();
    first->ReportCriteria(true);
    // One of two is met, so nothing is recorded yet.
    EXPECT_FALSE(tutorial->HasTutorialBeenCompleted());
    second->ReportCriteria(true);
    EXPECT_EQ(log, (std::vector<std::string>{"finished", "success", "succeeded"}));
    EXPECT_TRUE(tutorial->HasTutorialBeenCompleted());

    // Played again: still listed once.
    tutorial->MarkTutorialAsFinishedIfCriteriaIsMet();
    // The second run listens afresh and needs both reports again. The answers from the first run
    // are not kept.
    first->ReportCriteria(true);
    second->ReportCriteria(true);
    EXPECT_EQ(*Progress()._tutorialsCompleted, std::vector<std::string>{"Tute_Criteria"});
}

// A cancel is neither success nor failure. Only the finished actions, which ran before the
// criteria started, are in the log.
TEST_F(TutorialCompletionTest, AQuitRoundCancelsWithoutActionsOrEvents) {
    std::shared_ptr<ScriptedCriterion> criterion = AddCriterion();
    tutorial->MarkTutorialAsFinishedIfCriteriaIsMet();
    criterion->Cancel();
    EXPECT_EQ(log, std::vector<std::string>{"finished"});
    EXPECT_FALSE(tutorial->HasTutorialBeenCompleted());
    // The count is cleared although the criterion never reported.
    EXPECT_EQ(tutorial->remainingCriteriaCount(), 0);
    EXPECT_FALSE(criterion->IsCheckingForCriteria());
}

// The answers the criteria give while they are being started, in order, and what must come of
// them. An empty verdict leaves its criterion open.
struct DecidedAtOnce {
    const char* name;
    std::vector<std::optional<bool>> verdicts;
    std::vector<std::string> log;
    bool completed;
};

// A criterion may answer before the next one has even started, so the outcome must not be decided
// too early or twice.
TEST_F(TutorialCompletionTest, CriteriaThatDecideWhileStartingAreCountedOnce) {
    // In the first case the success of the first criterion must not finish the tutorial while the
    // second has yet to start. In the third, the failure ends the starting itself, so the waiting
    // true is never given. In the last, one open criterion holds back everything but the finished
    // actions.
    const DecidedAtOnce cases[] = {
        {"all met at once", {true, true}, {"finished", "success", "succeeded"}, true},
        {"one fails at once", {true, false}, {"finished", "failure", "failed"}, false},
        {"first fails, second never starts", {false, true}, {"finished", "failure", "failed"}, false},
        {"one met, one open", {true, std::nullopt}, {"finished"}, false},
    };
    for (const DecidedAtOnce& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The first case completes the tutorial. Without a fresh progress the later cases, which
        // expect it not to be completed, would still find it in the save.
        Progress() = TutorialProgressData{};
        tutorial->completionCriteria.clear();
        std::vector<std::shared_ptr<ScriptedCriterion>> criteria;
        for (const std::optional<bool>& verdict : c.verdicts) {
            criteria.push_back(AddCriterion());
            // Set before the procedure runs, because the criterion answers from inside its own
            // start.
            criteria.back()->verdictOnStart = verdict;
        }
        tutorial->MarkTutorialAsFinishedIfCriteriaIsMet();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(tutorial->HasTutorialBeenCompleted(), c.completed);
        // The name is a plain character pointer, so one side is made a string to compare the text
        // and not the addresses. The check is tied to this wording, and a renamed case must be
        // renamed here too.
        if (c.name == std::string("first fails, second never starts")) {
            EXPECT_EQ(criteria[1]->starts, 0);
        }
    }
}

}  // namespace
