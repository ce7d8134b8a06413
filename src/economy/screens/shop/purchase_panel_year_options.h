#pragma once
// PurchasePanelYearOptions: a tile-shop page whose item changes with the calendar year: one item per year
// from yearOfFirstPanel on, the list starting over when it runs out (and running backwards before that
// year). The item is chosen once, when the page is made, and kept.
#include <memory>
#include <vector>

#include "economy/screens/shop/purchase_panel.h"

namespace sy::economy {

class TabbedShopItemData;

class PurchasePanelYearOptions : public PurchasePanel {
  public:
    std::vector<std::shared_ptr<TabbedShopItemData>> annualItemData;
    int yearOfFirstPanel = 2019;

    /// The item of `year` (the list wrapped both ways); none for an empty list.
    static std::shared_ptr<TabbedShopItemData> ItemForYear(
        const std::vector<std::shared_ptr<TabbedShopItemData>>& items, int yearOfFirstPanel, int year);
    /// The item of the device's local year today.
    static std::shared_ptr<TabbedShopItemData> ItemForThisYear(
        const std::vector<std::shared_ptr<TabbedShopItemData>>& items, int yearOfFirstPanel);
    /// Chooses this year's item into `itemData`, unless one is chosen already.
    void ChooseItem();
};

}  // namespace sy::economy
