/*
 * Saves the target's local pose once, in PrepareForUse, then has Tick overwrite the chosen parts
 * with that pose plus fresh random noise; PrepareForUse must therefore run before the first Tick.
 */
#include "presentation/reactors/shake_tween_property.h"

#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "presentation/reactors/shake_on_game_action.h"

namespace sy {
namespace {

engine::Vector3 Jitter(const engine::Vector3& magnitude, float strength) {
    using engine::Random;
    return engine::Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                           Random::Range(-1.0f, 1.0f)) *
           magnitude * strength;
}

}  // namespace

void ShakeTweenProperty::PrepareForUse() {
    if (engine::Transform* t = targetTransform()) {
        position_ = t->localPosition;
        scale_ = t->localScale;
        rotation_ = t->localRotation;
    }
}

void ShakeTweenProperty::Tick(float elapsed) {
    engine::Transform* t = targetTransform();
    if (!t) return;
    // With a duration of 0.5, an elapsed time of 0.125 gives strength 0.75. A zero duration gives
    // 0 without dividing.
    const float d = duration();
    // Full strength at the start, none at the end, so the last tick puts everything back.
    const float strength = d > 0.0f && elapsed < d ? 1.0f - elapsed / d : 0.0f;
    // Adds to the saved pose, not the current one, so offsets never pile up from tick to tick.
    if (kinds_ & ShakeOnGameAction::Position) t->localPosition = position_ + Jitter(magnitude_, strength);
    if (kinds_ & ShakeOnGameAction::Scale) t->localScale = scale_ + Jitter(magnitude_, strength);
    if (kinds_ & ShakeOnGameAction::Eulers)
        t->localRotation = rotation_ * engine::Euler(Jitter(magnitude_, strength));
}

}  // namespace sy
