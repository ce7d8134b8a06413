// The hint steps on a small fake round with bare trains: when each hand comes and where, the holds the
// tutorial begins and ends for the player, the connection it lays, the player's own hold that must last,
// and the flag listener that hints until a connection is laid.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "trains/train.h"
#include "tutorial_test_support.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/hints/handy_hint_flag_listener.h"
#include "tutorials/hints/tutorial_step_component_hold_train.h"
#include "tutorials/hints/tutorial_step_component_hold_train_drag_connection.h"
#include "tutorials/hints/tutorial_step_component_player_hold_train.h"
#include "tutorials/hints/tutorial_step_component_tap_on_train.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace {

using sy::TutorialCompleteFlags;

// Runs each hint step against a fake round and checks what the player would see and what the round
// is told to do. The fixture puts the round, the runner's events, a hand factory and a bare
// behaviour that owns the routines into one TutorialStepContext, which a step gets at its start
// and again at its end. Run() then moves game time on, and with it the hands, while the fake round
// records holds, drags and laid connections. A test raises the round's events itself to play the
// player's part. The flag listener has no step: it is bound to a round and a hand factory
// directly, and is woken by the saved progress.
class HintHost : public engine::Behaviour {};

// Queries return plain fields that a test sets, commands are counted or recorded, and only the
// laid and touched events reach their subscribers. The exit and crash subscriptions come back
// empty, so those handlers are never called.
class HintFakeRound : public sy::ITutorialRound {
  public:
    bool HasOverrideTrainsWaiting() const override { return false; }
    int TrainsInPlay() const override { return static_cast<int>(trains.size()); }
    std::vector<sy::Train*> Trains() const override { return trains; }
    sy::TrackGate* BestExitFor(const sy::Train&) const override { return nullptr; }
    // The spot lies the given distance along x from the exit, so 90 units in gives 300 + 90 = 390,
    // the x the drag test expects.
    bool ExitSpot(const sy::Train&, float distance, engine::Vector3& spot) const override {
        spot = exit + engine::Vector3(distance, 0.0f, 0.0f);
        return true;
    }
    // Stands for the player's own hold, the same for every train. SetTutorialHold leaves it alone,
    // so a hold begun by the tutorial never counts as the player's.
    bool IsTrainHeld(const sy::Train&) const override { return held; }
    engine::Subscription SubscribeTrainExited(std::function<void(bool)>) override { return {}; }
    engine::Subscription SubscribeTrainCrashed(std::function<void()>) override { return {}; }
    engine::Subscription SubscribeConnectionLaid(std::function<void()> h) override {
        return laid.Subscribe(std::move(h));
    }
    engine::Subscription SubscribeUnhandledTouch(std::function<void()> h) override {
        return touched.Subscribe(std::move(h));
    }
    void SetSignPulse(bool) override {}
    void PulseSignsOnce(float, const std::string&, int) override {}
    // The whole sequence is kept, not just the last state, so comparing with {true, false} also
    // catches a second hold or a second release.
    void SetTutorialHold(sy::Train&, bool on) override { holds.push_back(on); }
    void DragConnectionToward(sy::Train&, engine::Vector3 position) override {
        ++drags;
        lastDrag = position;
    }
    // Raises the same event as a connection laid by the player, so whoever subscribed to
    // SubscribeConnectionLaid hears the tutorial's connection too.
    void FinaliseConnection(sy::Train&) override {
        ++laidByTutorial;
        laid.Invoke();
    }

    std::vector<sy::Train*> trains;
    engine::Vector3 exit{300.0f, 0.0f, 0.0f};
    bool held = false;
    std::vector<bool> holds;
    int drags = 0;
    int laidByTutorial = 0;
    engine::Vector3 lastDrag{0.0f};
    engine::Event<> laid;
    engine::Event<> touched;
};

class HintStepsTest : public tutorial_test::TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        owner = &engine::GameObject::Create("Host").AddComponent<HintHost>();
        train = &engine::GameObject::Create("Train").AddComponent<sy::Train>();
        round.trains = {train};
        context.routineOwner = owner;
        context.round = &round;
        context.events = &events;
        // Each call makes a new hand and counts it, which lets a test prove that a hint did not
        // come back with a second one.
        context.makeHandyHint = [this] {
            sy::HandyHint& h = engine::GameObject::Create("Hand").AddComponent<sy::HandyHint>();
            ++handsMade;
            return &h;
        };
        eng().Frame(0.0);
    }
    /// Seconds of 10 ms frames (the runner's update once a frame).
    void Run(float seconds) {
        // The tolerance absorbs the rounding of the summed 0.01f steps: Run(1.0f) is 100 frames,
        // where a bare t < seconds could run one more.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) {
            eng().Frame(0.01);
            // The frame comes first, so the steps' update handlers see the time of the frame just
            // run.
            events.OnTutorialUpdate.Invoke();
        }
    }

    engine::Behaviour* owner = nullptr;
    sy::Train* train = nullptr;
    HintFakeRound round;
    sy::TutorialRunnerEvents events;
    sy::TutorialStepContext context;
    int handsMade = 0;
};

// A touch on nothing brings the hint forward only while hasShownHint is false. In the third case
// the touch is ignored and the hand still waits its full delay, hence no tap in the first second.
TEST_F(HintStepsTest, TheTapHintComesAfterItsDelayOrAtOnceOnATouchOnNothing) {
    struct Case {
        bool hasShownHint;
        bool touch;
        int tapsBy1s;
    };
    for (const Case c : {Case{false, false, 0}, Case{false, true, 1}, Case{true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "hasShownHint " << c.hasShownHint << ", touch " << c.touch);
        auto step = std::make_shared<sy::TutorialStepComponentTapOnTrain>();
        step->hasShownHint = c.hasShownHint;
        step->StepStarted(context);
        sy::HandyHint* hand = step->handyHint();
        ASSERT_NE(hand, nullptr);
        if (c.touch) round.touched.Invoke();
        Run(1.0f);
        EXPECT_EQ(hand->clicks(), c.tapsBy1s);
        // This makes 2.5 s in all: the 2 s delay and the 0.39 s descent put the first tap at about
        // 2.39 s, even without a touch.
        Run(1.5f);
        EXPECT_GE(hand->clicks(), 1) << "the hint has come by its delay of 2 s";
        // The hand is destroyed while the test goes on, so it is watched through a Ref taken
        // beforehand; the raw pointer must not be used after that.
        const engine::Ref<sy::HandyHint> gone(hand);
        step->StepEnded(context);
        Run(1.1f);
        EXPECT_FALSE(gone.IsAlive()) << "the hand goes a second after the step";
    }
}

TEST_F(HintStepsTest, TheTapHintRepeatsAfterEachTap) {
    auto step = std::make_shared<sy::TutorialStepComponentTapOnTrain>();
    step->delayBeforeShowing = 0.1f;
    step->delayBeforeRepeat = 0.5f;
    step->StepStarted(context);
    // Each round: the descent (0.39 s), one tap and its second, then the repeat delay.
    Run(2.0f + 1.89f * 2.0f);
    // Taps fall at about 0.49 s, 2.38 s and 4.27 s. The run stops at 5.78 s, before a fourth at
    // about 6.16 s.
    EXPECT_EQ(step->handyHint()->clicks(), 3);
    step->StepEnded(context);
}

TEST_F(HintStepsTest, TheHoldHintHoldsTheTrainUntilTheStepEnds) {
    auto step = std::make_shared<sy::TutorialStepComponentHoldTrain>();
    step->handPositionOffset = {0.0f, 0.0f, 5.0f};
    step->StepStarted(context);
    // The hand appears at 2 s and has finished its descent by 2.5 s, while the train's hold starts
    // only at 3 s. Stopping between the two shows the hand pressed with no hold recorded yet.
    Run(2.5f);
    sy::HandyHint* hand = step->handyHint();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->pressed()) << "the hand is down on the train";
    EXPECT_FLOAT_EQ(hand->position().z, 5.0f);
    EXPECT_TRUE(round.holds.empty()) << "the hold begins a second after the hand appears";
    Run(1.0f);
    EXPECT_EQ(round.holds, std::vector<bool>{true});
    const engine::Ref<sy::HandyHint> gone(hand);
    step->StepEnded(context);
    EXPECT_EQ(round.holds, (std::vector<bool>{true, false}));
    // Read straight after StepEnded, before another frame runs, while the hand still exists: the
    // press ends at once but the object stays for its lift-off.
    EXPECT_FALSE(hand->pressed()) << "the hand lifts off";
    Run(0.4f);
    EXPECT_FALSE(gone.IsAlive()) << "gone after the lift-off";
}

TEST_F(HintStepsTest, TheTutorialLaysTheConnectionAndKeepsTheTrainHeldToTheStepsEnd) {
    auto step = std::make_shared<sy::TutorialStepComponentHoldTrainDragConnection>();
    step->StepStarted(context);
    Run(3.0f + 0.5f);  // shown at 2 s, held at 3 s
    EXPECT_EQ(round.holds, std::vector<bool>{true});
    EXPECT_EQ(round.drags, 0) << "the drag waits 3 s of holding";
    // Now at 7.7 s: the drag began at 6 s, after 3 s of holding, so the hand has reached its end
    // but the connection is not due until 8 s.
    Run(3.0f + 1.2f);
    EXPECT_GT(round.drags, 10) << "the pending connection follows the hand every frame";
    EXPECT_NEAR(round.lastDrag.x, 390.0f, 1.0f) << "90 units in from the exit";
    EXPECT_EQ(round.laidByTutorial, 0);
    Run(1.0f);
    EXPECT_EQ(round.laidByTutorial, 1) << "laid 2 s after the drag began";
    EXPECT_EQ(round.holds, std::vector<bool>{true}) << "still held: static until the step ends";
    step->StepEnded(context);
    EXPECT_EQ(round.holds, (std::vector<bool>{true, false}));
}

TEST_F(HintStepsTest, AStepThatEndsDuringTheDragLaysNothing) {
    auto step = std::make_shared<sy::TutorialStepComponentHoldTrainDragConnection>();
    step->trainIsStaticUntilStepEnded = false;
    step->StepStarted(context);
    // At 6.5 s the drag is half a second old. The 3 s run after the step's end passes the 8 s mark
    // at which the connection would have been laid.
    Run(6.5f);
    ASSERT_GT(round.drags, 0);
    step->StepEnded(context);
    Run(3.0f);
    EXPECT_EQ(round.laidByTutorial, 0) << "the later call finds no hand";
    EXPECT_EQ(round.holds, (std::vector<bool>{true, false}));
}

TEST_F(HintStepsTest, ThePlayersHoldMustLastInOneGo) {
    engine::TimeState* before = &engine::Time::State();
    engine::TimeState clock;
    clock.deltaTime = 0.125f;  // exact in binary: eight frames are one second
    // The test calls the updates itself and runs no engine frames while this clock is installed,
    // so each update counts for exactly 0.125 s.
    engine::Time::Install(&clock);
    auto step = std::make_shared<sy::TutorialStepComponentPlayerHoldTrain>();
    step->StepStarted(context);
    auto updates = [this](int n) {
        for (int i = 0; i < n; ++i)
            events.OnTutorialUpdate.Invoke();
    };
    round.held = true;
    updates(6);
    EXPECT_FALSE(step->IsFinished()) << "0.75 s";
    round.held = false;
    updates(1);
    EXPECT_FLOAT_EQ(step->timePlayerBeganHold(), -1.0f) << "letting go starts again";
    round.held = true;
    // The six updates before the release must not count: together with these they would make 1.75
    // s. Eight are still not enough, and the ninth finishes the step.
    updates(8);
    EXPECT_FALSE(step->IsFinished()) << "a fresh hold of exactly 1 s";
    updates(1);
    EXPECT_TRUE(step->IsFinished());
    step->StepEnded(context);
    // The installed clock is a local of this test, so the earlier one has to be back before it
    // goes out of scope. The checks above are all EXPECTs, which do not return early, so a failed
    // one cannot skip this line.
    engine::Time::Install(before);
}

TEST_F(HintStepsTest, TheFlagListenerHintsOnceItsFlagIsSetUntilAConnectionIsLaid) {
    auto& listener = engine::GameObject::Create("Listener").AddComponent<sy::HandyHintFlagListener>();
    listener.listenToFlag = TutorialCompleteFlags::GoConnectFirstTrain;
    auto fake = std::make_shared<HintFakeRound>();
    fake->trains = {train};
    listener.Bind(fake, context.makeHandyHint);
    Run(0.1f);
    Progress().AddFlag(TutorialCompleteFlags::PlacedTiles);
    EXPECT_EQ(listener.handyHint(), nullptr) << "another flag";
    Progress().AddFlag(TutorialCompleteFlags::GoConnectFirstTrain);
    // The hand is made as soon as the flag is set, and only its first drag waits for the delay.
    // That is why it can be fetched here and found with no drags at 1.9 s.
    sy::HandyHint* hand = listener.handyHint();
    ASSERT_NE(hand, nullptr);
    Run(1.9f);
    EXPECT_EQ(hand->dragsShown(), 0) << "the hint waits its delay of 2 s";
    Run(0.2f);
    EXPECT_EQ(hand->dragsShown(), 1);
    Run(3.0f);
    EXPECT_EQ(hand->dragsShown(), 1) << "the hand rests after one drag";
    fake->touched.Invoke();
    EXPECT_EQ(hand->dragsShown(), 2) << "a touch on nothing shows it again at once";
    Progress().AddFlag(TutorialCompleteFlags::ShowTileShop);
    EXPECT_EQ(hand->dragsShown(), 2) << "the flag was set already";
    const engine::Ref<sy::HandyHint> gone(hand);
    fake->laid.Invoke();
    EXPECT_EQ(listener.handyHint(), nullptr);
    Run(1.1f);
    EXPECT_FALSE(gone.IsAlive());
    // Once a connection is laid, neither a touch nor 3 s of waiting, longer than the hint's delay,
    // may call the factory again.
    fake->touched.Invoke();
    Run(3.0f);
    EXPECT_EQ(handsMade, 1) << "the hint does not come back";
}

}  // namespace
