/*
 * Gives tween properties their shared defaults: Init stores the timing, a target of any kind is
 * accepted, and elapsed seconds become an eased fraction.
 */
#include "engine/tween/tween_property.h"

#include "engine/object/transform.h"

namespace engine {

void TweenProperty::Init(ObjectId target, float duration, EaseType ease) {
    target_ = target;
    duration_ = duration;
    ease_ = ease;
}

bool TweenProperty::ValidateTarget(const Object* /*target*/) const {
    return true;
}

Transform* TweenProperty::targetTransform() const {
    return dynamic_cast<Transform*>(target());
}

float TweenProperty::EasedShare(float elapsed) const {
    return Ease(ease_, elapsed, 0.0f, 1.0f, duration_);
}

bool TransformTweenProperty::ValidateTarget(const Object* target) const {
    // A cast of nullptr yields nullptr, so a tween without a target is refused too.
    return dynamic_cast<const Transform*>(target) != nullptr;
}

}  // namespace engine
