/*
 * Runs a timed chain: StepStarted makes the hand and starts a delay, ShowHint brings the hand to
 * the train, and a second delay puts the tutorial hold on. One delay member carries both waits in
 * turn, so the single Cancel in StepEnded stops whichever is pending. StepEnded then undoes what
 * was reached.
 */
#include "tutorials/hints/tutorial_step_component_hold_train.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "trains/train.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/hints/train_exit_drag_hint.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentHoldTrain);

void TutorialStepComponentHoldTrain::Read(const engine::FieldReader& r) {
    r.Read("findTrainNear", findTrainNear);
    r.Read("delayBeforeShowing", delayBeforeShowing);
    r.Read("delayAfterHandAppearsToBeginTrainHold", delayAfterHandAppearsToBeginTrainHold);
    r.Read("handPositionOffset", handPositionOffset);
}

HandyHint* TutorialStepComponentHoldTrain::handyHint() const {
    return handyHint_.Get();
}

Train* TutorialStepComponentHoldTrain::holdingTrain() const {
    return holdingTrain_.Get();
}

void TutorialStepComponentHoldTrain::StepStarted(const TutorialStepContext& context) {
    context_ = context;
    if (!handyHint_ && context_.makeHandyHint) handyHint_ = context_.makeHandyHint();
    delayCoroutine_.Start(context_.routineOwner, delayBeforeShowing, [this] { ShowHint(); });
}

void TutorialStepComponentHoldTrain::ShowHint() {
    HandyHint* h = handyHint_.Get();
    if (!h || !context_.round) return;
    holdingTrain_ = TrainExitDragHint::FindTrainNear(*context_.round, findTrainNear);
    if (Train* train = holdingTrain_.Get()) h->HoldOnPosition(train->GetPosition() + handPositionOffset);
    // Started even when no train was found. The callback asks the handle again, because the train
    // can go during the wait. With the default delays the hand comes at 2 s and the hold at 3 s.
    delayCoroutine_.Start(context_.routineOwner, delayAfterHandAppearsToBeginTrainHold, [this] {
        if (Train* train = holdingTrain_.Get(); train && context_.round)
            context_.round->SetTutorialHold(*train, true);
    });
}

void TutorialStepComponentHoldTrain::StepEnded(const TutorialStepContext& /*context*/) {
    delayCoroutine_.Cancel();
    if (HandyHint* h = handyHint_.Get()) {
        h->ReleaseHoldAndHide();
        // The hand outlives the step by its lifting tween: a delay of 0.1 and a duration of 0.3
        // would keep it for 0.4 s.
        engine::Destroy(&h->gameObject(), h->upTween.delay + h->upTween.duration);
    }
    handyHint_.Reset();
    if (Train* train = holdingTrain_.Get(); train && context_.round)
        context_.round->SetTutorialHold(*train, false);
    holdingTrain_.Reset();
    // Cleared last, because letting the train go above still needs the round.
    context_ = {};
}

}  // namespace sy
