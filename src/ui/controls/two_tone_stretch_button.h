#pragma once
// TwoToneStretchButton: a two-tone button that also clicks when it is stretched: dragging it upwards grows
// its height (never below where it started, at most `dragHeightToClick` more), and once it has grown by
// `dragHeightToClick` it lets go, clicks and springs back. While it flashes and nobody drags it, it also
// bobs between its own height and `flashingAltHeight` more.
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"
#include "ui/controls/two_tone_button.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace sy {

class TwoToneStretchButton : public TwoToneButton,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
  public:
    float beginDragHeight = 0.0f;
    float dragHeightToClick = 90.0f;
    float flashingAltHeight = 20.0f;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::Canvas> canvas;
    bool isDragging = false;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

  protected:
    void Awake() override;
    void Flash() override;

  private:
    void SetHeight(float height);
};

}  // namespace sy
