/*
 * Fires one authored trigger on the animator of the same object. Start and TriggerAnimation both
 * fill the animator reference when it is not alive, so either may run first.
 */
#include "round/cargo/cargo_play_animator_on_play_location.h"

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_COMPONENT(CargoPlayAnimatorOnPlayLocation);

void CargoPlayAnimatorOnPlayLocation::Read(const engine::FieldReader& r) {
    const std::string trigger = r.Get<std::string>("onPlayTrigger", "Play");
    if (trigger.empty()) r.Fail("onPlayTrigger", "is empty");
    // Only the hash is kept, so the warning in TriggerAnimation prints a number rather than the
    // authored name.
    onPlayTrigger = engine::NameHash(trigger);
}

void CargoPlayAnimatorOnPlayLocation::Start() {
    if (!animator_.IsAlive()) animator_ = GetComponent<engine::Animator>();
}

void CargoPlayAnimatorOnPlayLocation::TriggerAnimation() {
    // The model may be asked before its first frame (it is made on a hidden plinth).
    if (!animator_.IsAlive()) animator_ = GetComponent<engine::Animator>();
    engine::Animator* animator = animator_.Get();
    if (!animator) return;
    // A model without an animator is passed over silently above; an animator without the parameter
    // is worth a warning.
    if (!animator->HasParameter(onPlayTrigger)) {
        engine::Log::Warning(this, "{0}: its animator has no trigger {1}", gameObject().name, onPlayTrigger);
        return;
    }
    animator->SetTrigger(onPlayTrigger);
}

}  // namespace sy
