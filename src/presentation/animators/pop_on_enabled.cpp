/*
 * Runs the pop as a routine: it waits out the delay, samples the curve by the elapsed share of the
 * duration, then sets the target scale.
 */
#include "presentation/animators/pop_on_enabled.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(PopOnEnabled);

void PopOnEnabled::Read(const engine::FieldReader& r) {
    r.Read("targetScale", targetScale);
    if (r.Has("scaleCurve")) scaleCurve = r.Get<engine::AnimationCurve>("scaleCurve");
    r.Read("delay", delay);
    r.Read("duration", duration);
}

void PopOnEnabled::OnEnable() {
    // Disabling ends the routine, so enabling again starts the pop over from the curve's start.
    engine::StartRoutine(*this, Pop());
}

engine::Routine PopOnEnabled::Pop() {
    float remaining = delay;
    // The scale is left alone during the delay, so the object shows at the scale it already had.
    while (remaining > 0.0f) {
        co_await engine::NextFrame{};
        remaining -= engine::Time::deltaTime();
    }
    float t = 0.0f;
    // A duration of zero skips the loop, and with it the division, and goes straight to the
    // target.
    while (t < duration) {
        transform().localScale = targetScale * scaleCurve.Evaluate(t / duration);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    transform().localScale = targetScale;
}

}  // namespace sy
