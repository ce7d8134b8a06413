#pragma once
// JuicyCamera: the round camera's rig, one per round. It wraps the fitted camera in two objects: a
// "Helicopter" that hovers slowly round the fitted position (and tilts with the device's gravity sensor
// where there is one and the player allows it), and under it a "CamHolder" that keeps turning toward a
// look-at point ("CameraLookAt"). The look-at point leans toward where the player drags a train, and the
// focus reactions move it and the field of view for a moment. The camera itself sits at rest under the
// holder, so shakes move it alone (`shakeAttachment`) and its tweens are arbitrated by `tweenHelper`.
//
// Authored fields: "fovScale", "maxDistance", "maxMoveOffset", "lerpStrength", "helicopterX",
// "helicopterY" (curves over 0..1), "helicopterDuration", "helicopterMagnitude", "gyroResync",
// "gyroLerpStrength", "maxAngleChange", "gyroEffect", "gravityFlipAxes".
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/camera/motion/camera_tween_helper.h"

namespace engine {
class Camera;
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class JuicyCamera : public engine::Behaviour {
  public:
    JuicyCamera();
    ~JuicyCamera() override;

    void Read(const engine::FieldReader& r);

    engine::Ref<engine::Camera> camera;
    float fovScale = 0.95f;
    float initialFOV = 0.0f;
    engine::Ref<engine::Transform> lookAtPosition;
    engine::Vector3 lookAtActiveOffset{0.0f};
    engine::Vector3 lookAtCenter{0.0f};
    engine::Vector3 defaultPosition{0.0f};
    engine::Vector3 maxDistance{300.0f, 0.0f, 200.0f};
    engine::Vector3 maxMoveOffset{20.0f, 0.0f, 20.0f};
    float lerpStrength = 0.1f;
    engine::AnimationCurve helicopterX = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    engine::AnimationCurve helicopterY = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    float helicopterDuration = 10.0f;
    engine::Vector3 helicopterMagnitude{0.0f};
    float helicopterTime = 0.0f;
    engine::Ref<engine::Transform> helicopter;
    engine::Ref<engine::Transform> cameraHolder;
    std::unique_ptr<CameraTweenHelper> tweenHelper;
    engine::Vector3 cameraBaseUpVector{0.0f, 1.0f, 0.0f};
    engine::Vector3 baseGravity{0.0f};
    float gyroResync = 0.02f;
    float gyroLerpStrength = 1.0f;
    float maxAngleChange = 10.0f;
    float gyroEffect = 1.0f;
    engine::Vector3 gravityFlipAxes{1.0f};
    engine::Quaternion gyroShiftAmount{1.0f, 0.0f, 0.0f, 0.0f};

    /// The device's gravity sensor: its vector now, or nothing on a device without one (the desktop).
    std::function<std::optional<engine::Vector3>()> gravitySensor;
    /// The sensor is read (the device has one and the gyroscope camera effect is on).
    bool gravitySensorOn() const { return gravitySensorOn_; }

    /// The camera's own transform: what shakes move.
    engine::Transform* shakeAttachment() const;
    /// The field of view the rig rests at (the fitted one times `fovScale`); the camera's present one
    /// before the rig has taken a camera.
    float restFieldOfView() const;
    /// The look-at point's rest position.
    engine::Vector3 lookAtTargetPosition() const { return lookAtCenter; }
    /// Puts the look-at point at `world` (the lean pulls it back toward its rest after each frame).
    void MoveLookAtTarget(const engine::Vector3& world);
    /// Takes the camera's present pose and field of view as the rest of the rig.
    void Initialise();
    /// Adds a train drag, in world units, to this frame's lean.
    void AddDragOffset(const engine::Vector3& offset) { lookAtActiveOffset += offset; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void ApplyGyroscopeSetting();
    void SetSensor(bool on);

    bool gravitySensorOn_ = false;
    std::unordered_map<int, engine::Vector3> dragStarts_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
