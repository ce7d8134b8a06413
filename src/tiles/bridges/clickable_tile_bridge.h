#pragma once
// ClickableTileBridge: lets a built bridge be tapped while the layout is edited. Its pieces' colliders are
// on only in edit mode; a tap reports the bridge unless one of its tiles is gone or stands under a
// running shipment.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class TileBridge;

class ClickableTileBridge : public engine::Behaviour, public engine::ui::IPointerClickHandler {
  public:
    engine::Ref<TileBridge> tileBridge;
    engine::Event<TileBridge&> OnPlayerTouchedBridge;

    /// The touch test: raises OnPlayerTouchedBridge when the bridge may be touched; true when raised.
    bool TouchBridge();
    void OnPointerClick(engine::ui::PointerEventData& e) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void SetColliders(bool enabled);
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
