/*
 * Ties one tab button to the shop control in both directions. A click does not light the button
 * itself; it asks the shop to show the tab's data, and the look changes when SelectTab or
 * DeselectTab is called. Both compare against isSelected_ first, so a repeated call changes
 * nothing.
 */
#include "economy/screens/tabs/tabbed_shop_tab.h"

#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace sy::economy {

void TabbedShopTab::SetData(TabbedShopControl& control, std::shared_ptr<TabbedShopTabData> tab) {
    parentShop = &control;
    tabData = std::move(tab);
    if (!tabData) return;
    if (engine::ui::Image* bg = backgroundImage.Get()) bg->SetColor(tabData->tabBackgroundColor);
    // The button may have been selected before its data came, when SetSelectedAlpha had no colour
    // to draw with; the lit state is caught up here.
    SetSelectedAlpha(isSelected_ ? 1.0f : 0.0f);
    click_.Reset();
    if (engine::ui::Button* b = tabButton.Get()) click_ = b->onClick.Subscribe([this] { OnClickedTab(); });
}

void TabbedShopTab::SetSelectedAlpha(float a) {
    engine::ui::Image* selected = selectedTabImage.Get();
    if (!selected || !tabData) return;
    engine::Color c = tabData->tabBackgroundColor;
    c.a = a;
    selected->SetColor(c);
}

void TabbedShopTab::OnClickedTab() {
    if (isSelected_) return;
    if (TabbedShopControl* shop = parentShop.Get()) shop->ShowTab(tabData);
}

void TabbedShopTab::SelectTab() {
    if (isSelected_) return;
    isSelected_ = true;
    if (engine::ui::Button* b = tabButton.Get()) b->SetInteractable(false);
    SetSelectedAlpha(1.0f);
}

void TabbedShopTab::DeselectTab() {
    if (!isSelected_) return;
    isSelected_ = false;
    if (engine::ui::Button* b = tabButton.Get()) b->SetInteractable(true);
    SetSelectedAlpha(0.0f);
}

}  // namespace sy::economy
