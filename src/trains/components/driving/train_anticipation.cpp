/*
 * Each update derives a mood from the distance to the exit, the track and the exit gate, and
 * stores it through SetAnticipation, so listeners hear changes rather than every frame.
 */
#include "trains/components/driving/train_anticipation.h"

#include "core/utils/action_utils.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_indicator_data.h"
#include "trains/train_host.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainAnticipation);

void TrainAnticipation::AttachedToTrain(ITrainHost&, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentTrainAnticipation>(d);
}

void TrainAnticipation::SetAnticipation(AnticipationType type) {
    if (type == anticipationType_) return;
    // The new value is stored before the event goes out, so a handler that reads it sees the new
    // type.
    anticipationType_ = type;
    ActionUtils::CallSafe(OnAnticipationChanged, *this);
}

bool TrainAnticipation::IsInAnticipationState() const {
    if (!data || !train()) return false;
    const float distance = train()->GetDistanceToCurrentExit();
    // A distance equal to the limit already counts.
    return train()->IsOnTargetTrack() ? distance <= data->distanceFromExit
                                      : distance <= data->distanceFromExitSad;
}

TrainAnticipation::AnticipationType TrainAnticipation::ComputeType() const {
    // A gate that refuses exit gives Neutral however near the train is.
    if (!IsInAnticipationState() || !train()->ExitGateAllowsExit()) return AnticipationType::Neutral;
    return train()->IsOnTargetTrack() ? AnticipationType::Happy : AnticipationType::Angry;
}

void TrainAnticipation::TrainUpdate() {
    SetAnticipation(ComputeType());
}

}  // namespace sy
