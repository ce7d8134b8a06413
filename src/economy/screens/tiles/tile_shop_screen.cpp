/*
 * Keeps one purchase panel per template whose item may be shown now, lays them out as pages of a
 * tab view and loads their packs. createdPanels is the shared list: CreatePanel adds to it,
 * RebuildPanels brings it up to date, and RebuildTabView sorts it into template order and tells
 * listeners. When the window is about to show, panels are rebuilt, packs start loading and a
 * remembered item is brought into view. Requests for an item enter through OpenToItem and end in
 * SnapToItem. The notification circle at the end counts the unseen panels from the same list.
 */
#include "economy/screens/tiles/tile_shop_screen.h"

#include <algorithm>

#include "economy/screens/shop/purchase_panel.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "ui/badges/notification_circle.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy::economy {

namespace {

constexpr const char* TILE_SHOP_OPEN_SOUND = "UI_Cosmetic_Open";
constexpr const char* TILE_SHOP_SWIPE_SOUND = "UI_Cosmetic_Swipe";

void PlayTileShopSound(const char* group) {
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->PlaySound(group);
}

}  // namespace

void TileShopScreen::Start() {
    CreatePanels();
    if (MenuTileShopStatePanel* w = window.Get()) {
        subscriptions_ += w->OnWindowWillShowChildren.Subscribe([this] { HandleWindowWillShow(); });
        subscriptions_ += w->OnWindowWillHideChildren.Subscribe([this] { HandleWindowWillHide(); });
    }
    if (CustomTabView* view = tabView.Get())
        subscriptions_ += view->OnBeginSnap.Subscribe([] { PlayTileShopSound(TILE_SHOP_SWIPE_SOUND); });
    // A page whose item a tutorial flag opens or closes comes or goes, in its template's place, at the end
    // of the frame: a flag set by a purchase must not destroy the page that is still completing it. A shop
    // that is off rebuilds when its window next shows.
    subscriptions_ += TutorialProgressData::OnTutorialProgressDataChanged.Subscribe(
        [this](TutorialProgressData&, TutorialCompleteFlags) { rebuildPending_ = true; });
}

// The flag gathers the changes of a frame, so several tutorial flags set together cost one
// rebuild.
void TileShopScreen::LateUpdate() {
    if (!rebuildPending_) return;
    rebuildPending_ = false;
    RebuildPanels();
}

void TileShopScreen::CreatePanels() {
    createdPanels.clear();
    for (const PanelTemplate& t : panels)
        if (t.item && t.make) CreatePanel(t);
    RebuildTabView();
}

// The panel has to exist before it can say whether it should show, so it is made first and
// destroyed again if not. Null tells RebuildPanels that nothing was added.
PurchasePanel* TileShopScreen::CreatePanel(const PanelTemplate& t) {
    engine::Transform* parent = attachPointForPanels.Get() ? attachPointForPanels.Get() : &transform();
    PurchasePanel& panel = t.make(*parent);
    // The lookups below match panels by this pointer, so it must be set before the panel joins the
    // list. A panel that brought its own item keeps it.
    if (!panel.itemData) panel.itemData = t.item;
    if (!panel.ShouldBeShowing()) {
        engine::DestroyImmediate(&panel.gameObject());
        return nullptr;
    }
    createdPanels.emplace_back(&panel);
    Follow(panel);
    return &panel;
}

void TileShopScreen::Follow(PurchasePanel& panel) {
    panelSubscriptions_ += panel.OnPurchasePanelViewed.Subscribe(
        [this](TabbedShopItemData& item) { OnPanelViewed.Invoke(item); });
    // A purchase that completes while the shop is off is left alone here: no new pack is made and
    // the view does not move.
    panelSubscriptions_ += panel.OnPackPurchased.Subscribe([this](PurchasePanel& bought) {
        if (!gameObject().activeInHierarchy() || !enabled()) return;
        // The bought tiles go straight into the drawer behind the window, so the shop stays on the bought
        // item and is back at once; its pack is made again for the next purchase.
        waitingToReturnToItem = bought.itemData;
        // While waitingToReturnToItem is set, HideNonPurchasedPanels spares this panel; it is
        // cleared as soon as the view stands on the item again.
        bought.RepopulatePanel();
        ScrollToItem(*bought.itemData);
        waitingToReturnToItem.reset();
    });
}

// A panel whose item is in no template gets -1 and so sorts before the others.
int TileShopScreen::IndexInOriginalList(const PurchasePanel& panel) const {
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i].item == panel.itemData) return static_cast<int>(i);
    return -1;
}

// Dead references go first, because the sort and the loop after it use the entries without
// checking them. If templates A, B and C have panels made in the order A, C, B, their indices 0,
// 2, 1 sort to A, B, C, and the sibling order follows. The event goes out last, when list and
// pages agree.
void TileShopScreen::RebuildTabView() {
    std::erase_if(createdPanels, [](const engine::Ref<PurchasePanel>& p) { return !p.Get(); });
    std::stable_sort(createdPanels.begin(), createdPanels.end(),
                     [this](const engine::Ref<PurchasePanel>& a, const engine::Ref<PurchasePanel>& b) {
                         return IndexInOriginalList(*a) - IndexInOriginalList(*b) < 0;
                     });
    for (std::size_t i = 0; i < createdPanels.size(); ++i)
        createdPanels[i]->transform().SetSiblingIndex(static_cast<int>(i));
    if (CustomTabView* view = tabView.Get()) {
        engine::Transform* content = attachPointForPanels.Get();
        // The active index is handed back in, so the layout is asked to stay at the page number
        // that was showing.
        if (content) shopui::LayPages(*view, *content, pageSize, view->activeViewIndex());
    }
    OnShopPanelsRebuilt.Invoke();
}

bool TileShopScreen::IsCurrentlyShowingPanel(const PanelTemplate& t) const {
    for (const engine::Ref<PurchasePanel>& p : createdPanels)
        if (const PurchasePanel* panel = p.Get(); panel && panel->itemData == t.item) return true;
    return false;
}

// First drops panels that are gone or should no longer show, then makes those that are missing.
// The pages are laid out again only if something changed, so calling it at every opening does not
// disturb the view.
bool TileShopScreen::RebuildPanels() {
    bool changed = false;
    // Walks backwards because erasing shifts later entries down: removing index 1 of 3 moves the
    // old 2 to 1, while index 0, still to be visited, stays put.
    for (std::size_t i = createdPanels.size(); i-- > 0;) {
        PurchasePanel* panel = createdPanels[i].Get();
        if (panel && panel->ShouldBeShowing()) continue;
        // Gone at once, so the rebuilt view no longer counts it.
        if (panel) engine::DestroyImmediate(&panel->gameObject());
        createdPanels.erase(createdPanels.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
    }
    for (const PanelTemplate& t : panels) {
        if (!t.item || !t.make || IsCurrentlyShowingPanel(t)) continue;
        if (CreatePanel(t)) changed = true;
    }
    if (changed) RebuildTabView();
    return changed;
}

void TileShopScreen::UpdatePanels() {
    for (const engine::Ref<PurchasePanel>& p : createdPanels)
        if (PurchasePanel* panel = p.Get()) panel->UpdatePriority();
}

// The order matters: priorities and loading work on the rebuilt list, and the jump to an item
// comes last, when its page exists and the view knows it is shown.
void TileShopScreen::HandleWindowWillShow() {
    OnTileShopScreenShown.Invoke();
    PlayTileShopSound(TILE_SHOP_OPEN_SOUND);
    RebuildPanels();
    UpdatePanels();
    LoadPacks();
    if (CustomTabView* view = tabView.Get()) view->OnWindowShown();
    if (openToItem_) {
        // Moved out before use, so the next ordinary opening does not jump to the same item again.
        const std::shared_ptr<TabbedShopItemData> item = std::move(openToItem_);
        openToItem_.reset();
        SnapToItem(*item);
    }
}

// A subscriber, such as OpenTileShopToItem, takes over the whole opening. It comes back through
// OpenStateAtItem, since calling this method again would only raise the event once more.
void TileShopScreen::OpenToItem(const std::shared_ptr<TabbedShopItemData>& item) {
    if (!item) return;
    if (OnShouldOpenShopToItem.HasSubscribers()) {
        OnShouldOpenShopToItem.Invoke(item);
        return;
    }
    OpenStateAtItem(item);
}

void TileShopScreen::OpenStateAtItem(const std::shared_ptr<TabbedShopItemData>& item) {
    if (!item) return;
    MenuTileShopStatePanel* w = window.Get();
    if (w && w->IsShowing()) {
        SnapToItem(*item);
        return;
    }
    // Stored before the state is activated, in case the window shows within that call;
    // HandleWindowWillShow picks it up.
    openToItem_ = item;
    if (w) w->activeState.ActivateState();
}

// Only a vertical list goes back to its first page; a horizontal one keeps its place for the next
// opening.
void TileShopScreen::HandleWindowWillHide() {
    CustomTabView* view = tabView.Get();
    if (view && view->scrollDirection == CustomTabView::ScrollDirection::VERTICAL) view->ScrollToPanel(0);
}

// A loader still running from an earlier opening is stopped first, so two never walk the list side
// by side.
void TileShopScreen::LoadPacks() {
    if (loader_.IsSet()) engine::StopRoutine(loader_);
    loader_ = {};
    // A window told to show while its object (or a parent) is off cannot run routines, nor can its
    // panels: their packs load at once instead of one after another.
    if (!isActiveAndEnabled()) {
        for (const engine::Ref<PurchasePanel>& p : createdPanels)
            if (PurchasePanel* panel = p.Get()) panel->LoadPack();
        return;
    }
    loader_ = engine::StartRoutine(*this, LoadPacksStaggered());
}

engine::Routine TileShopScreen::LoadPacksStaggered() {
    // Goes by index and asks the size again each time, as a rebuild during a wait can change the
    // list and would break an iterator. The first pack starts at once, the third after two
    // intervals.
    for (std::size_t i = 0; i < createdPanels.size(); ++i) {
        if (PurchasePanel* panel = createdPanels[i].Get()) panel->LoadPackAsync();
        co_await engine::WaitSeconds{packLoadInterval};
    }
    loader_ = {};
}

int TileShopScreen::CountUnseenShopPanels() const {
    int n = 0;
    for (const engine::Ref<PurchasePanel>& p : createdPanels)
        if (const PurchasePanel* panel = p.Get(); panel && !panel->isSeen()) ++n;
    return n;
}

// With no item waiting, every panel that has an item is hidden.
void TileShopScreen::HideNonPurchasedPanels() {
    for (const engine::Ref<PurchasePanel>& p : createdPanels)
        if (PurchasePanel* panel = p.Get(); panel && panel->itemData != waitingToReturnToItem) panel->Hide();
}

PurchasePanel* TileShopScreen::PanelFor(const TabbedShopItemData& item) const {
    for (const engine::Ref<PurchasePanel>& p : createdPanels)
        if (PurchasePanel* panel = p.Get(); panel && panel->itemData.get() == &item) return panel;
    return nullptr;
}

// Raises the panel's priority and loads its pack now instead of waiting for its turn in the
// staggered loader, then moves the view. An item without a panel is ignored.
void TileShopScreen::SnapToItem(const TabbedShopItemData& item) {
    PurchasePanel* panel = PanelFor(item);
    if (!panel) return;
    panel->BoostPriorityUntilExplicitlySeen();
    panel->LoadPackAsync();
    if (CustomTabView* view = tabView.Get())
        if (CustomTabViewItem* tab = panel->tabViewItem.Get()) view->SnapToItem(view->GetIndexOfPanel(tab));
}

// Unlike SnapToItem this moves the view only; priority and pack stay as they are.
void TileShopScreen::ScrollToItem(const TabbedShopItemData& item) {
    PurchasePanel* panel = PanelFor(item);
    CustomTabView* view = tabView.Get();
    if (!panel || !view) return;
    if (CustomTabViewItem* tab = panel->tabViewItem.Get()) view->ScrollToPanel(tab);
}

void TileShopButtonNotificationCircle::Start() {
    if (!shop.IsAlive()) shop = engine::FindObjectOfType<TileShopScreen>();
    if (TileShopScreen* screen = shop.Get()) {
        subscriptions_ += screen->OnShopPanelsRebuilt.Subscribe([this] { UpdateBadge(); });
        subscriptions_ += screen->OnPanelViewed.Subscribe([this](TabbedShopItemData&) { UpdateBadge(); });
    }
    // Counted once straight away, because the shop may have built its panels before this object
    // subscribed.
    UpdateBadge();
}

void TileShopButtonNotificationCircle::UpdateBadge() {
    NotificationCircle* badge = notificationCircle.Get();
    const TileShopScreen* screen = shop.Get();
    if (badge && screen) badge->ShowValue(screen->CountUnseenShopPanels());
}

}  // namespace sy::economy
