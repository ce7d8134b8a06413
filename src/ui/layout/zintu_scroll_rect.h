#pragma once
// ZintuScrollRect: the tile drawer's scroll view. Over the standard scroll view it adds:
// - a receiver of forwarded pointer events (the drawer pushes it while it handles UI events, so drags that
//   start on a tile still scroll the strip);
// - DisableUntilNextTouch: the rest of the current drag is ignored (a tile dropped back into the drawer
//   must not scroll it as the finger goes on moving); the next drag clears it;
// - OnDragXUpdate, raised whenever the content has moved more than 110 units across since the last raise
//   (the game's "tile drawer scrolled" event comes from it).
// Its movement types include UnrestrictedElastic: no resistance while dragged, a spring back once let go.
#include "engine/event/event.h"
#include "engine/ui/controls/scroll_rect.h"
#include "ui/forwarding/pointer_forwarding_handler.h"

namespace sy {

class ZintuScrollRect : public engine::ui::ScrollRect, public IPointerForwardingHandler {
  public:
    static constexpr float DRAG_X_STEP = 110.0f;

    ZintuScrollRect() = default;
    /// A copy has the settings and starts at rest.
    ZintuScrollRect(const ZintuScrollRect& other) : ScrollRect(other) {}

    void DisableUntilNextTouch() { preventInteractionUntilNextTouch_ = true; }
    bool preventsInteraction() const { return preventInteractionUntilNextTouch_; }
    float lastDragXUpdate() const { return lastDragXUpdate_; }

    /// Shared by every instance.
    static engine::Event<>& OnDragXUpdate();

    engine::GameObject* GetForwardingObject() override { return &gameObject(); }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void LateUpdate() override;

  private:
    bool preventInteractionUntilNextTouch_ = false;
    float lastDragXUpdate_ = 0.0f;
};

}  // namespace sy
