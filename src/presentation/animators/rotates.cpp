/*
 * Adds a small turn to the local rotation each frame, scaled by the chosen clock's delta.
 */
#include "presentation/animators/rotates.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(Rotates);

void Rotates::Read(const engine::FieldReader& r) {
    r.Read("rotationAmount", rotationAmount);
    r.Read("rotationAxis", rotationAxis);
    const int type = r.Get<int>("timeScaleType", static_cast<int>(timeScaleType));
    // A number outside the three clocks keeps the current setting.
    if (type >= 0 && type <= 2) timeScaleType = static_cast<GamePace::TimeScaleType>(type);
}

void Rotates::Update() {
    const float degrees = rotationAmount * GamePace::GetDeltaTime(timeScaleType);
    // Multiplying on the right applies the turn in the object's own frame, so the axis follows its
    // orientation.
    transform().localRotation = transform().localRotation * engine::AngleAxis(degrees, rotationAxis);
}

}  // namespace sy
