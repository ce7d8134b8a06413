/*
 * Fires authored sound triggers for objective completion and for an objective panel's moments.
 * Completion arrives through a static event held only between enable and disable, while panel
 * handlers stay subscribed and check the enabled state on each call.
 */
#include "presentation/audio/map/objective_sfx.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "objectives/city_objective.h"

namespace sy {

SY_REGISTER_COMPONENT(ObjectiveSFX);

void ObjectiveSFX::Read(const engine::FieldReader& r) {
    using T = SFXGroupTrigger::Type;
    objectiveAppear = SFXGroupTrigger::Read(r, "objectiveAppear", T::SFX);
    objectiveHide = SFXGroupTrigger::Read(r, "objectiveHide", T::SFX);
    objectiveComplete = SFXGroupTrigger::Read(r, "objectiveComplete", T::SFX);
    onTickEvent = SFXGroupTrigger::Read(r, "onTickEvent", T::SFX);
}

void ObjectiveSFX::OnEnable() {
    events_ += objectives::CityObjective::StaticOnStateChanged.Subscribe(
        [this](objectives::CityObjective& o) { HandleObjectiveStateChanged(o); });
}

// Dropping the subscription here keeps a later enable from adding a second one and doubling the
// completion sound.
void ObjectiveSFX::OnDisable() {
    events_.Clear();
}

void ObjectiveSFX::ListenToPanel(engine::Event<>& willShow, engine::Event<>& willHide,
                                 engine::Event<>& tickLanded) {
    // Tied to the component's id rather than to events_, so OnDisable does not remove these
    // handlers; the check inside silences them instead.
    willShow.Subscribe(id(), [this] {
        if (isActiveAndEnabled()) HandlePanelWillShow();
    });
    willHide.Subscribe(id(), [this] {
        if (isActiveAndEnabled()) HandlePanelWillHide();
    });
    tickLanded.Subscribe(id(), [this] {
        if (isActiveAndEnabled()) HandleTickLanded();
    });
}

void ObjectiveSFX::HandleObjectiveStateChanged(const objectives::CityObjective& objective) {
    const auto& progress = objective.progress();
    // An objective may have no progress record, in which case nothing sounds.
    if (progress && progress->state() == objectives::ObjectiveProgressRecord::State::COMPLETE)
        objectiveComplete.Fire();
}

}  // namespace sy
