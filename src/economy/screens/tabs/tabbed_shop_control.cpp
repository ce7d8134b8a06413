/*
 * Runs a tabbed shop: builds a panel for each usable tab entry, shows one at a time and passes the
 * rows' purchase events on to the shop's own listeners. InitializeShopPanels does the building, on
 * Start or on an earlier ShowTab, and fills shopTabs_, where the other methods look up a tab's
 * panel and button. current_ holds the tab on view. Rows are followed as their panels report them,
 * so a refusal reaches the status label and a purchase refreshes all rows.
 */
#include "economy/screens/tabs/tabbed_shop_control.h"

#include "economy/currency/currency.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/screens/tabs/tabbed_shop_item.h"
#include "economy/screens/tabs/tabbed_shop_panel.h"
#include "economy/screens/tabs/tabbed_shop_tab.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

void TabbedShopControl::Start() {
    InitializeShopPanels();
    // Rows and the title are filled by code: a language chosen while the map runs fills them again.
    rowSubscriptions_ += Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) {
        RefreshRows();
        if (engine::ui::Text* title = panelTitleLabel.Get(); title && current_)
            title->SetText(current_->tabPanelTitle.ToString());
    });
}

void TabbedShopControl::RefreshRows() {
    for (auto& [tab, info] : shopTabs_)
        if (TabbedShopPanel* panel = info.panelControl.Get())
            for (engine::Ref<TabbedShopItem>& r : panel->panelItems)
                if (TabbedShopItem* row = r.Get()) row->UpdateItem();
}

void TabbedShopControl::InitializeShopPanels() {
    // ShowTab at the end calls back into this method; a filled shopTabs_ makes that inner call,
    // and later ones, return at once.
    if (tabs.empty() || !shopTabs_.empty()) return;
    for (const ShopTabPanelPair& pair : tabs) {
        if (!pair.first || !pair.second) continue;
        engine::Transform* parent = panelsParent.Get() ? panelsParent.Get() : &transform();
        engine::GameObject& go = pair.second(*parent);
        auto* group = go.GetComponent<engine::ui::CanvasGroup>();
        if (!group) group = &go.AddComponent<engine::ui::CanvasGroup>();
        auto* panel = go.GetComponent<TabbedShopPanel>();
        if (!panel) panel = &go.AddComponent<TabbedShopPanel>();
        // Subscribed before SetData, so that rows created while it runs are followed too.
        panel->OnRowCreated.Subscribe(go.id(), [this](TabbedShopItem& row) { FollowRow(row); });
        shopTabs_[pair.first.get()] = TabInfo{{}, group, panel};
        panel->SetData(pair.first);
        go.transform().SetSiblingIndex(static_cast<int>(shopTabs_.size()) + 1);
        go.transform().localScale = {1.0f, 1.0f, 1.0f};
        // Needs the shopTabs_ entry made above. Every panel starts hidden, and the ShowTab after
        // the loop brings up the first.
        HideTab(pair.first);
    }
    for (engine::Ref<TabbedShopTab>& button : tabButtons)
        if (TabbedShopTab* b = button.Get())
            if (auto it = shopTabs_.find(b->tabData.get()); it != shopTabs_.end()) it->second.tab = button;
    current_ = tabs.front().first;
    ShowTab(current_);
}

const TabbedShopControl::TabInfo* TabbedShopControl::Info(const TabbedShopTabData& tab) const {
    // Tabs are keyed by the address of their data, so another object with the same name is a
    // different tab.
    auto it = shopTabs_.find(&tab);
    return it == shopTabs_.end() ? nullptr : &it->second;
}

std::shared_ptr<TabbedShopTabData> TabbedShopControl::FindTab(const std::string& name) const {
    // Either the name or the resource path matches, and the first match in the order of `tabs`
    // wins.
    for (const ShopTabPanelPair& pair : tabs)
        if (pair.first && (pair.first->name == name || pair.first->resourcePath == name)) return pair.first;
    return nullptr;
}

void TabbedShopControl::ShowTab(const std::string& tabName) {
    InitializeShopPanels();
    if (std::shared_ptr<TabbedShopTabData> tab = FindTab(tabName))
        ShowTab(tab);
    else
        engine::Log::Warning("Attempting to show a shop tab that doesn't exist!");
}

void TabbedShopControl::ShowTab(const std::shared_ptr<TabbedShopTabData>& tab) {
    InitializeShopPanels();
    // A null tab is treated like an unknown one: a warning, and the tab on view stays as it was.
    auto it = tab ? shopTabs_.find(tab.get()) : shopTabs_.end();
    if (it == shopTabs_.end()) {
        engine::Log::Warning("Attempting to show a shop tab that doesn't exist!");
        return;
    }
    if (current_ && current_ != tab) HideTab(current_);
    if (engine::ui::CanvasGroup* group = it->second.panel.Get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
        group->alpha = 1.0f;
        group->gameObject().SetActive(true);
    }
    if (engine::ui::Image* accent = panelAccentImage.Get()) accent->SetColor(tab->panelAccentColor);
    if (engine::ui::Text* title = panelTitleLabel.Get()) title->SetText(tab->tabPanelTitle.ToString());
    // A refusal shown for a row of the previous tab must not carry over to this one.
    if (engine::ui::Text* status = statusLabel.Get()) status->SetText("");
    current_ = tab;
    for (engine::Ref<TabbedShopTab>& button : tabButtons)
        if (TabbedShopTab* b = button.Get()) {
            if (b->tabData == tab)
                b->SelectTab();
            else
                b->DeselectTab();
        }
    // Raised last, so listeners find current_, the panel and the tab buttons already changed.
    OnTabShown.Invoke(*tab);
}

void TabbedShopControl::HideTab(const std::shared_ptr<TabbedShopTabData>& tab) {
    if (!tab) return;
    auto it = shopTabs_.find(tab.get());
    if (it == shopTabs_.end()) {
        engine::Log::Warning("Attempting to hdie a shop tab that doesn't exist!");
        return;
    }
    if (engine::ui::CanvasGroup* group = it->second.panel.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
        group->alpha = 0.0f;
        // Out of the hierarchy too, so the hidden rows are neither drawn nor hit.
        group->gameObject().SetActive(false);
    }
}

void TabbedShopControl::HideSelectedTab() {
    HideTab(current_);
    // With no current tab, the next ShowTab has nothing to hide, and a language change leaves the
    // title alone.
    current_.reset();
}

void TabbedShopControl::FollowRow(TabbedShopItem& row) {
    rowSubscriptions_ += row.OnAttemptedPurchase.Subscribe([this](TabbedShopItemData& item) {
        // Clears the last refusal before the new attempt is passed on, so an old reason does not
        // stand beside a new try.
        if (engine::ui::Text* status = statusLabel.Get()) status->SetText("");
        OnAttemptedPurchase.Invoke(item);
    });
    rowSubscriptions_ += row.OnPurchasedItem.Subscribe([this](TabbedShopItemData& item) {
        RefreshRows();  // one purchase may change another row's price or stock
        OnPurchasedItem.Invoke(item);
    });
    rowSubscriptions_ += row.OnPurchaseFailed.Subscribe([this](TabbedShopItemData& item) {
        ShowRefusal(item);
        OnPurchaseFailed.Invoke(item);
    });
}

// Picks one reason, the most specific first: an advert price, then too little currency, then a
// general failure. The advert case returns before any currency is looked at.
void TabbedShopControl::ShowRefusal(const TabbedShopItemData& item) {
    engine::ui::Text* status = statusLabel.Get();
    if (!status) return;
    const PurchasePrice& price = item.GetPurchasePrice();
    if (price.IsRewardedAdvertisement()) {
        status->SetText(Localisation::GetString("UI_Shop_AdvertUnavailable"));
        return;
    }
    const CurrencyAmount cost = item.GetVirtualCurrencyPrice();
    if (!item.CanAfford(ScenePurchases::AdvertsOf(*this))) {
        // The currency's name completes the localisation key, so each currency sold for here needs
        // its own UI_Currency_ entry.
        status->SetText(Localisation::Format(
            "UI_Shop_CantAfford",
            {FormatArg(item.GetVirtualCurrencyAmountRemaining().value),
             FormatArg(Localisation::GetString("UI_Currency_" + cost.currency.name()))}));
        return;
    }
    status->SetText(Localisation::GetString("UI_Shop_PurchaseFailed"));
}

}  // namespace sy::economy
