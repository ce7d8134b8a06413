#pragma once
// DrawViewport: a developer's outline of what a camera on its object would see: lines from the object to
// the four corners of the rectangle `left`..`right`, `bottom`..`top` (viewport units) at the camera's far
// clip distance, and around those corners. Drawn only while the game's debug drawing is on (a debug build,
// --debug-draw or the debug options), seen through the scene's cameras.
//
// The map's location markers (the view each flight into a city ends on) carry one.
//
// Authored fields: "left", "right", "bottom", "top".
#include <array>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class FieldReader;
}  // namespace engine

namespace sy {

class DrawViewport : public engine::Behaviour {
  public:
    float left = 0.0f;
    float right = 1.0f;
    float bottom = 0.0f;
    float top = 1.0f;

    void Read(const engine::FieldReader& r);
    /// The corners (left, bottom), (right, bottom), (right, top), (left, top) at `camera`'s far clip
    /// distance, in world space.
    std::array<engine::Vector3, 4> Corners(const engine::Camera& camera) const;

  protected:
    void LateUpdate() override;
};

}  // namespace sy
