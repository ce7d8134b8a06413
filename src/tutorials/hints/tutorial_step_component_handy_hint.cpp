/*
 * Shows the train-to-exit drag hint while a tutorial step runs and repeats it after each finish
 * event. The step's context supplies the round, the maker of the hand and the owner of the wait
 * routine, so StepStarted must store it before anything is scheduled. Laying a connection stops
 * the gesture but keeps the hand, so a later touch that no train took can show it again. StepEnded
 * cuts the event connections, cancels the wait and gives up the hand.
 */
#include "tutorials/hints/tutorial_step_component_handy_hint.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/hints/train_exit_drag_hint.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentHandyHint);

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle by the time the wait ends.
engine::Routine HandyHintStepWait(float seconds, std::function<void()> then) {
    engine::WaitRealSeconds wait{seconds};
    co_await wait;
    then();
}

}  // namespace

void TutorialStepComponentHandyHint::Read(const engine::FieldReader& r) {
    r.Read("distanceFromExit", distanceFromExit);
    r.Read("firstDelay", firstDelay);
    r.Read("delayAfterTapToRepeat", delayAfterTapToRepeat);
    r.Read("repeatDelay", repeatDelay);
    r.Read("playAgainImmediatelyOnHintFinish", playAgainImmediatelyOnHintFinish);
    r.Read("findTrainNear", findTrainNear);
}

void TutorialStepComponentHandyHint::StepStarted(const TutorialStepContext& context) {
    context_ = context;
    events_.Clear();
    if (context_.round) {
        events_ += context_.round->SubscribeConnectionLaid([this] { HandleConnectionLaid(); });
        events_ += context_.round->SubscribeUnhandledTouch([this] { HandleUnhandledTouch(); });
    }
    if (!handyHint_ && context_.makeHandyHint) {
        handyHint_ = context_.makeHandyHint();
        if (HandyHint* h = handyHint_.Get())
            handFinished_ = h->OnHandyHintFinished.Subscribe([this] { HandleHintFinished(); });
    }
    HintAfter(firstDelay);
}

void TutorialStepComponentHandyHint::StepEnded(const TutorialStepContext& /*context*/) {
    events_.Clear();
    // Comes before StopHint, so a finish event raised by stopping cannot start a new wait.
    handFinished_.Reset();
    CancelPending();
    if (HandyHint* h = handyHint_.Get()) {
        h->StopHint();
        engine::Destroy(&h->gameObject(), 1.0f);
    }
    handyHint_.Reset();
    context_ = {};
}

void TutorialStepComponentHandyHint::DoHint() {
    HandyHint* h = handyHint_.Get();
    if (!h || !context_.round) return;
    // The result is ignored: with no near train or no exit the hand stays idle, and the next
    // unhandled touch tries again.
    TrainExitDragHint::DoHint(*h, *context_.round, findTrainNear, distanceFromExit);
}

void TutorialStepComponentHandyHint::CancelPending() {
    if (hintCorountine_.IsSet()) engine::StopRoutine(hintCorountine_);
    hintCorountine_ = {};
}

void TutorialStepComponentHandyHint::HintAfter(float seconds) {
    // Cancelling first keeps at most one wait pending, and it happens even when there is no owner
    // to run a new one.
    CancelPending();
    engine::Behaviour* owner = context_.routineOwner.Get();
    if (!owner) return;
    hintCorountine_ = engine::StartRoutine(*owner, HandyHintStepWait(seconds, [this] {
        // The routine is at its end here; forgetting its handle first keeps a later CancelPending
        // from stopping a routine that has already done its work.
        hintCorountine_ = {};
        DoHint();
    }));
}

void TutorialStepComponentHandyHint::HandleConnectionLaid() {
    CancelPending();
    if (HandyHint* h = handyHint_.Get()) h->StopHint();
}

void TutorialStepComponentHandyHint::HandleUnhandledTouch() {
    HandyHint* h = handyHint_.Get();
    // An idle hand plays at once, replacing any wait. During a gesture, or without a hand, the
    // touch is remembered instead, and HandleHintFinished then uses the short delay.
    if (h && !h->IsShowingHint()) {
        CancelPending();
        DoHint();
    } else {
        playAgainImmediatelyOnHintFinish = true;
    }
}

void TutorialStepComponentHandyHint::HandleHintFinished() {
    if (playAgainImmediatelyOnHintFinish) {
        // Reset on use, so one touch shortens one pause: 0.2 s with that default, then back to
        // repeatDelay.
        playAgainImmediatelyOnHintFinish = false;
        HintAfter(delayAfterTapToRepeat);
    } else {
        HintAfter(repeatDelay);
    }
}

}  // namespace sy
