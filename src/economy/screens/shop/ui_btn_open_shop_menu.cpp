/*
 * Turns a click on its own object's button into an opened shop: Start subscribes, and OnClicked
 * activates the state before asking the shop for the tab.
 */
#include "economy/screens/shop/ui_btn_open_shop_menu.h"

#include "economy/screens/tabs/tabbed_shop_control.h"
#include "engine/ui/controls/button.h"

namespace sy::economy {

void UIBtnOpenShopMenu::Start() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        click_ = button->onClick.Subscribe([this] { OnClicked(); });
}

void UIBtnOpenShopMenu::OnClicked() {
    shopState.ActivateState();
    if (!tabToOpen) return;
    if (TabbedShopControl* control = shop.Get()) control->ShowTab(tabToOpen);
}

}  // namespace sy::economy
