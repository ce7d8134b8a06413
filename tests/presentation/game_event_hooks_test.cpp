// The named-event hooks against the round's real events: a train dragged from one track to another lays
// and finalises a connection, and each hook calls back (or not) by the train's label, the exit gate's
// label and whether that gate lets trains out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/device/haptics.h"
#include "presentation/events/notify_on_event.h"
#include "presentation/events/notify_on_position_event.h"
#include "presentation/events/notify_on_track_event.h"
#include "presentation/events/notify_on_train_event.h"
#include "round/assembly/round_context.h"
#include "round/boosts/boost_manager.h"
#include "round/boosts/ingame_boost.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/level/game_timer.h"
#include "round/pickups/pickup_kinds.h"
#include "round/stars/star_power_controller.h"
#include "support/played_round.h"
#include "trains/carriage/carriage.h"
#include "trains/train_controller_fixture.h"
#include "trains/trains_round.h"

namespace {

using sy::NotifyOnEvent;
using E = NotifyOnEvent::EventName;
using trains_testing::ControllerTest;

// One row of the drag table: two labels and the gate's flag go in, and each remaining bool says
// whether its names must call back. The names without a column, such as TrackHover and the From
// and To track names, are expected in every row whatever the labels.
struct DragCase {
    const char* train;  // the dragged train's label
    const char* gate;   // the label of the other track's exit gate
    bool gateAllowsExit;
    bool correct, incorrect;            // TrackConnectionFinalizedCorrect / Incorrect
    bool hoverCorrect, hoverIncorrect;  // TrackHoverCorrect / Incorrect
    // One flag covers three hooks, so the position, train and track expectations move together; it
    // stays apart from incorrect because the two differ in the wildcard row.
    bool objectIncorrect;               // the position, track and train hooks' incorrect names
};

class HookDragTest : public ControllerTest, public testing::WithParamInterface<DragCase> {};

// Hooks subscribe first, then a train spawned on A is dragged to B by three touch calls, and the
// counts and pointers collected on the way are compared with the row.
TEST_P(HookDragTest, ALaidConnectionCallsBackOnTheNamesItsLabelsMatch) {
    const DragCase& c = GetParam();
    BuildLevel();
    // The train is spawned heading Right, so the gate at B's right end is the one its label is
    // matched with. It is set up before any touch, so both the hover and the finalising see the
    // row's label and flag.
    B().GetExitGate(sy::Heading::Right).destination = sy::Destination(c.gate);
    B().GetExitGate(sy::Heading::Right).allowExit = c.gateAllowsExit;

    // Counts by the name's text. Reading a name that never called back inserts a zero, so the
    // expectations below need no lookup check. It is declared before the hooks that write to it
    // and so outlives them.
    std::map<std::string, int> heard;
    std::vector<std::unique_ptr<NotifyOnEvent>> hooks;
    for (E name : {E::TrackConnectionFinalized, E::TrackConnectionFinalizedCorrect,
                   E::TrackConnectionFinalizedIncorrect, E::TrackHover, E::TrackHoverCorrect,
                   E::TrackHoverIncorrect}) {
        // Each hook sits behind its own pointer, so growing the vector never moves a hook whose
        // callback is already registered.
        hooks.push_back(std::make_unique<NotifyOnEvent>());
        hooks.back()->StartListening(name,
                                     [&heard, name] { ++heard[std::string(*NotifyOnEvent::Name(name))]; });
    }
    sy::NotifyOnPositionEvent position;
    // Null means the hook never called back. Keeping the address of what was handed over lets the
    // test check that it is the very same object and not just an equal one.
    engine::Transform* heardAt = nullptr;
    position.StartListening(sy::NotifyOnPositionEvent::EventName::TrackConnectionFinalizedIncorrect,
                            [&](engine::Transform& t) { heardAt = &t; });
    sy::NotifyOnTrainEvent train;
    sy::Train* heardTrain = nullptr;
    train.StartListening(sy::NotifyOnTrainEvent::EventName::TrackConnectionFinalizedIncorrect,
                         [&](sy::Train* t) { heardTrain = t; });
    sy::NotifyOnTrackEvent toIncorrect, from, to;
    sy::Track *heardToIncorrect = nullptr, *heardFrom = nullptr, *heardTo = nullptr;
    toIncorrect.StartListening(sy::NotifyOnTrackEvent::EventName::TrackConnectionFinalizedToIncorrect,
                               [&](sy::Track& t) { heardToIncorrect = &t; });
    from.StartListening(sy::NotifyOnTrackEvent::EventName::TrackConnectionFinalizedFrom,
                        [&](sy::Track& t) { heardFrom = &t; });
    to.StartListening(sy::NotifyOnTrackEvent::EventName::TrackConnectionFinalizedTo,
                      [&](sy::Track& t) { heardTo = &t; });

    // The Controller entry has to be in the definition before Spawn receives it, since the touches
    // below are sent through the train's controller.
    auto def = Definition(1);
    def->trainBuilder.components.push_back(std::make_shared<sy::ComponentControllerData>());
    def->trainBuilder.components.back()->name = "Controller";
    sy::Train& t = Spawn(def, A(), sy::Heading::Right, c.train, 0.0f);
    // Wait until the train starts to enter before touching it; the limit of 120 steps keeps a
    // train that never enters from hanging the test.
    for (int i = 0; i < 120 && !t.HasBegunEntering(); ++i)
        Step();
    // All three touches carry the id 1, so they form one drag from the train to the middle of B.
    // The step between the move and the release gives the controller a frame with the finger over
    // B. No step follows the release, so the finalised events must have been raised by the time
    // TouchEnded returns.
    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    Ctl(t).TouchMoved(Touch(1, At(B(), 0.5f)));
    Step();
    Ctl(t).TouchEnded(Touch(1, At(B(), 0.5f)));

    EXPECT_EQ(heard["TrackConnectionFinalized"], 1);
    EXPECT_EQ(heard["TrackConnectionFinalizedCorrect"], c.correct ? 1 : 0);
    EXPECT_EQ(heard["TrackConnectionFinalizedIncorrect"], c.incorrect ? 1 : 0);
    EXPECT_EQ(heard["TrackHover"], 1);
    EXPECT_EQ(heard["TrackHoverCorrect"], c.hoverCorrect ? 1 : 0);
    EXPECT_EQ(heard["TrackHoverIncorrect"], c.hoverIncorrect ? 1 : 0);
    // The position hook reports the locomotive's transform, while the train hook in the next line
    // reports the train itself.
    EXPECT_EQ(heardAt, c.objectIncorrect ? &t.Locomotive()->transform() : nullptr);
    EXPECT_EQ(heardTrain, c.objectIncorrect ? &t : nullptr);
    EXPECT_EQ(heardToIncorrect, c.objectIncorrect ? &B() : nullptr);
    // From and To look at neither label nor flag: each row expects A as the source and B as the
    // target.
    EXPECT_EQ(heardFrom, &A());
    EXPECT_EQ(heardTo, &B());
}

// In the row "5" against "3" with an open gate the labels differ, so the incorrect names of the
// plain, hover and object hooks all call back. Closing that gate leaves only the hover one.
INSTANTIATE_TEST_SUITE_P(
    Labels, HookDragTest,
    testing::Values(
        // A wildcard train is never "incorrect" for the plain hook, but is for the object hooks.
        DragCase{"*", "3", true, false, false, false, true, true},
        DragCase{"3", "3", true, true, false, true, false, false},
        DragCase{"5", "3", true, false, true, false, true, true},
        // A gate that lets nobody out is neither; hovering does not look at the gate's flag.
        DragCase{"3", "3", false, false, false, true, false, false},
        DragCase{"5", "3", false, false, false, false, true, false}),
    [](const testing::TestParamInfo<DragCase>& info) {
        // Test names may hold only letters, digits and underscores, so "*" is spelled out. The
        // Open or Closed ending keeps rows with equal labels apart, as in Train3Gate3Open and
        // Train3Gate3Closed.
        const std::string train = std::string(info.param.train) == "*" ? "Wildcard" : info.param.train;
        return "Train" + train + "Gate" + info.param.gate + (info.param.gateAllowsExit ? "Open" : "Closed");
    });

// Fixture for tests that mostly raise events by hand on their source, so that a hook's filtering
// can be checked without playing a round.
class HookTest : public ControllerTest {
  protected:
    /// The round whose events the hooks hear (made on first use).
    sy::RoundContext& Round() {
        // Later calls return the same context, so a hook told to listen in Round() and an event
        // raised through Round() meet at the same source. The timer is attached here because the
        // finish-time names are raised through it.
        if (!round_.Get()) {
            engine::GameObject& root = engine::GameObject::Create("Round");
            round_ = &sy::RoundContext::On(root);
            round_.Get()->SetTimer(root.AddComponent<sy::GameTimer>());
        }
        return *round_.Get();
    }

  private:
    engine::Ref<sy::RoundContext> round_;
};

TEST_F(HookTest, ImmediatelyCallsBackOnceBeforeReturningAndNeverAgain) {
    NotifyOnEvent hook;
    int calls = 0;
    hook.StartListening(E::Immediately, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hook.listeningToEvent(), E::Immediately);
    // The callback has already run inside StartListening, so no subscription is left to remove,
    // although the hook still reports the name until it is stopped.
    EXPECT_EQ(hook.SubscriptionCount(), 0);
    hook.StopListening();
    EXPECT_EQ(hook.listeningToEvent(), E::None);
    EXPECT_EQ(calls, 1);
}

TEST_F(HookTest, NamesWithoutASourceAndUnknownNumbersListenToNothing) {
    // Three different ways to have no source: the empty name, a real name that nothing raises, and
    // a number outside the enum.
    for (E name : {E::None, E::OnCarriageCargoSalvaged, static_cast<E>(12345)}) {
        NotifyOnEvent hook;
        hook.StartListening(name, [] { FAIL() << "no source should call back"; });
        EXPECT_EQ(hook.SubscriptionCount(), 0) << static_cast<int>(name);
    }
    NotifyOnEvent idle;
    idle.StopListening();  // a new hook stops without touching anything
    EXPECT_EQ(idle.listeningToEvent(), E::None);
}

TEST_F(HookTest, CarriageChangedTrackHearsBothCarriageEventsUntilStopped) {
    BuildLevel(false);
    sy::Train& t = Spawn(Definition(1), A());
    sy::Carriage& carriage = *t.Locomotive();
    NotifyOnEvent hook;
    int calls = 0;
    // The event may already have listeners of its own, so the count after stopping is compared
    // with this one and not with zero.
    const int before = testing_support::PlayedRound().parts.OnCarriageEnteredConnection.SubscriberCount();
    hook.StartListening(E::CarriageChangedTrack, [&] { ++calls; });
    // One name, two subscriptions: entering and exiting a connection each count, which makes two
    // calls for the pair raised below.
    EXPECT_EQ(hook.SubscriptionCount(), 2);
    testing_support::PlayedRound().parts.OnCarriageEnteredConnection.Invoke(carriage);
    testing_support::PlayedRound().parts.OnCarriageExitedConnection.Invoke(carriage);
    EXPECT_EQ(calls, 2);
    hook.StopListening();
    testing_support::PlayedRound().parts.OnCarriageEnteredConnection.Invoke(carriage);
    testing_support::PlayedRound().parts.OnCarriageExitedConnection.Invoke(carriage);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(testing_support::PlayedRound().parts.OnCarriageEnteredConnection.SubscriberCount(), before);
}

TEST_F(HookTest, FilteredNamesOfOneSourceNeverBothCallBack) {
    struct Case {
        E name;
        bool achievedMaxTime;
        bool calls;
    };
    // Both names hang on OnTimeBarFull and are told apart by its bool: false calls only
    // FinishTimeRanOut, true only FinishShiftComplete.
    for (const Case& c :
         {Case{E::FinishTimeRanOut, false, true}, Case{E::FinishTimeRanOut, true, false},
          Case{E::FinishShiftComplete, true, true}, Case{E::FinishShiftComplete, false, false}}) {
        NotifyOnEvent hook;
        // The round must be given before StartListening, because names with a source in the round
        // find nothing to subscribe to without one.
        hook.ListenInRound(&Round());
        int calls = 0;
        hook.StartListening(c.name, [&] { ++calls; });
        Round().timer()->OnTimeBarFull.Invoke(c.achievedMaxTime);
        EXPECT_EQ(calls, c.calls ? 1 : 0) << *NotifyOnEvent::Name(c.name) << " " << c.achievedMaxTime;
    }
    // Haptics: each name hears its own feedback type only.
    NotifyOnEvent heavy;
    int calls = 0;
    // No round is given here: the haptic event is static and shared. The medium impact is raised
    // first and must be filtered out, leaving one call from the heavy one.
    heavy.StartListening(E::OnSendHapticImpact_Heavy, [&] { ++calls; });
    sy::HapticAnimationEvent::OnAnimationEvent.Invoke(sy::HapticControl::FeedbackType::Impact_Medium);
    sy::HapticAnimationEvent::OnAnimationEvent.Invoke(sy::HapticControl::FeedbackType::Impact_Heavy);
    EXPECT_EQ(calls, 1);
}

TEST_F(HookTest, ASignsSpinCallsBackBySizeAndNamesItsTrackAndTrain) {
    BuildLevel(false);
    sy::Train& t = Spawn(Definition(1), A());
    auto& sign = engine::GameObject::Create("Sign").AddComponent<sy::TrackLollipop>();
    // The spin event carries the sign, train and carriage but no track, so the track hook can only
    // report B through the sign.
    sign.track = &B();
    std::map<E, int> heard;
    std::vector<std::unique_ptr<NotifyOnEvent>> hooks;
    for (E name : {E::TrackLollipopSuccess, E::TrackLollipopSuccessBig, E::TrackLollipopSuccessSmall}) {
        hooks.push_back(std::make_unique<NotifyOnEvent>());
        hooks.back()->ListenInRound(&Round());
        hooks.back()->StartListening(name, [&heard, name] { ++heard[name]; });
    }
    sy::NotifyOnTrackEvent onTrack;
    onTrack.ListenInRound(&Round());
    sy::Track* track = nullptr;
    onTrack.StartListening(sy::NotifyOnTrackEvent::EventName::TrackLollipopSuccessBig,
                           [&](sy::Track& tr) { track = &tr; });
    sy::NotifyOnTrainEvent onTrain;
    onTrain.ListenInRound(&Round());
    sy::Train* train = nullptr;
    onTrain.StartListening(sy::NotifyOnTrainEvent::EventName::TrackLollipopSuccessSmall,
                           [&](sy::Train* tr) { train = tr; });
    // The last argument is the size. False means small, so the plain and small names count one
    // each and the train hook fires, while the track hook, which listens for big, stays null.
    Round().signs().OnLollipopSpinSuccess.Invoke(sign, t, *t.Locomotive(), false);
    EXPECT_EQ(heard[E::TrackLollipopSuccess], 1);
    EXPECT_EQ(heard[E::TrackLollipopSuccessSmall], 1);
    EXPECT_EQ(heard[E::TrackLollipopSuccessBig], 0);
    EXPECT_EQ(train, &t);
    EXPECT_EQ(track, nullptr);
    Round().signs().OnLollipopSpinSuccess.Invoke(sign, t, *t.Locomotive(), true);
    // The plain name ignores size and has now counted both spins, while the big name has counted
    // only the second.
    EXPECT_EQ(heard[E::TrackLollipopSuccess], 2);
    EXPECT_EQ(heard[E::TrackLollipopSuccessBig], 1);
    EXPECT_EQ(track, &B());
}

TEST_F(HookTest, EveryNameReadsBackFromItsText) {
    // Pins the size of the list, so adding or removing a name means updating this number. The
    // round trip below also fails if two names share a text, since Parse can return only one of
    // them.
    EXPECT_EQ(NotifyOnEvent::All().size(), 105u);
    for (E name : NotifyOnEvent::All())
        EXPECT_EQ(NotifyOnEvent::Parse(*NotifyOnEvent::Name(name)), name);
    // The numeric value is pinned as well as the text, so renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(*NotifyOnEvent::Parse("OnPurchasedTokens")), 2800);
    EXPECT_FALSE(NotifyOnEvent::Parse("NoSuchEvent"));
    EXPECT_FALSE(NotifyOnEvent::Name(static_cast<E>(3)));
}

TEST_F(HookTest, AHookHearsTheTokensOfItsOwnRoundOnly) {
    sy::RoundContext& other = sy::RoundContext::On(engine::GameObject::Create("OtherRound"));
    int heard = 0;
    NotifyOnEvent outside;  // on the map: no round
    outside.StartListening(E::PickedUpToken, [&] { ++heard; });
    EXPECT_EQ(outside.SubscriptionCount(), 0);
    NotifyOnEvent inside;
    inside.ListenInRound(&Round());
    // This hook adds 10 and the outside one adds 1 to the same total, so the sum shows who called:
    // 10 is the inside hook alone, 11 would be both.
    inside.StartListening(E::PickedUpToken, [&] { heard += 10; });
    EXPECT_EQ(inside.SubscriptionCount(), 1);
    BuildLevel(false);
    sy::Train& t = Spawn(Definition(1), A());
    auto& token = engine::GameObject::Create("Token").AddComponent<sy::RoundCurrencyPickup>();
    // The same train and token are used for both rounds, so only the round whose pickups raise the
    // event can make the difference.
    other.pickups().OnPickedUpToken.Invoke(t, token);
    EXPECT_EQ(heard, 0) << "another round's token";
    Round().pickups().OnPickedUpToken.Invoke(t, token);
    EXPECT_EQ(heard, 10);
}

TEST_F(HookTest, AnObjectHookStopsCallingBackAfterStopListening) {
    BuildLevel(false);
    sy::NotifyOnPositionEvent hook;
    int calls = 0;
    hook.StartListening(sy::NotifyOnPositionEvent::EventName::TrainSpawned,
                        [&](engine::Transform&) { ++calls; });
    Spawn(Definition(1), A());
    const int afterFirst = calls;
    EXPECT_EQ(afterFirst, 1);
    hook.StopListening();
    // A second spawn raises the event again, this time with the hook stopped, so the count must
    // stay at one.
    Spawn(Definition(1), B());
    EXPECT_EQ(calls, afterFirst);
    // A train hook name without a source never calls back.
    sy::NotifyOnTrainEvent lost;
    lost.StartListening(sy::NotifyOnTrainEvent::EventName::OnStarsLost, [&](sy::Train*) { ++calls; });
    EXPECT_EQ(lost.SubscriptionCount(), 0);
}

}  // namespace

namespace {

TEST_F(HookTest, BoostNamesHearOnlyTheRocketThrusterAndStarNamesHearTheBar) {
    std::map<E, int> calls;
    std::vector<std::unique_ptr<NotifyOnEvent>> hooks;
    for (E name : {E::UsedRocketBoost, E::RocketBoostFinished, E::RocketBoostFinishedOnAllTrains,
                   E::OnStarPowerFilled, E::OnStarCollected, E::PickedUpToken}) {
        hooks.push_back(std::make_unique<NotifyOnEvent>());
        hooks.back()->ListenInRound(&Round());
        hooks.back()->StartListening(name, [&calls, name] { ++calls[name]; });
        // Every name must really have subscribed, otherwise a zero count further down would prove
        // nothing.
        EXPECT_GT(hooks.back()->SubscriptionCount(), 0) << static_cast<int>(name);
    }
    sy::IngameBoost other;
    // The boost names filter on boostId: this one passes through the same two events as the rocket
    // and must leave both counts at zero.
    other.boostId = "Boost_SpeedUp";
    Round().boostEvents().OnBoostActivated.Invoke(other);
    Round().boostEvents().OnBoostDeactivated.Invoke(other);
    EXPECT_EQ(calls[E::UsedRocketBoost] + calls[E::RocketBoostFinished], 0)
        << "another boost is not the rocket";
    sy::IngameBoost rocket;
    rocket.boostId = "Boost_RocketThruster";
    Round().boostEvents().OnBoostActivated.Invoke(rocket);
    Round().boostEvents().OnBoostDeactivated.Invoke(rocket);
    // This event carries no boost, so there is no id to filter on. The null star passed below is
    // fine for a plain hook, whose callback takes no argument.
    Round().boostEvents().OnAllBoostedTrainsExited.Invoke();
    Round().stars().OnStarPowerFilled.Invoke();
    Round().stars().OnStarCollected.Invoke(nullptr);
    EXPECT_EQ(calls[E::UsedRocketBoost], 1);
    EXPECT_EQ(calls[E::RocketBoostFinished], 1);
    EXPECT_EQ(calls[E::RocketBoostFinishedOnAllTrains], 1);
    EXPECT_EQ(calls[E::OnStarPowerFilled], 1);
    EXPECT_EQ(calls[E::OnStarCollected], 1);
    // Subscribed like the others but never raised, which shows that the boost and star events do
    // not leak into an unrelated name.
    EXPECT_EQ(calls[E::PickedUpToken], 0);
    for (auto& hook : hooks)
        hook->StopListening();
    Round().stars().OnStarPowerFilled.Invoke();
    EXPECT_EQ(calls[E::OnStarPowerFilled], 1) << "stopped hooks hear nothing";
}

}  // namespace
