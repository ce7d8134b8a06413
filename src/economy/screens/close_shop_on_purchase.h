#pragma once
// CloseShopOnPurchase: closes the shop (pops its state) once an item has been bought in it, while the
// shop's state has the focus.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy::economy {

class TabbedShopControl;

class CloseShopOnPurchase : public engine::Behaviour {
  public:
    SimpleStateRef shopState;
    engine::Ref<TabbedShopControl> shop;

  protected:
    void OnEnable() override;
    void OnDisable() override { bought_.Reset(); }

  private:
    engine::Subscription bought_;
};

}  // namespace sy::economy
