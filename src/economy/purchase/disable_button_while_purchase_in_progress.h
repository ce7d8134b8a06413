#pragma once
// DisableButtonWhilePurchaseInProgress: keeps a button unpressable while any purchase sequence runs, so a
// shop's close button or a tab cannot be used half-way through a purchase.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
}

namespace sy::economy {

class DisableButtonWhilePurchaseInProgress : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;

  protected:
    void Awake() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
