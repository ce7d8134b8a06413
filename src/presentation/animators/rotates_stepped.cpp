/*
 * Saves up unscaled time and spends it in whole steps about z, so a long frame may turn several
 * steps at once and the remainder carries over.
 */
#include "presentation/animators/rotates_stepped.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(RotatesStepped);

void RotatesStepped::Read(const engine::FieldReader& r) {
    r.Read("spinDuration", spinDuration);
    r.Read("frameCount", frameCount);
}

void RotatesStepped::Update() {
    // Without steps (or time per step) there is nothing to turn, and the loop below would never end.
    if (frameCount <= 0 || spinDuration <= 0.0f) return;
    timer_ += engine::Time::unscaledDeltaTime();
    const float step = spinDuration / static_cast<float>(frameCount);
    const float degrees = 360.0f / static_cast<float>(frameCount);
    engine::Vector3 euler = transform().localEulerAngles();
    bool turned = false;
    // With 12 steps per second a step is about 0.083 s and 30 degrees: a 0.2 s frame turns 60
    // degrees and leaves about 0.033 s.
    while (timer_ > step) {
        timer_ -= step;
        euler.z -= degrees;
        turned = true;
    }
    if (turned) transform().SetLocalEulerAngles(euler);
}

void RotatesStepped::OnDisable() {
    engine::Vector3 euler = transform().localEulerAngles();
    euler.z = 0.0f;
    transform().SetLocalEulerAngles(euler);
}

}  // namespace sy
