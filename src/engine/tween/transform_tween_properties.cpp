/*
 * Moves, turns and scales a transform in two phases: PrepareForUse records the start and the
 * change, then each Tick writes start plus the eased share of the change. A Tick writes the whole
 * vector, so of two tweens on the same value the one ticked later wins.
 */
#include "engine/tween/transform_tween_properties.h"

#include "engine/object/transform.h"

namespace engine {

PositionTweenProperty::PositionTweenProperty(const Vector3& to, bool relative, bool worldSpace)
    : TransformTweenProperty(relative), to_(to), worldSpace_(worldSpace) {}

void PositionTweenProperty::PrepareForUse() {
    Transform* t = targetTransform();
    if (!t) return;
    start_ = worldSpace_ ? t->position() : t->localPosition;
    // From x = 1, a `to` of 3 gives a change of 2 and ends at 3; relative, the change is 3 and it
    // ends at 4.
    change_ = isRelative() ? to_ : to_ - start_;
}

void PositionTweenProperty::Tick(float elapsed) {
    Transform* t = targetTransform();
    if (!t) return;
    const Vector3 p = start_ + change_ * EasedShare(elapsed);
    if (worldSpace_) {
        t->SetPosition(p);
    } else {
        t->localPosition = p;
    }
}

LocalRotationTweenProperty::LocalRotationTweenProperty(const Vector3& eulerTo, bool relative)
    : TransformTweenProperty(relative), to_(eulerTo) {}

void LocalRotationTweenProperty::PrepareForUse() {
    Transform* t = targetTransform();
    if (!t) return;
    start_ = t->localEulerAngles();
    // The angles are subtracted as they stand, with no shortest way: from 350 to 10 the change is
    // -340.
    change_ = isRelative() ? to_ : to_ - start_;
}

void LocalRotationTweenProperty::Tick(float elapsed) {
    if (Transform* t = targetTransform()) t->SetLocalEulerAngles(start_ + change_ * EasedShare(elapsed));
}

ScaleTweenProperty::ScaleTweenProperty(const Vector3& to, bool relative)
    : TransformTweenProperty(relative), to_(to) {}

void ScaleTweenProperty::PrepareForUse() {
    Transform* t = targetTransform();
    if (!t) return;
    start_ = t->localScale;
    change_ = isRelative() ? to_ : to_ - start_;
}

void ScaleTweenProperty::Tick(float elapsed) {
    if (Transform* t = targetTransform()) t->localScale = start_ + change_ * EasedShare(elapsed);
}

}  // namespace engine
