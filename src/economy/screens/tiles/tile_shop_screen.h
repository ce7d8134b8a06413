#pragma once
// TileShopScreen: the world map's tile shop: a paged view with one purchase panel per shop item that should
// show, in the order of its templates; rebuilt when the window shows (an item sold out or newly unlocked
// comes or goes), the packs made one panel at a time, the open and swipe sounds played, and after a
// purchase the view returns to the bought item. Its button's badge counts the panels never seen.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Transform;
}
namespace sy {
class CustomTabView;
class NotificationCircle;
}  // namespace sy

namespace sy::economy {

class MenuTileShopStatePanel;
class PurchasePanel;
class TabbedShopItemData;

class TileShopScreen : public engine::Behaviour {
  public:
    /// A panel template: the item it sells and how to make the panel under a parent.
    struct PanelTemplate {
        std::shared_ptr<TabbedShopItemData> item;
        std::function<PurchasePanel&(engine::Transform&)> make;
    };

    engine::Ref<MenuTileShopStatePanel> window;
    engine::Ref<CustomTabView> tabView;
    std::vector<PanelTemplate> panels;
    engine::Ref<engine::Transform> attachPointForPanels;
    /// The size of one page of the view.
    engine::Vector2 pageSize{600.0f, 400.0f};
    std::vector<engine::Ref<PurchasePanel>> createdPanels;
    std::shared_ptr<TabbedShopItemData> waitingToReturnToItem;
    /// Seconds between two panels' packs being made.
    float packLoadInterval = 0.5f;

    engine::Event<> OnTileShopScreenShown;
    engine::Event<> OnShopPanelsRebuilt;
    /// A panel's item has been seen.
    engine::Event<TabbedShopItemData&> OnPanelViewed;
    /// A request to open the shop at an item; the window that opens it (OpenTileShopToItem) answers.
    engine::Event<const std::shared_ptr<TabbedShopItemData>&> OnShouldOpenShopToItem;

    void CreatePanels();
    PurchasePanel* CreatePanel(const PanelTemplate& t);
    void RebuildTabView();
    /// Drops the panels that should no longer show and adds those that should; true when anything changed.
    bool RebuildPanels();
    void UpdatePanels();
    void LoadPacks();
    /// Starts making the panels' packs ahead of the window showing (an opening at an item is under way).
    void PreLoadPacks() { LoadPacks(); }
    bool IsCurrentlyShowingPanel(const PanelTemplate& t) const;
    int IndexInOriginalList(const PurchasePanel& panel) const;
    int CountUnseenShopPanels() const;
    void HideNonPurchasedPanels();
    void SnapToItem(const TabbedShopItemData& item);
    /// Asks for the shop to be opened at an item (OnShouldOpenShopToItem); with nothing to answer, opens
    /// the shop's state itself.
    void OpenToItem(const std::shared_ptr<TabbedShopItemData>& item);
    /// Opens the tile shop's state and shows the item's page (at once when the shop is already open).
    void OpenStateAtItem(const std::shared_ptr<TabbedShopItemData>& item);
    void ScrollToItem(const TabbedShopItemData& item);
    bool IsWaitingToReturnToShop() const { return waitingToReturnToItem != nullptr; }
    PurchasePanel* PanelFor(const TabbedShopItemData& item) const;

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    void HandleWindowWillShow();
    void HandleWindowWillHide();
    void Follow(PurchasePanel& panel);
    engine::Routine LoadPacksStaggered();

    std::shared_ptr<TabbedShopItemData> openToItem_;  // shown when the window next shows
    bool rebuildPending_ = false;                     // a tutorial flag changed: rebuilt after the frame
    engine::SubscriptionSet subscriptions_;
    engine::SubscriptionSet panelSubscriptions_;
    engine::RoutineHandle loader_;
};

/// The tile shop button's badge: the number of shop panels the player has never seen (of the scene's tile
/// shop when `shop` is unset).
class TileShopButtonNotificationCircle : public engine::Behaviour {
  public:
    engine::Ref<NotificationCircle> notificationCircle;
    engine::Ref<TileShopScreen> shop;

    void UpdateBadge();

  protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
