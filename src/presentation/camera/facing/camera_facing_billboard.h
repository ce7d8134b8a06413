#pragma once
// CameraFacingBillboard: turns its object to face a camera every frame (the camera's up kept as up), so a
// name plate or a marker reads the same from wherever the camera looks. Our text and sprites show their
// face on their backward side, so facing the camera means looking along the line from the camera to the
// object.
//
// Authored fields: none; the camera is the main camera unless one is given.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class FieldReader;
}  // namespace engine

namespace sy {

class CameraFacingBillboard : public engine::Behaviour {
  public:
    void Read(const engine::FieldReader&) {}

    /// The camera faced; the main camera when empty.
    engine::Ref<engine::Camera> m_Camera;

    /// The world rotation that faces an object at `position` toward `camera`.
    static engine::Quaternion FacingRotation(const engine::Camera& camera, const engine::Vector3& position);
    /// Turns the object now (also run after every frame).
    void Face();

  protected:
    void LateUpdate() override { Face(); }
};

}  // namespace sy
