#pragma once
// The built-in properties of transform tweens: position (local or world), local rotation by Euler angles
// and local scale. Each goes to an end value, or by an offset from the start when relative.
#include "engine/math/types.h"
#include "engine/tween/tween_property.h"

namespace engine {

/// Moves the target's local position, or its world position with `worldSpace`.
class PositionTweenProperty final : public TransformTweenProperty {
  public:
    PositionTweenProperty(const Vector3& to, bool relative, bool worldSpace);
    void PrepareForUse() override;
    void Tick(float elapsed) override;

  private:
    Vector3 to_;
    bool worldSpace_;
    Vector3 start_{0.0f};
    Vector3 change_{0.0f};
};

/// Turns the target's local rotation through Euler angles (degrees), so that a turn of 360 or more spins.
class LocalRotationTweenProperty final : public TransformTweenProperty {
  public:
    LocalRotationTweenProperty(const Vector3& eulerTo, bool relative);
    void PrepareForUse() override;
    void Tick(float elapsed) override;

  private:
    Vector3 to_;
    Vector3 start_{0.0f};
    Vector3 change_{0.0f};
};

/// Scales the target's local scale.
class ScaleTweenProperty final : public TransformTweenProperty {
  public:
    ScaleTweenProperty(const Vector3& to, bool relative);
    void PrepareForUse() override;
    void Tick(float elapsed) override;

  private:
    Vector3 to_;
    Vector3 start_{1.0f};
    Vector3 change_{0.0f};
};

}  // namespace engine
