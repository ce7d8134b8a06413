/*
 * Moves and scales a transform along curves, one step per call from its owner. The flight keeps
 * the start values and the clock, while the settings passed to each call turn that clock into a
 * scale and a position.
 */
#include "ui/tweens/custom_curve_ui_animation.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

namespace sy {

engine::Vector3 CustomCurveUIAnimationData::GetPosition(const engine::Vector3& from,
                                                        const engine::Vector3& to, float t) const {
    // Holds the share to 0..1: going from 10 to 30, a curve value of 0.5 gives 20, and 1.2 gives
    // 30, not 34.
    const auto along = [t](const engine::AnimationCurve& c) { return std::clamp(c.Evaluate(t), 0.0f, 1.0f); };
    return {from.x + (to.x - from.x) * along(PositionCurveX),
            from.y + (to.y - from.y) * along(PositionCurveY),
            from.z + (to.z - from.z) * along(PositionCurveZ)};
}

CustomCurveUIAnimation::CustomCurveUIAnimation(engine::Transform& target, const engine::Vector3& to)
    : tx(&target), scaleFrom(target.localScale), moveFrom(target.localPosition), moveTo(to) {}

bool CustomCurveUIAnimation::UpdateAndCheckIfFinished(const CustomCurveUIAnimationData& settings, float dt) {
    engine::Transform* target = tx.Get();
    animTime += dt;
    // With a duration of 2, t is 0.5 after 0.25 seconds and the flight ends after 0.5.
    const float t = animTime * settings.invDuration();
    // The clock runs on without a target, so the owner still gets true in the end.
    if (target) {
        target->localScale = scaleFrom * settings.GetScale(t);
        target->localPosition = settings.GetPosition(moveFrom, moveTo, t);
    }
    if (t < 1.0f) return false;
    if (target && settings.destroyTargetOnCompletion) engine::Destroy(&target->gameObject());
    return true;
}

}  // namespace sy
