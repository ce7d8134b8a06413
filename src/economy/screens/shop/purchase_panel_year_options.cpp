/*
 * Picks a page's item by using the distance from the first year as an index into a list that wraps
 * at both ends.
 */
#include "economy/screens/shop/purchase_panel_year_options.h"

#include "core/containers/list_utils.h"
#include "core/time/zintu_time.h"
#include "economy/shop/tabbed_shop_item_data.h"

namespace sy::economy {

std::shared_ptr<TabbedShopItemData> PurchasePanelYearOptions::ItemForYear(
    const std::vector<std::shared_ptr<TabbedShopItemData>>& items, int yearOfFirstPanel, int year) {
    if (items.empty()) return nullptr;
    // With three items and a first year of 2019, 2023 gives index 4, which wraps to 1, and 2018
    // gives -1, which wraps to 2. The empty list is handled above because there is no length to
    // wrap by.
    return ListUtils::GetWrapped(items, year - yearOfFirstPanel);
}

std::shared_ptr<TabbedShopItemData> PurchasePanelYearOptions::ItemForThisYear(
    const std::vector<std::shared_ptr<TabbedShopItemData>>& items, int yearOfFirstPanel) {
    return ItemForYear(items, yearOfFirstPanel, ZintuTime::Now().Year());
}

void PurchasePanelYearOptions::ChooseItem() {
    if (!itemData) itemData = ItemForThisYear(annualItemData, yearOfFirstPanel);
}

}  // namespace sy::economy
