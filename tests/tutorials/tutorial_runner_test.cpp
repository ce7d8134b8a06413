// The tutorial runner on a fake clock: each Update advances the step timer by the frame time the test
// sets, taps are direct calls, and the host window and round are small fakes. Covered: walking sequences
// and steps (skips, going back, empty sequences), each kind of exit, the progress flags of sequences and
// steps, completion at the end, and step texts with parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tutorial_test_support.h"
#include "tutorials/runner/tutorial_runner.h"
#include "tutorials/steps/tutorial_step_component_clean_up_crashed_cargo.h"
#include "tutorials/steps/tutorial_step_component_lollipop_pulse.h"
#include "tutorials/steps/tutorial_step_component_mark_tutorial_done.h"
#include "tutorials/steps/tutorial_step_component_reset_round.h"
#include "tutorials/steps/tutorial_step_component_train_components.h"

namespace {

using sy::ExitEventData;
using sy::TutorialCompleteFlags;
using sy::TutorialDataStep;
using ExitCondition = sy::TutorialDataStep::ExitCondition;

// Counts the window calls and keeps the last input setting, so a test can check how often the
// runner shows or hides the window and not just how it ends up.
class RunnerFakeHost : public sy::ITutorialHost {
  public:
    void ShowTutorialWindow() override { ++shows; }
    void HideTutorialWindow() override { ++hides; }
    void SetWindowInputEnabled(bool enabled) override { inputEnabled = enabled; }
    int shows = 0;
    int hides = 0;
    bool inputEnabled = true;
};

// A round driven by hand. The tests set the train count and raise the events themselves, and the
// calls made by step components are kept as short strings in call order. Trains() stays empty even
// when the count is above zero, so the count serves the exit conditions while a component that
// walks the trains finds none.
class RunnerFakeRound : public sy::ITutorialRound {
  public:
    bool HasOverrideTrainsWaiting() const override { return false; }
    int TrainsInPlay() const override { return trains; }
    std::vector<sy::Train*> Trains() const override { return {}; }
    sy::TrackGate* BestExitFor(const sy::Train&) const override { return nullptr; }
    bool IsTrainHeld(const sy::Train&) const override { return false; }
    // The handler goes into the fake's own event, so a test can raise it with Invoke, and the
    // returned subscription is the caller's to keep or drop.
    engine::Subscription SubscribeTrainExited(std::function<void(bool)> h) override {
        return exited.Subscribe(std::move(h));
    }
    engine::Subscription SubscribeTrainCrashed(std::function<void()> h) override {
        return crashed.Subscribe(std::move(h));
    }
    engine::Subscription SubscribeConnectionLaid(std::function<void()> h) override {
        return laid.Subscribe(std::move(h));
    }
    engine::Subscription SubscribeUnhandledTouch(std::function<void()> h) override {
        return touched.Subscribe(std::move(h));
    }
    void SetSignPulse(bool on) override { pulse = on; }
    void PulseSignsOnce(float delay, const std::string& destination, int heading) override {
        // to_string writes a float with six decimals, so a delay of 0.5 to exit "2" with heading 1
        // is stored as "0.500000 2 1".
        singlePulses.push_back(std::to_string(delay) + " " + destination + " " + std::to_string(heading));
    }
    void ResetResults(bool score, bool stars, bool cargo) override {
        // One letter for each count that is taken back: S for score, * for stars, C for cargo.
        // Without the stars the entry reads "SC". ResetDifficulty adds its D to the same list, so
        // the order of the two calls can be checked as well.
        resets.push_back(std::string(score ? "S" : "") + (stars ? "*" : "") + (cargo ? "C" : ""));
    }
    void ResetDifficulty() override { resets.push_back("D"); }
    engine::Subscription SubscribeTrainSpawned(std::function<void(sy::Train&)> h) override {
        return spawned.Subscribe(std::move(h));
    }
    engine::Subscription SubscribeNewWreck(std::function<void()> h) override {
        return wrecked.Subscribe(std::move(h));
    }
    void SweepWreck(const sy::TutorialWreckSweep& sweep) override {
        // R stands for the carriages and C for the cargo, so a full sweep reads "RC" and one that
        // leaves the cargo reads "R".
        sweeps.push_back(std::string(sweep.cleanCarriages ? "R" : "") + (sweep.cleanCargo ? "C" : ""));
    }
    int trains = 0;
    bool pulse = false;
    std::vector<std::string> resets;
    std::vector<std::string> singlePulses;
    std::vector<std::string> sweeps;
    engine::Event<sy::Train&> spawned;
    engine::Event<> wrecked;
    engine::Event<bool> exited;
    engine::Event<> crashed;
    engine::Event<> laid;
    engine::Event<> touched;
};

// A step that ends on a tap. The first value is the time that has to pass before a tap counts, so
// most tests pass 0 and run a few frames before tapping.
TutorialDataStep ClickStep(float from, float to) {
    TutorialDataStep s;
    s.exitEventData.exitCondition = ExitCondition::CLICK;
    s.exitEventData.duration = {from, to};
    return s;
}

// Both ends of the duration are the same, so the step ends at one known time and the tests can
// count frames to it.
TutorialDataStep TimeStep(float seconds) {
    TutorialDataStep s;
    s.exitEventData.exitCondition = ExitCondition::TIME_UP;
    s.exitEventData.duration = {seconds, seconds};
    return s;
}

// Holds one runner with its events, a fake host and a record of every step that starts. Time moves
// just when a test calls Frames or Update, and taps are OnPointerClick calls, so each transition
// happens at a known point.
class TutorialRunnerTest : public tutorial_test::TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // The runner asks for the frame time at each update, so a step's timer grows by dt, 0.1 s,
        // with every call and real time plays no part.
        runner.frameTime = [this] { return dt; };
        runner.context.events = &events;
        // Knows the one key HELLO, whose text has a placeholder. Any other key comes back
        // unchanged.
        runner.localise = [](const std::string& key) { return key == "HELLO" ? "Hello {0}" : key; };
        // Records sequence and step at each start, so a step that is entered again after going
        // back appears twice.
        started = events.OnTutorialStepStarted.Subscribe([this](sy::TutorialData&, int seq, int step) {
            visited.push_back({seq, step});
        });
        finished = events.OnTutorialFinished.Subscribe([this](sy::TutorialData&) { ++finishes; });
    }
    /// A tutorial of one sequence per list of steps.
    std::shared_ptr<sy::TutorialData> Make(const std::vector<std::vector<TutorialDataStep>>& sequences,
                                           TutorialCompleteFlags onComplete = TutorialCompleteFlags::NONE) {
        auto t = std::make_shared<sy::TutorialData>();
        t->set_name("Tute_Test");
        for (const auto& steps : sequences) {
            sy::TutorialDataSequence& seq = t->sequences.emplace_back();
            seq.steps = steps;
            // Starts every sequence with blank flag data, so the flags seen in a test come from
            // what that test sets.
            seq.flagData = sy::TutorialFlagData{};
        }
        t->setFlagsOnComplete = onComplete;
        // Runs after the sequences and the completion flags are in place. A test that changes flag
        // data afterwards calls it again.
        t->ValidateFlags();
        return t;
    }
    void Frames(float seconds) {
        // The small margin absorbs rounding in the summed time. For 0.5 s at 0.1 s a frame the
        // loop makes five updates; a sum that lands just under 0.5 would otherwise add a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            runner.Update();
    }

    float dt = 0.1f;
    sy::TutorialRunnerEvents events;
    sy::TutorialRunner runner;
    RunnerFakeHost host;
    std::vector<std::pair<int, int>> visited;
    int finishes = 0;
    engine::Subscription started;
    engine::Subscription finished;
};

TEST_F(TutorialRunnerTest, AClickStepEndsOnlyOnATapAfterItsMinimum) {
    // The tap after 0.5 s comes before the 1 s minimum and just sets the fast-forward request.
    // With 0.7 s more the step is at 1.2 s, and the second tap ends it. It is the single step, so
    // the tutorial finishes with it.
    auto t = Make({{ClickStep(1.0f, 3.0f)}});
    runner.RunTutorial(t, host);
    Frames(0.5f);
    runner.OnPointerClick();
    EXPECT_TRUE(runner.IsTutorialRunning()) << "too early: the tap only asks to go on";
    EXPECT_TRUE(runner.requestedTapFastForward());
    Frames(0.7f);
    runner.OnPointerClick();
    EXPECT_TRUE(runner.IsTutorialFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(t->HasTutorialBeenCompleted()) << "ran to its end";
    EXPECT_EQ(events.activeTutorial, nullptr);
}

TEST_F(TutorialRunnerTest, AnUnfinishedTutorialIsNotCompleted) {
    // The tap ends the first of two steps and leaves the second running, so neither the tutorial's
    // completion nor its PlacedTiles flag may be stored yet.
    auto t = Make({{ClickStep(0.0f, 1.0f), ClickStep(0.0f, 1.0f)}}, TutorialCompleteFlags::PlacedTiles);
    runner.RunTutorial(t, host);
    Frames(0.5f);
    runner.OnPointerClick();
    EXPECT_EQ(runner.stepIndex(), 1);
    EXPECT_FALSE(t->HasTutorialBeenCompleted());
    EXPECT_FALSE(Progress().IsSet(TutorialCompleteFlags::PlacedTiles));
}

TEST_F(TutorialRunnerTest, StepsMoveBySkipsGoBackAndAdditionalExits) {
    struct Case {
        const char* name;
        std::vector<TutorialDataStep> steps;
        float seconds;
        std::vector<std::pair<int, int>> visited;
    };
    TutorialDataStep skip2 = TimeStep(1.0f);
    // Skipping comes on top of the normal advance: from step 0 the runner goes to 0 + 1 + 2 = 3.
    skip2.skipStepsForward = 2;
    TutorialDataStep failBack3 = TimeStep(10.0f);
    // The failure exit fires after 1 s, long before the step's own 10 s. Going back 3 from step 1
    // would give -2, which is held at step 0.
    failBack3.exitEventForFailure.exitCondition = ExitCondition::TIME_UP;
    failBack3.exitEventForFailure.duration = {1.0f, 1.0f};
    failBack3.goBackOnFail = 3;
    TutorialDataStep backOne = TimeStep(10.0f);
    ExitEventData other;
    other.exitCondition = ExitCondition::TIME_UP;
    other.duration = {4.0f, 4.0f};
    // An additional exit carries its own move. After 4 s in step 1 it goes to 1 - 1 = 0, while the
    // step's main exit at 10 s is never reached.
    other.stepDelta = -1;
    backOne.otherExitConditions = {other};
    const std::vector<Case> cases = {
        {"skip 2 of 5", {skip2, TimeStep(9), TimeStep(9), TimeStep(9), TimeStep(9)}, 1.05f, {{0, 0}, {0, 3}}},
        {"back 3 from step 1 stops at 0", {TimeStep(1.0f), failBack3}, 2.05f, {{0, 0}, {0, 1}, {0, 0}}},
        {"an additional exit goes back", {TimeStep(1.0f), backOne}, 5.05f, {{0, 0}, {0, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        visited.clear();
        // Each case gets its own runner but shares the fixture's events, so the subscription from
        // SetUp still fills visited.
        sy::TutorialRunner fresh;
        fresh.frameTime = [this] { return dt; };
        fresh.context.events = &events;
        // The cases stop in the middle of a tutorial, so the last one would still be registered as
        // active when the next case starts.
        events.activeTutorial.reset();
        fresh.RunTutorial(Make({c.steps}), host);
        // The times end half a frame past the expected change. For 1.05 s there are 11 updates, or
        // 1.1 s: enough for the 1 s exit in spite of rounding, and too little for the step after
        // it to end.
        for (float t = 0.0f; t < c.seconds - 1e-4f; t += dt)
            fresh.Update();
        EXPECT_EQ(visited, c.visited);
    }
}

TEST_F(TutorialRunnerTest, FlagsOfSequencesAndStepsAreSetAtTheirOrder) {
    TutorialDataStep pre = ClickStep(0.0f, 1.0f);
    pre.flagData =
        sy::TutorialFlagData{TutorialCompleteFlags::GoToEditTiles, sy::TutorialFlagData::Order::PRE};
    TutorialDataStep post = ClickStep(0.0f, 1.0f);
    post.flagData =
        sy::TutorialFlagData{TutorialCompleteFlags::PlacedTiles, sy::TutorialFlagData::Order::POST};
    // The second sequence has no steps, so no tap can end it; the runner has to walk through it by
    // itself and still set its flag.
    auto t = Make({{pre, post}, {}});
    t->sequences[1].flagData =
        sy::TutorialFlagData{TutorialCompleteFlags::HasBegunSecondShift, sy::TutorialFlagData::Order::POST};
    // Needed a second time because the sequence's flag data was changed after Make had already
    // validated the tutorial.
    t->ValidateFlags();
    runner.RunTutorial(t, host);
    // No update has run yet, so the PRE flag has to be set by RunTutorial itself when it starts
    // the first step.
    EXPECT_TRUE(Progress().IsSet(TutorialCompleteFlags::GoToEditTiles)) << "PRE: at the step's start";
    Frames(0.2f);
    runner.OnPointerClick();
    EXPECT_FALSE(Progress().IsSet(TutorialCompleteFlags::PlacedTiles)) << "POST: not before the step ends";
    Frames(0.2f);
    // One tap ends the last step and, with it, the whole tutorial: the step's POST flag, the empty
    // sequence's POST flag and the completion are all there without another update.
    runner.OnPointerClick();
    EXPECT_TRUE(Progress().IsSet(TutorialCompleteFlags::PlacedTiles));
    EXPECT_TRUE(Progress().IsSet(TutorialCompleteFlags::HasBegunSecondShift))
        << "an empty sequence is passed";
    EXPECT_TRUE(runner.IsTutorialFinished());
    EXPECT_TRUE(t->HasTutorialBeenCompleted());
}

TEST_F(TutorialRunnerTest, TheTrainsExitDecidesAtTheLastTrain) {
    RunnerFakeRound round;
    runner.context.round = &round;
    TutorialDataStep drag;
    drag.exitEventData.exitCondition = ExitCondition::ALL_TRAINS_EXITED;
    drag.exitEventData.successMetric = 1;
    // Copied after the metric is set, so success and failure wait for the same moment, the last
    // train leaving. The number of right exits then decides: at least 1 moves on, fewer goes back
    // one step.
    drag.exitEventForFailure = drag.exitEventData;
    drag.goBackOnFail = 1;
    auto t = Make({{ClickStep(0.0f, 1.0f), drag, ClickStep(0.0f, 1.0f)}});
    runner.RunTutorial(t, host);
    Frames(0.2f);
    runner.OnPointerClick();
    // Set before the next update, so the drag step finds a train in play the first time it looks.
    round.trains = 1;
    Frames(0.5f);
    EXPECT_EQ(runner.stepIndex(), 1) << "a train is in play";
    // A false exit adds nothing to the successes. The step is decided at the update after the
    // train count has dropped to 0: 0 of the 1 needed is a failure, so step 1 goes back to step 0.
    round.exited.Invoke(false);
    round.trains = 0;
    Frames(0.1f);
    EXPECT_EQ(runner.stepIndex(), 0) << "the train left by a wrong exit: back";
    Frames(0.2f);
    runner.OnPointerClick();
    round.trains = 1;
    Frames(0.2f);
    // On the second try the exit is a right one, which meets the metric of 1, and the same drop to
    // 0 trains now leads on to step 2. The failed try does not count against it.
    round.exited.Invoke(true);
    round.trains = 0;
    Frames(0.1f);
    EXPECT_EQ(runner.stepIndex(), 2) << "delivered";
}

TEST_F(TutorialRunnerTest, StepComponentsDriveTheExitSignsThroughTheRound) {
    RunnerFakeRound round;
    runner.context.round = &round;
    TutorialDataStep on = ClickStep(0.0f, 1.0f);
    on.stepComponents = {std::make_shared<sy::TutorialStepComponentEnableLollipopPulse>()};
    TutorialDataStep once = ClickStep(0.0f, 1.0f);
    auto single = std::make_shared<sy::TutorialStepComponentTriggerSingleLollipopPulse>();
    single->pulseDelay = 0.5f;
    single->destination = "2";
    single->entranceHeading = 1;
    once.stepComponents = {single};
    TutorialDataStep off = ClickStep(0.0f, 1.0f);
    off.stepComponents = {std::make_shared<sy::TutorialStepComponentDisableLollipopPulse>()};
    runner.RunTutorial(Make({{on, once, off}}), host);
    // The component has acted before any update, so step components begin as part of starting the
    // step.
    EXPECT_TRUE(round.pulse);
    Frames(0.2f);
    runner.OnPointerClick();
    EXPECT_TRUE(round.pulse) << "stays on until a later step switches it off";
    // Delay, destination and heading reach the round in one call, made when the second step
    // starts.
    EXPECT_EQ(round.singlePulses, std::vector<std::string>{"0.500000 2 1"});
    Frames(0.2f);
    runner.OnPointerClick();
    EXPECT_FALSE(round.pulse);
}

TEST_F(TutorialRunnerTest, ResetStepsTakeTheRoundsCountsBackAtTheStepsStartOrEnd) {
    RunnerFakeRound round;
    runner.context.round = &round;
    TutorialDataStep atEnd = ClickStep(0.0f, 1.0f);
    // Left at its defaults, this component resets score, stars and cargo, and does so when its
    // step ends.
    atEnd.stepComponents = {std::make_shared<sy::TutorialStepComponentResetScoreAndStars>()};
    TutorialDataStep atStart = ClickStep(0.0f, 1.0f);
    auto early = std::make_shared<sy::TutorialStepComponentResetScoreAndStars>();
    early->resetAtBeginning = true;
    early->resetStars = false;
    atStart.stepComponents = {early, std::make_shared<sy::TutorialStepComponentResetDifficulty>()};
    runner.RunTutorial(Make({{atEnd, atStart}}), host);
    EXPECT_TRUE(round.resets.empty()) << "the default waits for the step's end";
    Frames(0.2f);
    runner.OnPointerClick();
    // A single tap causes all three entries. The first step's end writes "S*C" before the second
    // step's start writes "SC" and then "D", in the order its components are listed.
    EXPECT_EQ(round.resets, (std::vector<std::string>{"S*C", "SC", "D"}));
    Frames(0.2f);
    runner.OnPointerClick();
    EXPECT_EQ(round.resets.size(), 3u) << "nothing more at the early reset's end";
}

TEST_F(TutorialRunnerTest, AWreckIsSweptAtTheStepsStartAndAfterEachCrashOfTheStepOnly) {
    RunnerFakeRound round;
    runner.context.round = &round;
    // The first step sweeps at its start and after crashes; the second only after crashes, carriages only.
    TutorialDataStep both = ClickStep(0.0f, 1.0f);
    // With the defaults both switches are on: a full sweep at the start of the step and another
    // after each new wreck.
    both.stepComponents = {std::make_shared<sy::TutorialStepComponentCleanUpCrashedCargo>()};
    TutorialDataStep onCrash = ClickStep(0.0f, 1.0f);
    auto later = std::make_shared<sy::TutorialStepComponentCleanUpCrashedCargo>();
    // The start sweep is off and the cargo stays, so this step writes nothing until a wreck is
    // reported and then "R" instead of "RC".
    later->cleanCarsOnStepStart = false;
    later->sweep.cleanCargo = false;
    onCrash.stepComponents = {later};
    runner.RunTutorial(Make({{both, onCrash, ClickStep(0.0f, 1.0f)}}), host);
    EXPECT_EQ(round.sweeps, std::vector<std::string>{"RC"});
    round.wrecked.Invoke();
    EXPECT_EQ(round.sweeps, (std::vector<std::string>{"RC", "RC"}));
    Frames(0.2f);
    runner.OnPointerClick();
    EXPECT_EQ(round.sweeps.size(), 2u) << "nothing is swept before the second step's first crash";
    round.wrecked.Invoke();
    // The total at the end of the test is 3, so this wreck added one entry. The first step's
    // handler is gone and did not sweep a second time.
    EXPECT_EQ(round.sweeps.back(), "R");
    Frames(0.2f);
    runner.OnPointerClick();
    // The third step has no sweep component, and the second one's subscription ended with its
    // step, so the count stays at 3.
    round.wrecked.Invoke();
    EXPECT_EQ(round.sweeps.size(), 3u) << "a crash after the step is left for the salvage";
}

TEST_F(TutorialRunnerTest, TrainComponentsFollowSpawnsOnlyWhileTheirStepRuns) {
    RunnerFakeRound round;
    runner.context.round = &round;
    TutorialDataStep give = ClickStep(0.0f, 1.0f);
    auto add = std::make_shared<sy::TutorialStepComponentAddComponentsToTrain>();
    // Without this switch the component is about the trains already there; with it, it also
    // listens for new ones, which the subscription on the spawn event shows.
    add->alsoAffectAnyTrainsThatSpawnWhileThisStepIsActive = true;
    give.stepComponents = {add};
    runner.RunTutorial(Make({{give, ClickStep(0.0f, 1.0f)}}), host);
    EXPECT_TRUE(round.spawned.HasSubscribers());
    Frames(0.2f);
    runner.OnPointerClick();
    // The component has to drop its subscription when its step ends, or later trains would still
    // be changed.
    EXPECT_FALSE(round.spawned.HasSubscribers()) << "a train spawned after the step gets nothing";
}

TEST_F(TutorialRunnerTest, AMarkStepCompletesTheTutorialBeforeItsEndOnce) {
    TutorialDataStep mark = ClickStep(0.0f, 1.0f);
    // Completes the tutorial as soon as its step starts, which is why the check after the first
    // tap already finds it completed while this step is still running.
    mark.stepComponents = {std::make_shared<sy::TutorialStepComponentMarkTutorialDone>()};
    auto tutorial = Make({{ClickStep(0.0f, 1.0f), mark}}, TutorialCompleteFlags::USEME_X);
    int succeeded = 0;
    // The event is static and shared by all tutorials. The subscription is a local declared after
    // the counter, so it is gone before the counter it refers to.
    auto counted = sy::TutorialData::OnTutorialSucceeded.Subscribe([&](sy::TutorialData&) { ++succeeded; });
    runner.RunTutorial(tutorial, host);
    EXPECT_FALSE(tutorial->HasTutorialBeenCompleted());
    Frames(0.2f);
    runner.OnPointerClick();
    EXPECT_TRUE(tutorial->HasTutorialBeenCompleted()) << "left here, it is not shown again";
    Frames(0.2f);
    runner.OnPointerClick();
    EXPECT_TRUE(runner.IsTutorialFinished());
    EXPECT_EQ(succeeded, 1) << "the end does not complete it a second time";
}

TEST_F(TutorialRunnerTest, StepTextsAreLocalisedAndTakeParameters) {
    TutorialDataStep hello = ClickStep(0.0f, 1.0f);
    hello.tutorialText = "HELLO";
    // Set before the run because the first step's text is built when the step starts. HELLO
    // becomes "Hello {0}", and the first parameter then replaces {0}.
    events.tutorialTextParamaters = {"Mons"};
    runner.RunTutorial(Make({{hello}}), host);
    EXPECT_EQ(runner.currentText(), "Hello Mons");
}

TEST_F(TutorialRunnerTest, HiddenAndInputSteps) {
    TutorialDataStep hidden = ClickStep(0.0f, 1.0f);
    hidden.shouldBeHidden = true;
    // A separate choice from hiding: it takes input away from the tutorial window so that touches
    // get through to the game. The next step does not ask for it, and the window gets its input
    // back.
    hidden.allowGameInput = true;
    runner.RunTutorial(Make({{hidden, ClickStep(0.0f, 1.0f)}}), host);
    EXPECT_EQ(host.hides, 1);
    EXPECT_FALSE(host.inputEnabled) << "touches go to the game";
    Frames(0.2f);
    runner.OnPointerClick();
    // Exactly one show in the whole run, so a tutorial that begins with a hidden step does not
    // open its window first.
    EXPECT_EQ(host.shows, 1) << "back after the hidden step";
    EXPECT_TRUE(host.inputEnabled);
}

}  // namespace
