/*
 * Adds up frame times while the round reports some train as held, and drops the count once none
 * is; changing from one train to another without a gap keeps it going.
 */
#include "tutorials/hints/tutorial_step_component_player_hold_train.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/time/time.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentPlayerHoldTrain);

void TutorialStepComponentPlayerHoldTrain::Read(const engine::FieldReader& r) {
    r.Read("findTrainNear", findTrainNear);
    r.Read("timeTrainNeedsToBeHeld", timeTrainNeedsToBeHeld);
}

void TutorialStepComponentPlayerHoldTrain::StepStarted(const TutorialStepContext& context) {
    // Reset here and not in StepEnded, so a finished step still reads as finished after it ends.
    timePlayerBeganHold_ = -1.0f;
    round_ = context.round;
    if (context.events) updates_ = context.events->OnTutorialUpdate.Subscribe([this] { HandleUpdate(); });
}

void TutorialStepComponentPlayerHoldTrain::StepEnded(const TutorialStepContext& /*context*/) {
    updates_.Reset();
    round_ = nullptr;
}

void TutorialStepComponentPlayerHoldTrain::HandleUpdate() {
    bool held = false;
    if (round_)
        for (const Train* t : round_->Trains())
            held = held || round_->IsTrainHeld(*t);
    if (held) {
        // Leaves the −1 mark before adding. With frames of 0.5 s the count reads 0.5, 1.0, 1.5,
        // and passes a limit of 1 on the third.
        if (timePlayerBeganHold_ < 0.0f) timePlayerBeganHold_ = 0.0f;
        timePlayerBeganHold_ += engine::Time::deltaTime();
    } else if (timePlayerBeganHold_ >= 0.0f) {
        timePlayerBeganHold_ = -1.0f;
    }
}

}  // namespace sy
