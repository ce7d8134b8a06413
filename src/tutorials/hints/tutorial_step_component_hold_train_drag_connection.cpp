/*
 * Plays a scripted connection as a chain of delays: ShowHint brings the hand down and holds the
 * train, Drag moves the hand with the connection following, and CreateConnection lays it. Each
 * stage looks up the hand, the train and the round again and ends the chain quietly if one it
 * needs is gone. StepEnded lets go of the train wherever the chain had got to.
 */
#include "tutorials/hints/tutorial_step_component_hold_train_drag_connection.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "trains/train.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/hints/train_exit_drag_hint.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentHoldTrainDragConnection);

void TutorialStepComponentHoldTrainDragConnection::Read(const engine::FieldReader& r) {
    r.Read("findTrainNear", findTrainNear);
    r.Read("delayBeforeShowing", delayBeforeShowing);
    r.Read("delayAfterHandAppearsToBeginTrainHold", delayAfterHandAppearsToBeginTrainHold);
    r.Read("delayAfterHoldingToDragConnection", delayAfterHoldingToDragConnection);
    r.Read("delayToCreateConnectionAfterDragging", delayToCreateConnectionAfterDragging);
    r.Read("dragDistanceFromExit", dragDistanceFromExit);
    r.Read("trainIsStaticUntilStepEnded", trainIsStaticUntilStepEnded);
    r.Read("handPositionOffset", handPositionOffset);
}

HandyHint* TutorialStepComponentHoldTrainDragConnection::handyHint() const {
    return handyHint_.Get();
}

Train* TutorialStepComponentHoldTrainDragConnection::holdingTrain() const {
    return holdingTrain_.Get();
}

void TutorialStepComponentHoldTrainDragConnection::StepStarted(const TutorialStepContext& context) {
    context_ = context;
    if (!handyHint_ && context_.makeHandyHint) handyHint_ = context_.makeHandyHint();
    // With the default delays the hand comes at 2 s, the hold at 3 s, the drag at 6 s and the
    // connection at 8 s.
    delayCoroutine_.Start(context_.routineOwner, delayBeforeShowing, [this] { ShowHint(); });
}

void TutorialStepComponentHoldTrainDragConnection::ShowHint() {
    HandyHint* h = handyHint_.Get();
    if (!h || !context_.round) return;
    holdingTrain_ = TrainExitDragHint::FindTrainNear(*context_.round, findTrainNear);
    if (Train* train = holdingTrain_.Get()) h->HoldOnPosition(train->GetPosition() + handPositionOffset);
    delayCoroutine_.Start(context_.routineOwner, delayAfterHandAppearsToBeginTrainHold, [this] {
        Train* train = holdingTrain_.Get();
        // Without a train the chain ends here, so neither the drag nor the connection follows.
        if (!train || !context_.round) return;
        context_.round->SetTutorialHold(*train, true);
        delayCoroutine_.Start(context_.routineOwner, delayAfterHoldingToDragConnection, [this] { Drag(); });
    });
}

void TutorialStepComponentHoldTrainDragConnection::Drag() {
    HandyHint* h = handyHint_.Get();
    Train* train = holdingTrain_.Get();
    if (!h || !train || !context_.round) return;
    engine::Vector3 to;
    // With no exit spot nothing is laid, and the train stays held until StepEnded.
    if (!context_.round->ExitSpot(*train, dragDistanceFromExit, to)) return;
    const engine::Ref<Train> dragged(train);
    const engine::Ref<HandyHint> hand(h);
    ITutorialRound* round = context_.round;
    // The callback passes the hand's current position, not `to`, so the connection follows the
    // hand on its way. It holds handles to the train and the hand, so either one being destroyed
    // during the move makes it do nothing.
    h->MoveTo(to, [dragged, hand, round] {
        Train* t = dragged.Get();
        const HandyHint* moving = hand.Get();
        if (t && moving) round->DragConnectionToward(*t, moving->position());
    });
    // Counted from the start of the move, not its end, so the authored delay should leave the hand
    // time to arrive.
    connectionCall_.Start(context_.routineOwner, delayToCreateConnectionAfterDragging,
                          [this] { CreateConnection(); });
}

void TutorialStepComponentHoldTrainDragConnection::CreateConnection() {
    HandyHint* h = handyHint_.Get();
    Train* train = holdingTrain_.Get();
    if (!h || !train || !context_.round) return;
    // One more pull before finalising, so the connection is laid from where the hand is now, even
    // if the last move callback came earlier.
    context_.round->DragConnectionToward(*train, h->position());
    context_.round->FinaliseConnection(*train);
    h->ReleaseHoldAndHide();
    // When the train is to stay static, the hold is left for StepEnded to lift.
    if (!trainIsStaticUntilStepEnded) context_.round->SetTutorialHold(*train, false);
}

void TutorialStepComponentHoldTrainDragConnection::StepEnded(const TutorialStepContext& /*context*/) {
    delayCoroutine_.Cancel();
    if (HandyHint* h = handyHint_.Get())
        engine::Destroy(&h->gameObject(), h->upTween.delay + h->upTween.duration);
    handyHint_.Reset();
    // Also runs when CreateConnection has already lifted the hold, or when it was never put on.
    if (Train* train = holdingTrain_.Get(); train && context_.round)
        context_.round->SetTutorialHold(*train, false);
    holdingTrain_.Reset();
}

}  // namespace sy
