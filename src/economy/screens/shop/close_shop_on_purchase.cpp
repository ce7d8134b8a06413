/*
 * While enabled, listens to the shop's purchases and pops the current window state after one that
 * qualifies.
 */
#include "economy/screens/shop/close_shop_on_purchase.h"

#include <algorithm>

#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "ui/windows/simple_state.h"

namespace sy::economy {

void CloseShopOnPurchase::OnEnable() {
    TabbedShopControl* control = shop.Get();
    if (!control) return;
    bought_ = control->OnPurchasedItem.Subscribe([this](TabbedShopItemData& item) {
        // Items match by name, not by pointer. An empty list lets every purchase through, while a
        // list of nulls only matches nothing and keeps the shop open.
        if (!items.empty() && std::none_of(items.begin(), items.end(),
                                           [&](const auto& i) { return i && i->name == item.name; }))
            return;
        SimpleState* state = shopState.state();
        StateManager* manager = StateManager::instance();
        if (state && manager && state->focused()) manager->PopState();
    });
}

}  // namespace sy::economy
