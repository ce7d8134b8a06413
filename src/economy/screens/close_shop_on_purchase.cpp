/*
 * Listens for purchases while enabled and pops only if the shop's own state has the focus, so a
 * window opened over the shop is not closed in its place.
 */
#include "economy/screens/close_shop_on_purchase.h"

#include "economy/screens/tabbed_shop_control.h"
#include "ui/windows/simple_state.h"

namespace sy::economy {

void CloseShopOnPurchase::OnEnable() {
    TabbedShopControl* control = shop.Get();
    if (!control) return;
    bought_ = control->OnPurchasedItem.Subscribe([this](TabbedShopItemData&) {
        SimpleState* state = shopState.state();
        StateManager* manager = StateManager::instance();
        if (state && manager && state->focused()) manager->PopState();
    });
}

}  // namespace sy::economy
