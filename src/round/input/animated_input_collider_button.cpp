/*
 * Mirrors an input collider's press and release in an animator bool. Start finds both parts and
 * subscribes; from then on the collider's events drive SetDown, while Reset fires a separate
 * trigger on request.
 */
#include "round/input/animated_input_collider_button.h"

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "round/input/input_collider.h"

namespace sy {

SY_REGISTER_COMPONENT(AnimatedInputColliderButton);

void AnimatedInputColliderButton::Read(const engine::FieldReader& r) {
    r.Read("downBool", downBool);
    r.Read("resetTrigger", resetTrigger);
}

void AnimatedInputColliderButton::Start() {
    // References that are already set are kept. The animator is searched for among the children
    // too, the collider on this object alone.
    if (!animator.Get()) animator = gameObject().GetComponentInChildren<engine::Animator>();
    if (!inputCollider.Get()) inputCollider = gameObject().GetComponent<InputCollider>();
    InputCollider* collider = inputCollider.Get();
    // Without a collider nothing is subscribed, but SetDown and Reset still work when called
    // directly.
    if (!collider) return;
    subscriptions_ += collider->OnPress.Subscribe([this] { SetDown(true); });
    subscriptions_ += collider->OnRelease.Subscribe([this] { SetDown(false); });
}

void AnimatedInputColliderButton::SetDown(bool down) {
    if (engine::Animator* a = animator.Get()) a->SetBool(downBool, down);
}

void AnimatedInputColliderButton::Reset() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(resetTrigger);
}

}  // namespace sy
