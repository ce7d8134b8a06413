/*
 * Computes the scale afresh each frame from game time, so pulses with equal settings swing in
 * step.
 */
#include "presentation/animators/pulses.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(Pulses);

void Pulses::Read(const engine::FieldReader& r) {
    r.Read("baseScale", baseScale);
    r.Read("scaleAmount", scaleAmount);
    r.Read("period", period);
    r.Read("offset", offset);
}

void Pulses::Update() {
    // period multiplies the time, making it radians per second: a value of 2 completes a swing
    // about every 3.14 seconds.
    const float s = scaleAmount * std::sin(period * engine::Time::time() + offset);
    transform().localScale = baseScale + engine::Vector3(s);
}

}  // namespace sy
