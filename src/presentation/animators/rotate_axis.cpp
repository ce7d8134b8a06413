/*
 * Advances an angle, turns primaryAxis by it into a heading, and moves the local rotation part of
 * the way towards facing that heading.
 */
#include "presentation/animators/rotate_axis.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(RotateAxis);

void RotateAxis::Read(const engine::FieldReader& r) {
    r.Read("primaryAxis", primaryAxis);
    r.Read("rotateAroundAxis", rotateAroundAxis);
    r.Read("rotationSpeed", rotationSpeed);
    r.Read("startingAngle", startingAngle);
}

void RotateAxis::Update() {
    const float dt = engine::Time::deltaTime();
    // The authored start angle is also the running state; wrapping keeps it small, so 359 plus 5
    // becomes 4.
    startingAngle = std::fmod(startingAngle + dt * rotationSpeed, 360.0f);
    const engine::Vector3 forward = engine::AngleAxis(startingAngle, rotateAroundAxis) * primaryAxis;
    // A heading of no length gives no direction to look along.
    if (glm::length(forward) < 1e-6f) return;
    const engine::Quaternion target = engine::LookRotation(forward);
    engine::Quaternion& q = transform().localRotation;
    // Normalised linear interpolation, along the shorter way round.
    const engine::Quaternion to = glm::dot(q, target) < 0.0f ? -target : target;
    // The share is dt itself: a 0.02 second frame closes about 2% of the gap.
    q = glm::normalize(q * (1.0f - dt) + to * dt);
}

}  // namespace sy
