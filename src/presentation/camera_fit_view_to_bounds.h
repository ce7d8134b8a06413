#pragma once
// CameraFitViewToBounds: places the round's camera above the box that encloses the level and picks the
// vertical field of view so the whole box fits the screen at any aspect ratio: the box depth (z) is framed
// at the reference angle, and screens too narrow for the box width widen the angle until it fits. The
// look-at point may shift by aspect ratio. The camera sits on the object's up axis above the look-at point
// with world forward as its up, so the level's far side is at the top of the screen.
//
// It refits whenever the camera's pixel size changes (and when the application resumes) and raises
// CameraUpdatedForResolution after every fit.
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class BoxCollider;
class Camera;
class Transform;
}  // namespace engine

namespace sy {

/// Shifts of the look-at point by screen aspect ratio (width ÷ height); none by default.
struct ShiftCameraCurves {
    engine::AnimationCurve leftRightShift = engine::AnimationCurve::Linear(4.0f / 3.0f, 0.0f, 2.25f, 0.0f);
    engine::AnimationCurve upDownShift = engine::AnimationCurve::Linear(4.0f / 3.0f, 0.0f, 2.25f, 0.0f);
    engine::AnimationCurve inOutShift = engine::AnimationCurve::Linear(4.0f / 3.0f, 0.0f, 2.25f, 0.0f);

    engine::Vector3 Evaluate(float aspect) const {
        return {leftRightShift.Evaluate(aspect), upDownShift.Evaluate(aspect), inOutShift.Evaluate(aspect)};
    }
};

/// The placement of a camera over a box, as plain values.
struct CameraFit {
    float cameraDistance = 0.0f;
    engine::Vector3 lookAtPosition{0.0f};
    engine::Vector3 cameraPosition{0.0f};
    engine::Vector3 cameraShift{0.0f};
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    /// Fits a box (world centre and size) seen from above along `up` (the fitter's rotation).
    static CameraFit Compute(const engine::Bounds& box, const engine::Quaternion& rotation,
                             float fieldOfViewFor16x9, const engine::Vector3& shift, float nearClipMultiplier,
                             float farClipMultiplier);
    /// The vertical field of view, in degrees, at which the box fits a screen of this aspect ratio.
    static float MinFieldOfView(const engine::Bounds& box, float cameraDistance, float aspect);
};

class CameraFitViewToBounds : public engine::Behaviour {
  public:
    /// Raised after every fit.
    static inline engine::Event<> CameraUpdatedForResolution;

    /// The box that encloses the level; its own box collider when unset or gone.
    engine::Ref<engine::BoxCollider> _extents;
    /// The camera to place; the main camera when unset or gone.
    engine::Ref<engine::Camera> _camera;
    float fieldOfViewFor16x9 = 30.0f;
    bool drawGizmos = true;
    ShiftCameraCurves cameraShift;
    int previousWidth = 0;
    int previousHeight = 0;
    float nearClipMultiplier = 0.0f;
    float farClipMultiplier = 1.0f;
    float audioListenerDistanceFromWorldCenter = 100.0f;
    /// When set, its position is the look-at point reported to the round camera.
    engine::Ref<engine::Transform> overrideLookAt;

    engine::Vector3 GetLookAtPosition() const;
    float cameraDistance() const { return Fit().cameraDistance; }
    /// The world box: the collider's centre and size scaled by the object's local scale, moved by its
    /// position (its rotation is not applied).
    engine::Bounds extents() const;
    engine::Vector3 LookAtPosition() const { return Fit().lookAtPosition; }
    engine::Vector3 CameraPosition() const { return Fit().cameraPosition; }
    engine::Vector3 CameraShift() const { return Fit().cameraShift; }
    float NearClip() const { return Fit().nearClip; }
    float FarClip() const { return Fit().farClip; }
    float GetMinFOVForAspect(float aspect) const;

    /// Places the camera now.
    void FixCamera();

    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    CameraFit Fit() const;
    engine::BoxCollider* box() const;
    engine::Camera* camera() const;
};

}  // namespace sy
