#pragma once
// CameraKeepWithinBorders: keeps its camera's picture between the shapes 4:3 and 2.25:1. A squarer screen
// gets bars above and below (the picture keeps 4:3 and the full width), a wider one bars left and right
// (2.25:1 at the full height); in between the picture fills the screen. The bars are filled with the
// camera's background colour by a camera of its own that draws nothing but its clear, just before the
// framed camera.
//
// The borders are applied at creation and again, after every frame and before the camera draws, whenever
// the screen's size has changed since they were last applied.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class FieldReader;
}  // namespace engine

namespace sy {

class CameraKeepWithinBorders : public engine::Behaviour {
  public:
    static constexpr float MIN_ASPECT = 4.0f / 3.0f;
    static constexpr float MAX_ASPECT = 2.25f;

    void Read(const engine::FieldReader&) {}

    /// The camera on this object.
    engine::Ref<engine::Camera> cameraToControl;
    int lastScreenWidth = -1;
    int lastScreenHeight = -1;

    /// The viewport rectangle (normalised) and aspect for a screen of `width` x `height` pixels; an aspect
    /// of 0 follows the screen.
    static engine::Rect ViewportFor(int width, int height, float& aspect);
    /// Applies the borders for the screen's size now, when it differs from the last one handled.
    void ApplyBorders();
    /// The camera that fills the bars.
    engine::Camera* barsCamera() const { return bars_.Get(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override { ApplyBorders(); }

  private:
    void BeforeRender(engine::Camera& camera);
    void UpdateBars();

    engine::Ref<engine::Camera> bars_;
    engine::Subscription preRender_;
};

}  // namespace sy
