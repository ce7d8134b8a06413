#pragma once
// OpenShopWhenCantAfford: when a spend is refused for want of a currency, opens the shop window's state
// and, when the first entry for that currency names a shop control and a tab, shows that tab. A currency
// without an entry opens nothing.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
}

namespace sy {

class OpenShopWhenCantAfford : public engine::Behaviour {
  public:
    struct ShopData {
        std::string currency;  // a currency's name ("Coins")
        engine::Ref<engine::GameObject> shopControl;
        std::string tabToOpen;
    };
    SimpleStateRef shopState;
    std::vector<ShopData> shopsForCurrencies;

    void Start() override;
    void OnDestroy() override { failed_.Reset(); }
    void OnSpendFailed(const std::string& currency);
    void Read(const engine::FieldReader& r);

  private:
    engine::Subscription failed_;
};

}  // namespace sy
