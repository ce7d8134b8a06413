#pragma once
// UIBorderGameplay: keeps the round's picture between 4:3 and 13:6. A screen taller than 4:3 gets bars
// at the top and bottom and a 4:3 camera between them; one wider than 2.25 is cropped to 13:6 with bars
// at the sides; anything in between is used whole.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/graphics/graphic.h"

namespace sy {

class UIBorderGameplay : public engine::Behaviour {
  public:
    static constexpr float MIN_VERTICAL_ASPECT_RATIO = 1.3333334f;
    static constexpr float MAX_HORIZONTAL_ASPECT_RATIO = 2.25f;
    static constexpr float HORZCROP_TO_ASPECT_RATIO = 2.1666667f;

    engine::Ref<engine::ui::Graphic> leftBorder, rightBorder, topBorder, bottomBorder;
    engine::Ref<engine::ui::CanvasScaler> canvasScalar;
    engine::Ref<engine::Camera> gameCamera;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// Lays the borders and the camera out for a screen of w x h pixels with the scaler's match k.
    void UpdateBorders(float w, float h, float aspect, float match);

  private:
    float lastMatchWidthOrHeight_ = -1.0f;
    engine::Subscription screenSize_;
};

}  // namespace sy
