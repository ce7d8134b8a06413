#pragma once
// CameraPan: a free pan camera that follows one finger (or the mouse) over a ground collider: the ground
// point first touched stays under the pointer, within a box (`extents`), with a zoom onto a location that
// the next touch undoes. It reads the touch state itself each frame and moves its own object (the camera)
// by critically damped smoothing; its height stays where it was made.
//
// The map's developers' free camera: on the map camera, off until the debug options switch it on in place of
// the map's own camera control (which keeps the view over the discovered land); this one roams the whole
// map box, the ground point in view kept inside `extents`.
//
// Authored fields: "worldCollider" and "extents" (names of scene objects with a box collider),
// "smoothStrength" (seconds), "zoomedPerspective" (degrees).
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/box_collider.h"

namespace engine {
class Camera;
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class CameraPan : public engine::Behaviour {
  public:
    static constexpr float RAY_LENGTH = 1000.0f;

    engine::Ref<engine::BoxCollider> worldCollider;
    engine::Ref<engine::BoxCollider> extents;
    engine::Ref<engine::Camera> camera;
    engine::Vector3 panVelocity{0.0f};
    engine::Vector3 targetPosition{0.0f};
    float cameraYHeight = 0.0f;
    float smoothStrength = 0.5f;
    float normalPerspective = 60.0f;
    float zoomedPerspective = 30.0f;
    float targetPerspective = 60.0f;
    engine::Vector3 grabPositionInWorld{0.0f};
    bool zoomed = false;
    engine::Vector3 mouseWorldPos{0.0f};
    bool wasMouseDown = false;

    engine::Event<CameraPan&> OnCameraZoomedIn;
    engine::Event<CameraPan&> OnCameraZoomedOut;

    void Read(const engine::FieldReader& r);

    bool blockedInput() const { return inputBlocked_; }
    /// Blocking the input also ends a drag in progress.
    void SetBlockedInput(bool blocked);
    /// Flies to `location`'s position (all three coordinates) at the zoomed field of view; the next touch
    /// flies back out.
    void ZoomCameraToLocation(const engine::Transform& location);
    /// The box the camera's position is kept in so that the ground point in view lies inside `extents`.
    engine::Bounds CameraLimits() const;
    /// One frame's step with a pointer at `screen` (none: no touch and no button held).
    void Step(const engine::Vector2* screen, float dt);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void ResolveReferences();

    bool inputBlocked_ = false;
    std::string worldColliderPath_;
    std::string extentsPath_;
};

}  // namespace sy
