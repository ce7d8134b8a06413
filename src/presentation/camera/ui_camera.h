#pragma once
// UICamera: the camera that draws a screen's 3D interface objects (crash badges, rewards carried off the
// map or the round) over the world. It is the interface camera of the round it is registered with; a
// second one offered to the same round removes itself. It draws without fog (CameraDisableFog on its
// object), so a misty level leaves its badges clear.
//
// The conversions carry a world object from a world camera's view onto the interface camera's, keeping
// where it shows on the screen.
//
// Authored fields: none.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class RoundContext;

class UICamera : public engine::Behaviour {
  public:
    void Read(const engine::FieldReader&) {}

    /// Whether fog was on when the camera last began to draw.
    bool isRenderingFog() const;

    void Awake() override;

    /// Makes its camera the round's interface camera; when the round has a live one already, this
    /// component removes itself and false is returned.
    bool RegisterWith(RoundContext& round);

    /// `uiCamera` when there is one, else the main camera.
    static engine::Camera* SafeGetCamera(engine::Camera* uiCamera);
    /// Moves `object` from where `from` shows it to the same place on screen under `to`, scaled by the
    /// ratio of their fields of view; it ends up a child of `to`.
    static void ConvertBetweenCameraSpace(engine::Transform& object, const engine::Camera& from,
                                          engine::Camera& to);
    /// Moves `object` along its line of sight from `camera` to `depth`, scaled so it looks as big.
    static void ConvertCameraDepth(engine::Transform& object, const engine::Camera& camera, float depth);
    /// The two above: onto `to`'s view, then to `depth` in front of it.
    static void ConvertBetweenCameraSpaceAtDepth(engine::Transform& object, const engine::Camera& from,
                                                 engine::Camera& to, float depth);
};

}  // namespace sy
