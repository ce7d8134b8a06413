#pragma once
// PurchasePanel: one page of the tile shop for one shop item. The page is light: its pack (the item's
// content and buy button) is made only when the shop asks for it, and until then a placeholder stands in.
// The page remembers in the save whether the player has seen it ("SEEN_" + the item's name), which gives
// unseen pages the higher tab priority, and says whether it should be shown at all (unlocked, available
// now, in stock).
#include <functional>
#include <memory>
#include <string>

#include "economy/screens/shop/purchase_panel_pack.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace sy::economy {

class TabbedShopItemData;

class PurchasePanel : public engine::Behaviour {
  public:
    static constexpr const char* SEEN_KEY = "SEEN_";

    engine::Ref<CustomTabViewItem> tabViewItem;
    std::shared_ptr<TabbedShopItemData> itemData;
    /// Makes the pack under the panel (the pack's template).
    std::function<PurchasePanelPack&(engine::Transform&, const std::shared_ptr<TabbedShopItemData>&)>
        purchasePackRef;
    /// Makes the placeholder under the panel.
    std::function<engine::GameObject&(engine::Transform&)> panelLoaderPrefab;
    bool boostPriorityUntilExplicitlySeen = false;
    /// Whether the shop is on show: a page laid out behind a hidden window is not seen.
    std::function<bool()> onShow;

    /// The panel has been seen by the player (raised for the item).
    engine::Event<TabbedShopItemData&> OnPurchasePanelViewed;
    /// The panel's pack was bought.
    engine::Event<PurchasePanel&> OnPackPurchased;

    PurchasePanelPack* purchasePack() const { return pack_.Get(); }
    bool IsLoaded() const { return pack_.IsAlive(); }
    bool isLoading() const { return loading_; }
    /// Starts making the pack, once; it arrives at the next frame.
    void LoadPackAsync();
    /// Makes the pack now.
    void LoadPack();
    void Show();
    void Hide();
    bool isHidden() const { return hidden_; }
    void RepopulatePanel();
    bool isSeen() const;
    /// Available from the very start: it needs no tutorial flag.
    bool IsDefaultItem() const;
    std::string SeenKey() const;
    TabPriority GetPriority() const;
    void UpdatePriority();
    void BoostPriorityUntilExplicitlySeen();
    /// Unlocked, available now, in stock, and allowed by the panel's A/B test when it carries one.
    bool ShouldBeShowing() const;
    /// An ABModifiedShowPurchasePanel on the panel's object decides; without one the panel may show.
    bool CanShowFromABTest() const;
    void MarkAsSeen();
    void TryAndPurchase();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    void CreatePack();
    void ApplyHidden();
    engine::Routine MarkSeenWhenLoaded();
    engine::Routine LoadNextFrame();

    engine::Ref<PurchasePanelPack> pack_;
    engine::Ref<engine::GameObject> panelLoader_;
    bool loading_ = false;
    bool hidden_ = false;
    mutable bool seen_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
