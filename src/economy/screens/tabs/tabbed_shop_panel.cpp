/*
 * Builds the rows of one tab and adds to them as the player unlocks more. SetData throws the old
 * rows away and makes new ones through CreateRow. After that the progression's will-save event
 * runs AddNewlyUnlockedRows, which makes rows just for unlocked items that have none yet, so it
 * can run at every save without doubling a row.
 */
#include "economy/screens/tabs/tabbed_shop_panel.h"

#include "economy/screens/tabs/tabbed_shop_item.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/graphics/image.h"
#include "playerdata/player_progression.h"

namespace sy::economy {

void TabbedShopPanel::Awake() {
    willSave_ =
        PlayerProgression::OnDataWillSave.Subscribe([this](PlayerProgression&) { AddNewlyUnlockedRows(); });
}

// Null data leaves the panel without rows, and later saves then add none.
void TabbedShopPanel::SetData(std::shared_ptr<TabbedShopTabData> data) {
    for (engine::Ref<TabbedShopItem>& row : panelItems)
        if (TabbedShopItem* r = row.Get()) engine::Destroy(&r->gameObject());
    panelItems.clear();
    tabData = std::move(data);
    if (!tabData) return;
    for (const std::shared_ptr<TabbedShopItemData>& item : tabData->items)
        if (item && item->HasUnlocked()) CreateRow(item);
}

// Items are matched by address, not by name or content.
bool TabbedShopPanel::HasRowFor(const TabbedShopItemData& item) const {
    for (const engine::Ref<TabbedShopItem>& row : panelItems)
        if (const TabbedShopItem* r = row.Get(); r && r->GetData() == &item) return true;
    return false;
}

void TabbedShopPanel::AddNewlyUnlockedRows() {
    if (!tabData) return;
    for (std::size_t i = 0; i < tabData->items.size(); ++i) {
        const std::shared_ptr<TabbedShopItemData>& item = tabData->items[i];
        if (!item || !item->HasUnlocked() || HasRowFor(*item)) continue;
        if (TabbedShopItem* row = CreateRow(item)) row->transform().SetSiblingIndex(static_cast<int>(i));
    }
}

// Needs tabData, as the colours come from it; both callers check it first. The row joins
// panelItems before OnRowCreated goes out, so a listener meets a filled, coloured and listed row.
// panelItems keeps the order of creation: a row added later is last there, whatever its place on
// screen.
TabbedShopItem* TabbedShopPanel::CreateRow(const std::shared_ptr<TabbedShopItemData>& item) {
    engine::Transform* parent = itemsParentPanel.Get() ? itemsParentPanel.Get() : &transform();
    if (!itemPrefab) return nullptr;
    TabbedShopItem& row = itemPrefab(*parent);
    row.SetData(item);
    row.SetItemNameColor(tabData->itemNameColor);
    row.SetBackgroundColor(tabData->itemBackgroundColor);
    row.SetButtonColor(tabData->buttonColor);
    row.SetBonusLabelColor(tabData->bonusLabelColor);
    // The picture takes the tab's own colour, so rows of different tabs tell apart at a glance.
    if (engine::ui::Image* icon = row.icon.Get()) icon->SetColor(tabData->tabBackgroundColor);
    panelItems.emplace_back(&row);
    OnRowCreated.Invoke(row);
    return &row;
}

}  // namespace sy::economy
