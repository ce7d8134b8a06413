/*
 * Starts a separate shake tween on the object's transform for each event, drawing its strength,
 * delay and duration afresh. lastShake_ holds just the latest one.
 */
#include "presentation/reactors/shake_on_game_action.h"

#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"
#include "presentation/reactors/shake_tween_property.h"

namespace sy {

SY_REGISTER_COMPONENT(ShakeOnGameAction);

void ShakeOnGameAction::Read(const engine::FieldReader& r) {
    ReadEventName(r);
    r.Read("delay", delay);
    r.Read("duration", duration);
    r.Read("magnitude", magnitude);
    r.Read("magnitudeVariation", magnitudeVariation);
    r.Read("shakeType", shakeType);
}

void ShakeOnGameAction::OnEvent() {
    const engine::Vector3 strength = magnitude * magnitudeVariation.RandomValue();
    engine::TweenConfig config;
    config.AddProperty(std::make_shared<ShakeTweenProperty>(strength, shakeType));
    // One positive end is enough to draw a delay, as in 0 to 0.5; a range of 0 to 0 sets none.
    if (delay.from > 0.0f || delay.to > 0.0f) config.SetDelay(delay.RandomValue());
    // The config is moved into the tween, so it must be complete by here.
    lastShake_ = engine::Tween::To(transform(), duration.RandomValue(), std::move(config));
}

}  // namespace sy
