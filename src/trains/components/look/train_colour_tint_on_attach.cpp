/*
 * Lends one tint to the train's TrainColourTinting for as long as this component is attached.
 * Attaching finds that component and adds the data; clean-up takes the same data out again,
 * matched by address.
 */
#include "trains/components/look/train_colour_tint_on_attach.h"

#include "trains/component_base/train_component_types.h"
#include "trains/components/look/train_colour_tinting.h"
#include "trains/data/component_tint_data.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainColourTintOnAttach);

TrainColourTinting* TrainColourTintOnAttach::TrainTint() const {
    // The cast holds because tint_ is only ever set from a TrainColourTinting. The lock ends with
    // this call, so the pointer returned keeps nothing alive.
    return static_cast<TrainColourTinting*>(tint_.lock().get());
}

void TrainColourTintOnAttach::AttachedToTrain(ITrainHost& t, const std::shared_ptr<TrainComponentData>& d) {
    if (TrainsRound::IsEffectSwitchedOff(t.trainBehaviour(), TrainColourTinting::TINT_EFFECT)) {
        t.RemoveTrainComponent(*this);
        return;
    }
    componentData = std::dynamic_pointer_cast<ComponentTrainColourTintingData>(d);
    TrainColourTinting* tint = t.GetTrainComponent<TrainColourTinting>();
    if (!tint) return;
    tint_ = tint->weak_from_this();
    tint->AddTint(componentData);
}

void TrainColourTintOnAttach::CleanUp() {
    // The lock keeps the tinting component alive during the call. Data of the wrong type was never
    // added, so nothing is found to remove.
    if (auto keep = tint_.lock()) static_cast<TrainColourTinting&>(*keep).RemoveTint(componentData.get());
}

}  // namespace sy
