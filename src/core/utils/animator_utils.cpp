/*
 * Carries parameter values from game code into animators and passes a clip's event out to code
 * that subscribed. The animator-driving components find their target in Awake, then write to it
 * from Start or Update through the SafeSet calls, so a target that was not found makes those
 * writes do nothing.
 */
#include "core/utils/animator_utils.h"

#include "engine/anim/animation_event.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(AnimationFireEvent);
// A clip's "FireAnimationEvent" reaches the component's own event.
SY_REGISTER_ANIMATION_EVENT(AnimationFireEvent, "FireAnimationEvent",
                            [](AnimationFireEvent& c, const engine::AnimationEvent&) {
                                c.FireAnimationEvent();
                            });
SY_REGISTER_COMPONENT(AnimationFireTrigger);
SY_REGISTER_COMPONENT(AnimationSetBoolean);

void AnimationUtils::SafeSetBool(const engine::Ref<engine::Animator>& animator, int hash, bool value) {
    if (engine::Animator* a = animator.Get(); hash != 0 && a) a->SetBool(hash, value);
}

void AnimationUtils::SafeSetTrigger(const engine::Ref<engine::Animator>& animator, int hash) {
    if (engine::Animator* a = animator.Get(); hash != 0 && a) a->SetTrigger(hash);
}

void AnimationUtils::SafeSetInt(const engine::Ref<engine::Animator>& animator, int hash, int value) {
    if (engine::Animator* a = animator.Get(); hash != 0 && a) a->SetInteger(hash, value);
}

void AnimationUtils::SafeSetFloat(const engine::Ref<engine::Animator>& animator, int hash, float value) {
    if (engine::Animator* a = animator.Get(); hash != 0 && a) a->SetFloat(hash, value);
}

// The stored value decides whether to write, not the animator's own state: with _value false,
// SetValue(false) writes nothing even if the animator's parameter is true. The value is stored
// even while no animator is held.
void AnimatorBoolParameter::SetValue(bool v) {
    if (v == _value) return;
    _value = v;
    if (engine::Animator* a = animator.Get()) a->SetBool(parameter, v);
}

// An empty path returns null without a log when the owner has no animator; a path that leads to
// none is logged as an error.
engine::Animator* ResolveAnimator(const engine::Component& owner, const std::string& path) {
    if (path.empty()) return owner.gameObject().GetComponent<engine::Animator>();
    engine::Transform* t = owner.transform().Find(path);
    engine::Animator* a = t ? t->gameObject().GetComponent<engine::Animator>() : nullptr;
    if (!a) engine::Log::Error("{0}: no animator at '{1}'", owner.gameObject().name, path);
    return a;
}

void AnimationFireEvent::FireAnimationEvent() {
    if (OnAnimationEventFired.HasSubscribers()) OnAnimationEventFired.Invoke();
}

void AnimationFireTrigger::Read(const engine::FieldReader& r) {
    r.Read("animator", animatorPath_);
    r.Read("triggerName", triggerName);
    r.Read("triggerAnimator", triggerAnimator);
}

void AnimationFireTrigger::Awake() {
    // An animator assigned before Awake is kept and the authored path is then ignored.
    if (!animator.IsSet()) animator = ResolveAnimator(*this, animatorPath_);
}

void AnimationFireTrigger::Update() {
    if (!triggerAnimator) return;
    AnimationUtils::SafeSetTrigger(animator.Get(), triggerName);
    // Lowered even when no animator took the trigger, so a raise is used up rather than kept for
    // later.
    triggerAnimator = false;
}

void AnimationSetBoolean::Read(const engine::FieldReader& r) {
    r.Read("animator", animatorPath_);
    r.Read("booleanParamName", booleanParamName);
    r.Read("booleanValue", booleanValue);
}

void AnimationSetBoolean::Awake() {
    if (!animator.IsSet()) animator = ResolveAnimator(*this, animatorPath_);
}

void AnimationSetBoolean::Start() {
    // Written without comparing, so the animator receives the authored value even when it is false
    // and equals previousValue's default.
    AnimationUtils::SafeSetBool(animator.Get(), booleanParamName, booleanValue);
    previousValue = booleanValue;
}

void AnimationSetBoolean::Update() {
    // Compares with the last value written here; a change made directly on the animator stays
    // until booleanValue changes.
    if (booleanValue == previousValue) return;
    AnimationUtils::SafeSetBool(animator.Get(), booleanParamName, booleanValue);
    previousValue = booleanValue;
}

}  // namespace sy
