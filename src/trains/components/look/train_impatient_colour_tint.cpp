/*
 * Follows the train controller's impatience warning and adds or removes one tint on the train's
 * TrainColourTinting to match. The controller is looked up once the train is initialised, the
 * tinting component not until a tint is first wanted. The tinted_ flag records whether this
 * component's tint has been handed over, so adds and removes stay paired.
 */
#include "trains/components/look/train_impatient_colour_tint.h"

#include "track/track.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/look/train_colour_tinting.h"
#include "trains/control/train_controller.h"
#include "trains/data/component_tint_data.h"
#include "trains/environment/game_effects.h"
#include "trains/train.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainImpatientColourTint);

TrainColourTinting* TrainImpatientColourTint::TrainTint() const {
    // Being alive is not enough: a tinting component that something still holds after it left the
    // train counts as gone.
    if (const auto held = tint_.lock(); held && held->isAttached())
        return static_cast<TrainColourTinting*>(held.get());
    return nullptr;
}

void TrainImpatientColourTint::AttachedToTrain(ITrainHost& host,
                                               const std::shared_ptr<TrainComponentData>& d) {
    if (TrainsRound::IsEffectSwitchedOff(host.trainBehaviour(), GameEffects::TrainTintingEffects)) {
        host.RemoveTrainComponent(*this);
        return;
    }
    componentData = std::dynamic_pointer_cast<ComponentTrainColourTintingData>(d);
    // Waiting for initialisation lets the controller be attached after this component. Without a
    // controller no warning is followed.
    postInitialise_ = host.OnPostInitialise().Subscribe([this, &host] {
        postInitialise_.Reset();
        if (auto* controller = host.GetTrainComponent<TrainController>())
            warning_ = controller->OnImpatienceWarningChanged.Subscribe(
                [this](Train&, bool shown) { TrainController_OnImpatienceWarningChanged(shown); });
    });
}

void TrainImpatientColourTint::TrainController_OnImpatienceWarningChanged(bool shown) {
    if (shown) {
        AddTint();
    } else {
        RemoveTint();
    }
}

void TrainImpatientColourTint::AddTint() {
    // Looks the component up when none is held or the one held has been freed, so one attached
    // later than this is still found.
    if (!tint_.lock() && train())
        if (auto* tint = train()->GetTrainComponent<TrainColourTinting>()) tint_ = tint->weak_from_this();
    // A warning shown twice must not add the tint twice, because RemoveTint takes out a single
    // entry.
    if (tinted_) return;
    if (TrainColourTinting* tint = TrainTint(); tint && componentData) {
        tint->AddTint(componentData);
        tinted_ = true;
    }
}

void TrainImpatientColourTint::RemoveTint() {
    if (TrainColourTinting* tint = TrainTint(); tint && tinted_) tint->RemoveTint(componentData.get());
    // Cleared even when the tinting component is gone, so a later warning can add the tint to a
    // new one.
    tinted_ = false;
}

void TrainImpatientColourTint::CleanUp() {
    // Needs tint_ and componentData as they were when the tint was added; without this the tint
    // would outlive its owner.
    RemoveTint();
    postInitialise_.Reset();
    warning_.Reset();
}

}  // namespace sy
