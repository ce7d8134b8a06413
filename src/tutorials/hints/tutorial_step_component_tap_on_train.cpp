/*
 * Keeps a tapping hint going: a first delay leads to ShowHint, and the hand's finished event
 * starts the delay for the next one. An unhandled touch cuts the current wait short. Both waits
 * share one delay member, so one Cancel stops the loop.
 */
#include "tutorials/hints/tutorial_step_component_tap_on_train.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "trains/train.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/hints/train_exit_drag_hint.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentTapOnTrain);

void TutorialStepComponentTapOnTrain::Read(const engine::FieldReader& r) {
    r.Read("findTrainNear", findTrainNear);
    r.Read("delayBeforeShowing", delayBeforeShowing);
    r.Read("delayBeforeRepeat", delayBeforeRepeat);
    r.Read("hasShownHint", hasShownHint);
}

HandyHint* TutorialStepComponentTapOnTrain::handyHint() const {
    return handyHint_.Get();
}

void TutorialStepComponentTapOnTrain::StepStarted(const TutorialStepContext& context) {
    context_ = context;
    // The finished event is subscribed only along with a new hand; StepEnded drops both, so the
    // next start makes both again.
    if (!handyHint_ && context_.makeHandyHint) {
        handyHint_ = context_.makeHandyHint();
        if (HandyHint* h = handyHint_.Get())
            handFinished_ = h->OnHandyHintFinished.Subscribe([this] {
                delayCoroutine_.Start(context_.routineOwner, delayBeforeRepeat, [this] { ShowHint(); });
            });
    }
    if (context_.round)
        touches_ = context_.round->SubscribeUnhandledTouch([this] {
            // The flag turns off this shortcut only; the first hint and the repeats still come on
            // their delays.
            if (hasShownHint) return;
            // Otherwise the pending delay would play a second hint soon after this one.
            delayCoroutine_.Cancel();
            ShowHint();
        });
    delayCoroutine_.Start(context_.routineOwner, delayBeforeShowing, [this] { ShowHint(); });
}

void TutorialStepComponentTapOnTrain::ShowHint() {
    HandyHint* h = handyHint_.Get();
    if (!h || !context_.round) return;
    // Searched anew for each tap, so the hand goes to where the train is now.
    if (const Train* train = TrainExitDragHint::FindTrainNear(*context_.round, findTrainNear))
        h->TapOnPosition(train->GetPosition());
}

void TutorialStepComponentTapOnTrain::StepEnded(const TutorialStepContext& /*context*/) {
    delayCoroutine_.Cancel();
    touches_.Reset();
    // Dropped before StopHint, so a finish raised by stopping could not start another delay.
    handFinished_.Reset();
    if (HandyHint* h = handyHint_.Get()) {
        h->StopHint();
        engine::Destroy(&h->gameObject(), 1.0f);
    }
    handyHint_.Reset();
    context_ = {};
}

}  // namespace sy
