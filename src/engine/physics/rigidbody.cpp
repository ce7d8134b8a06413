/*
 * Holds a body's authored settings and velocities, and collects pushes and turns until the physics
 * world steps. The force methods change no velocity: relative, positional and explosion forces are
 * reduced to world-space vectors and end in AddForce or AddTorque, which sum them in pending_ by
 * mode. Awake registers the body with the running engine's world, and OnDestroy takes it out
 * again.
 */
#include "engine/physics/rigidbody.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

SY_REGISTER_COMPONENT(Rigidbody);

// pending_, world_ and record_ are left at their defaults, so a copy keeps the motion but not the
// queued forces, and has no tie to the original's world record.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

// Compares the sums exactly, so queued forces of +5 and -5 on one axis count as nothing waiting.
bool Rigidbody::Pending::Any() const {
    const Vector3 z(0.0f);
    return force != z || acceleration != z || impulse != z || velocityChange != z || torque != z ||
           angularAcceleration != z || angularImpulse != z || angularVelocityChange != z;
}

Vector3 Rigidbody::Centre() const {
    return transform().position();
}

// Adds the spin's share, angular velocity cross arm: a spin of (0, 0, 2) at a point 3 along x from
// the centre adds (0, 6, 0).
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    return velocity_ + glm::cross(angularVelocity_, worldPoint - Centre());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pending_.force += force;
            break;
        case ForceMode::Acceleration:
            pending_.acceleration += force;
            break;
        case ForceMode::Impulse:
            pending_.impulse += force;
            break;
        case ForceMode::VelocityChange:
            pending_.velocityChange += force;
            break;
    }
}

// The direction is turned to world space now, so rotating the object before the step doesn't
// redirect a force already queued.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pending_.torque += torque;
            break;
        case ForceMode::Acceleration:
            pending_.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            pending_.angularImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            pending_.angularVelocityChange += torque;
            break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform().TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    AddForce(force, mode);
    // A force of (0, 10, 0) applied 2 along x from the centre queues a torque of (0, 0, 20).
    AddTorque(glm::cross(worldPoint - Centre(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 centre = Centre();
    const float distance = glm::length(centre - position);
    // Range and fade use the real blast position, not the lowered one. With radius 10, a body 4
    // away gets 0.6 of the force; a radius of 0 or less has no limit.
    if (radius > 0.0f && distance > radius) return;
    Vector3 from = position;
    from.y -= upwardsModifier;
    Vector3 dir = centre - from;
    const float len = glm::length(dir);
    // A body right at the lowered centre has no direction to normalise, so it is pushed straight
    // up.
    dir = len > 1e-6f ? dir / len : Vector3(0.0f, 1.0f, 0.0f);
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForce(dir * (force * falloff), mode);
}

void Rigidbody::Read(const FieldReader& r) {
    r.Read("mass", mass);
    r.Read("drag", drag);
    r.Read("angularDrag", angularDrag);
    r.Read("useGravity", useGravity);
    r.Read("isKinematic", isKinematic);
    // Written as a negated test so that NaN is rejected along with zero and negative masses.
    if (!(mass > 0.0f)) {
        Log::Error("{0}: field '{1}': mass must be above 0, got {2}; using 1", r.file(), r.FieldPath("mass"),
                   mass);
        mass = 1.0f;
    }
    if (drag < 0.0f || angularDrag < 0.0f) {
        Log::Error("{0}: field '{1}': drag can't be negative; using 0", r.file(),
                   r.FieldPath(drag < 0.0f ? "drag" : "angularDrag"));
        if (drag < 0.0f) drag = 0.0f;
        if (angularDrag < 0.0f) angularDrag = 0.0f;
    }
}

void Rigidbody::Awake() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Rigidbody::OnDestroy() {
    // world_ is null if the body was never registered, for instance when no engine was running at
    // Awake.
    if (world_) world_->Remove(*this);
}

}  // namespace engine
