#pragma once
// CopySceneCamera: a rig that takes the pose of the scene's camera, so a camera riding on it (the sky's)
// looks the same way. It follows the main camera just before its own cameras draw, when the scene camera
// has stood still for the frame (its shakes and glides are done), so the sky never lags the scene, and
// gives them the scene camera's lens (field of view and viewport).
//
// Authored fields: none.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class FieldReader;
}  // namespace engine

namespace sy {

class CopySceneCamera : public engine::Behaviour {
  public:
    void Read(const engine::FieldReader&) {}

    /// Takes `camera`'s world position, rotation and world scale (as its local scale); the rig stays its
    /// parent's child.
    void TrackCamera(const engine::Camera* camera);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BeforeRender(engine::Camera& camera);

    engine::Subscription preRender_;
};

}  // namespace sy
