#pragma once
// UIBtnOpenShopMenu: the map's shop button: a click shows the shop's state and, when a shop and a tab are
// named, that tab of the shop.
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy::economy {

class TabbedShopControl;
class TabbedShopTabData;

class UIBtnOpenShopMenu : public engine::Behaviour {
  public:
    SimpleStateRef shopState;
    engine::Ref<TabbedShopControl> shop;
    std::shared_ptr<TabbedShopTabData> tabToOpen;

    void OnClicked();

  protected:
    void Start() override;
    void OnDestroy() override { click_.Reset(); }

  private:
    engine::Subscription click_;
};

}  // namespace sy::economy
