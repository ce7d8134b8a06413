#pragma once
// Rigidbody: puts an object under the physics world's control.
//
// A dynamic body (not kinematic) is moved by gravity, forces and contacts, and its Transform is written after
// each fixed step; setting the Transform teleports it. A kinematic body follows its Transform and pushes
// dynamic bodies without being pushed. Forces and impulses wait for the next fixed step.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {

class FieldReader;
class PhysicsWorld;
struct BodyRecord;

enum class ForceMode {
    Force,           // continuous, in newtons: scaled by the step and the mass
    Acceleration,    // continuous, ignoring the mass
    Impulse,         // at once, scaled by the mass
    VelocityChange,  // at once, ignoring the mass
};

class Rigidbody final : public Component {
  public:
    float mass = 1.0f;
    float drag = 0.0f;  // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v) { velocity_ = v; }
    Vector3 angularVelocity() const { return angularVelocity_; }  // radians per second, world space
    void SetAngularVelocity(const Vector3& w) { angularVelocity_ = w; }
    float sqrSpeed() const { return glm::dot(velocity_, velocity_); }
    /// The velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: the force on the body plus the turn it gives about the body's centre.
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    /// A push away from `position`, fading linearly to nothing at `radius` (no fade when radius is 0);
    /// `upwardsModifier` lowers the centre for the direction, which lifts the body.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void Read(const FieldReader& r);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    // Effects waiting for the next step, as velocity changes: `perSecond` parts are multiplied by the
    // step, `now` parts are applied whole. Force and torque terms still need the mass and inertia.
    struct Pending {
        Vector3 force{0.0f};           // newtons (Force)
        Vector3 acceleration{0.0f};    // (Acceleration)
        Vector3 impulse{0.0f};         // (Impulse)
        Vector3 velocityChange{0.0f};  // (VelocityChange)
        Vector3 torque{0.0f};
        Vector3 angularAcceleration{0.0f};
        Vector3 angularImpulse{0.0f};
        Vector3 angularVelocityChange{0.0f};
        bool Any() const;
    };
    Vector3 Centre() const;

    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    Pending pending_;
    PhysicsWorld* world_ = nullptr;
    BodyRecord* record_ = nullptr;
};

}  // namespace engine
