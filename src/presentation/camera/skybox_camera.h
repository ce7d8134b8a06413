#pragma once
// SkyboxCamera: the camera that draws the sky behind a scene. It stands `distanceBehindCamera` units
// behind the object it rides on (a CopySceneCamera rig that takes the scene camera's pose), so the sky
// dome around the rig fills its whole view. It draws before the scene's camera and sees the sky layer only;
// the scene's camera then clears depth alone and draws over it, leaving the sky wherever the scene does
// not cover the picture.
//
// Authored fields: "distanceBehindCamera".
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace sy {

class SkyboxCamera : public engine::Behaviour {
  public:
    static constexpr float DEFAULT_DISTANCE_BEHIND_CAMERA = 10.0f;

    float distanceBehindCamera = DEFAULT_DISTANCE_BEHIND_CAMERA;

    void Read(const engine::FieldReader& r);

  protected:
    void OnEnable() override;
};

}  // namespace sy
