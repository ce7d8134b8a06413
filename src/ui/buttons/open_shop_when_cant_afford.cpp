/*
 * Listens for refused spends and looks the currency up in a list to decide which shop to open.
 */
#include "ui/buttons/open_shop_when_cant_afford.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "ui/events/ui_shop_signals.h"

namespace sy {

SY_REGISTER_COMPONENT(OpenShopWhenCantAfford);

void OpenShopWhenCantAfford::Read(const engine::FieldReader& r) {
    shopState.name = r.Get<std::string>("shopState", std::string());
}

void OpenShopWhenCantAfford::Start() {
    failed_ = UIShopSignals::OnAttemptSpendCurrencyFailed().Subscribe(
        [this](const std::string& currency) { OnSpendFailed(currency); });
}

void OpenShopWhenCantAfford::OnSpendFailed(const std::string& currency) {
    for (const ShopData& shop : shopsForCurrencies) {
        if (shop.currency != currency) continue;
        // The state is activated before the tab is asked for, and also when the entry has no
        // control or tab or no tab handler is set.
        shopState.ActivateState();
        engine::GameObject* control = shop.shopControl.Get();
        if (control && !shop.tabToOpen.empty() && UIShopSignals::Get().showShopTab)
            UIShopSignals::Get().showShopTab(*control, shop.tabToOpen);
        return;
    }
}

}  // namespace sy
