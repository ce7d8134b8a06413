#pragma once
// ClickableTileBridge: lets a built bridge be tapped while the layout is edited. Its pieces' colliders are
// on only in edit mode; a tap reports the bridge unless one of its tiles is gone or stands under a
// running shipment. Every pointer event it receives (down, click, up, begin drag, drag, end drag) first
// runs that test and is then passed on unchanged to `eventForwarder` (the map's camera panner, found
// through its map's `findBridgeEventForwarder` at the first frame when not set), so a drag that starts on a
// bridge still pans the map.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class MapContext;

class TileBridge;

class ClickableTileBridge : public engine::Behaviour,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerClickHandler,
                            public engine::ui::IPointerUpHandler,
                            public engine::ui::IBeginDragHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler {
  public:
    engine::Ref<TileBridge> tileBridge;
    engine::Ref<engine::GameObject> eventForwarder;
    engine::Event<TileBridge&> OnPlayerTouchedBridge;

    /// The touch test: raises OnPlayerTouchedBridge when the bridge may be touched; true when raised.
    bool TouchBridge();
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void SetColliders(bool enabled);
    engine::SubscriptionSet subscriptions_;
    engine::Ref<MapContext> map_;  // the map this sits on; null without one
};

}  // namespace sy
