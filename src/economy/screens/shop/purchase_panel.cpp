/*
 * Takes one shop page through its life: placeholder, pack made on request, showing and hiding, and
 * the seen flag that sets its tab priority. Both ways of loading end in CreatePack, which replaces
 * the placeholder and applies the current hidden state to the new pack. Focus on the tab starts a
 * routine that waits for the pack before the page is marked as seen.
 */
#include "economy/screens/shop/purchase_panel.h"

#include "economy/ab/ab_modified_show_purchase_panel.h"

#include "core/time/zintu_time.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/screens/shop/purchase_panel_pack.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/world.h"
#include "playerdata/save/active_save.h"

namespace sy::economy {

std::string PurchasePanel::SeenKey() const {
    return std::string(SEEN_KEY) + (itemData ? itemData->name : std::string());
}

bool PurchasePanel::isSeen() const {
    if (seen_) return true;
    // Only a positive answer is kept in seen_. A page without an item, or one not yet seen, is
    // worked out again at the next call, so an item assigned later still counts.
    if (!itemData) return false;
    // An item there from the very start, before any tutorial flag, needs no introduction.
    if (IsDefaultItem()) return seen_ = true;
    const PlayerDataStore* save = ActiveSave();
    seen_ = save && save->GetInt(SeenKey(), 0) > 0;
    return seen_;
}

// An unseen page is NORMAL, a seen one LOWEST, and a seen one with the boost ABOVE_NORMAL. The
// boost therefore shows only on pages that count as seen, which default items do from the first
// call.
TabPriority PurchasePanel::GetPriority() const {
    if (!isSeen()) return TabPriority::NORMAL;
    return boostPriorityUntilExplicitlySeen ? TabPriority::ABOVE_NORMAL : TabPriority::LOWEST;
}

void PurchasePanel::UpdatePriority() {
    if (CustomTabViewItem* tab = tabViewItem.Get()) tab->priority = GetPriority();
}

void PurchasePanel::BoostPriorityUntilExplicitlySeen() {
    boostPriorityUntilExplicitlySeen = true;
    UpdatePriority();
}

bool PurchasePanel::ShouldBeShowing() const {
    return itemData && itemData->HasUnlocked() && itemData->IsTimeLimitedPurchaseAvailable() &&
           itemData->HasStockAvailable(ScenePurchases::AdvertsOf(*this)) && CanShowFromABTest();
}

bool PurchasePanel::CanShowFromABTest() const {
    const ABModifiedShowPurchasePanel* test = gameObject().GetComponent<ABModifiedShowPurchasePanel>();
    return !test || test->CanShow();
}

void PurchasePanel::MarkAsSeen() {
    if (!isSeen()) {
        // Set before the save is asked for, so the page counts as seen for this panel's lifetime
        // even when no save is active.
        seen_ = true;
        if (PlayerDataStore* save = ActiveSave()) save->SetInt(SeenKey(), 1);
    }
    // The boost has to go before the priority is worked out again, or the page just viewed would
    // stay at ABOVE_NORMAL instead of dropping to LOWEST.
    boostPriorityUntilExplicitlySeen = false;
    UpdatePriority();
    if (itemData) {
        // Written at every view, not just the first, and before the event, so listeners that read
        // the item find the new time.
        itemData->SetLastSeenTime(ZintuTime::UtcNow());
        OnPurchasePanelViewed.Invoke(*itemData);
    }
}

void PurchasePanel::Start() {
    if (!tabViewItem.Get()) tabViewItem = gameObject().GetComponent<CustomTabViewItem>();
    if (CustomTabViewItem* tab = tabViewItem.Get())
        subscriptions_ += tab->OnPanelBecameFocused.Subscribe(
            [this] { engine::StartRoutine(*this, MarkSeenWhenLoaded()); });
    // LoadPack may have run before Start, in which case no placeholder is needed.
    if (!IsLoaded() && panelLoaderPrefab && !panelLoader_.Get())
        panelLoader_ = &panelLoaderPrefab(transform());
    ApplyHidden();
}

void PurchasePanel::OnEnable() {
    if (PurchasePanelPack* pack = pack_.Get()) pack->Initialise();
}

engine::Routine PurchasePanel::MarkSeenWhenLoaded() {
    // An unset onShow counts as the shop being on show.
    if (onShow && !onShow()) co_return;
    co_await engine::WaitUntil{[this] { return IsLoaded(); }};
    MarkAsSeen();
}

void PurchasePanel::LoadPackAsync() {
    // loading_ covers the frame between the request and the pack, so repeated requests in that
    // time start no second routine.
    if (IsLoaded() || loading_) return;
    loading_ = true;
    engine::StartRoutine(*this, LoadNextFrame());
}

engine::Routine PurchasePanel::LoadNextFrame() {
    co_await engine::NextFrame{};
    CreatePack();
}

void PurchasePanel::LoadPack() {
    if (IsLoaded()) return;
    CreatePack();
}

void PurchasePanel::CreatePack() {
    loading_ = false;
    // LoadPack can make the pack while LoadNextFrame is still waiting. The delayed call then ends
    // here instead of making a second pack, with loading_ already cleared.
    if (IsLoaded() || !purchasePackRef) return;
    PurchasePanelPack& pack = purchasePackRef(transform(), itemData);
    pack_ = &pack;
    subscriptions_ +=
        pack.OnPurchasedPack.Subscribe([this](PurchasePanelPack&) { OnPackPurchased.Invoke(*this); });
    pack.Initialise();
    if (engine::GameObject* loader = panelLoader_.Get()) engine::Destroy(loader);
    // Forgotten before ApplyHidden runs, so that call works on the pack alone and not on the
    // placeholder being destroyed.
    panelLoader_.Reset();
    ApplyHidden();
}

void PurchasePanel::Show() {
    if (!hidden_) return;
    hidden_ = false;
    ApplyHidden();
}

void PurchasePanel::Hide() {
    if (hidden_) return;
    hidden_ = true;
    ApplyHidden();
}

void PurchasePanel::ApplyHidden() {
    if (engine::GameObject* loader = panelLoader_.Get()) loader->SetActive(!hidden_);
    if (PurchasePanelPack* pack = pack_.Get()) {
        const bool wasActive = pack->gameObject().activeSelf();
        pack->gameObject().SetActive(!hidden_);
        // Refills the pack only when it goes from inactive to active. A new pack that is already
        // active was filled by CreatePack a moment earlier and is not filled twice.
        if (!hidden_ && !wasActive) pack->Repopulate();
    }
}

void PurchasePanel::RepopulatePanel() {
    if (PurchasePanelPack* pack = pack_.Get()) pack->Repopulate();
}

void PurchasePanel::TryAndPurchase() {
    if (PurchasePanelPack* pack = pack_.Get()) pack->ClickButton();
}

}  // namespace sy::economy

namespace sy::economy {

bool PurchasePanel::IsDefaultItem() const {
    return itemData && itemData->unlockedFlags == TutorialCompleteFlags::NONE;
}

}  // namespace sy::economy
