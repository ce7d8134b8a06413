#pragma once
// CloseShopOnPurchase: closes the shop (pops its state) once an item has been bought in it, while the
// shop's state has the focus. With `items` set, only those items close it (the containers, whose reward
// box opens on the map); other purchases leave the shop open for the next.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy::economy {

class TabbedShopControl;
class TabbedShopItemData;

class CloseShopOnPurchase : public engine::Behaviour {
  public:
    SimpleStateRef shopState;
    engine::Ref<TabbedShopControl> shop;
    std::vector<std::shared_ptr<TabbedShopItemData>> items;

  protected:
    void OnEnable() override;
    void OnDisable() override { bought_.Reset(); }

  private:
    engine::Subscription bought_;
};

}  // namespace sy::economy
