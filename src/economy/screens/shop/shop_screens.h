#pragma once
// ShopScreens: puts the shops on the world map's screen: the map's "Shop" and "Cosmetics" buttons (shown
// while the map is browsed), the tabbed shop bound to its state with one tab per authored tab, the tile
// shop with one page per authored item, and the cosmetics window with one page per train skin. Every buy
// button of the shops shares one rate limiter, so a double click buys once.
//
// Fields (World scene): "browseState" (the map state the buttons show in), "shopState", "tileShopState",
// "cosmeticsState" (the windows' states, each under the map's state), "tabs" (tab data paths, the first
// shown first), "tileShopItems" (shop item paths, in page order), "rateLimitSeconds" (the shortest time
// between two purchases, above 0), "closeAfterBuying" (items whose purchase closes the tabbed shop, so the
// map can show what they gave), "dailyGift" (a time-limited item the map's gift button hands out, with its
// countdown while it waits; optional), "dailyGiftVariant" ({"enableWhenInGroup": an A/B group name,
// "enableWhenInHigherGroup": bool, "item": [a time-limited item path]}: for the players of that group the
// gift button offers that item instead, and a press opens the tile shop at its page, which only they see;
// optional).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/purchase/time_limited_purchase_button.h"
#include "economy/screens/cosmetics/train_cosmetics_screen.h"
#include "economy/screens/cosmetics/ui_open_cosmetics_shop_button.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/ui_btn_open_shop_menu.h"
#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/screens/tiles/open_tile_shop_to_item.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/ab/ab_group.h"
#include "ui/windows/state_manager.h"

namespace engine {
namespace ui {
class RectTransform;
}
class FieldReader;
class GameObject;
class Transform;
}  // namespace engine
namespace sy {
class CustomTabView;
class RewardContainerRow;
class TwoToneButton;
}  // namespace sy

namespace sy::economy {

class MenuTileShopStatePanel;
class PurchasePanel;
class PurchasePanelPack;
class PurchaseRateLimiter;
class QueuedContainerDisplay;
class ShopStateWindow;
class TabbedShopControl;
class TabbedShopItem;
class TabbedShopItemData;
class TabbedShopTabData;
class TileShopScreen;
class TimeLimitedPurchaseButton;
class TrainCosmeticsScreen;
class TrainCosmeticSelectionButton;
class UIBtnOpenShopMenu;
class UIOpenCosmeticsShopButton;

class ShopScreens : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 26;
    static constexpr const char* RATE_LIMIT_KEY = "SHOP_PURCHASE_RATE";

    ShopScreens() = default;
    ShopScreens(const ShopScreens& other)
        : Behaviour(other),
          browseState(other.browseState),
          shopState(other.shopState),
          tileShopState(other.tileShopState),
          cosmeticsState(other.cosmeticsState),
          tabs(other.tabs),
          tileShopItems(other.tileShopItems),
          tileShopYearOptions(other.tileShopYearOptions),
          rateLimitSeconds(other.rateLimitSeconds),
          closeAfterBuying(other.closeAfterBuying),
          dailyGift(other.dailyGift),
          dailyGiftVariant(other.dailyGiftVariant) {}

    /// The gift button's A/B variant.
    struct GiftVariant {
        ABGroup enableWhenInGroup = ABGroup::Unassigned;
        bool enableWhenInHigherGroup = false;
        std::shared_ptr<TabbedShopItemData> item;
    };

    std::string browseState = "Map";
    std::string shopState = "Shop";
    std::string tileShopState = "TileShop";
    std::string cosmeticsState = "Cosmetics";
    std::vector<std::shared_ptr<TabbedShopTabData>> tabs;
    std::vector<std::shared_ptr<TabbedShopItemData>> tileShopItems;
    /// The tile shop's page whose item changes each year (after the pages of tileShopItems).
    struct YearOptions {
        std::vector<std::shared_ptr<TabbedShopItemData>> annualItemData;
        int yearOfFirstPanel = 2019;
    };
    YearOptions tileShopYearOptions;
    float rateLimitSeconds = 1.0f;
    std::vector<std::shared_ptr<TabbedShopItemData>> closeAfterBuying;
    std::shared_ptr<TabbedShopItemData> dailyGift;
    GiftVariant dailyGiftVariant;

    void Read(const engine::FieldReader& r);

    UIBtnOpenShopMenu* shopButton() const { return shopButton_.Get(); }
    UIOpenCosmeticsShopButton* cosmeticsButton() const { return cosmeticsButton_.Get(); }
    TimeLimitedPurchaseButton* dailyGiftButton() const { return dailyGiftButton_.Get(); }
    ShopStateWindow* shopWindow() const { return shopWindow_.Get(); }
    TabbedShopControl* shop() const { return shop_.Get(); }
    MenuTileShopStatePanel* tileShopWindow() const { return tileShopWindow_.Get(); }
    TileShopScreen* tileShop() const { return tileShop_.Get(); }
    OpenTileShopToItem* tileShopOpener() const { return tileShopOpener_.Get(); }
    ShopStateWindow* cosmeticsWindow() const { return cosmeticsWindow_.Get(); }
    TrainCosmeticsScreen* cosmetics() const { return cosmetics_.Get(); }
    PurchaseRateLimiter* rateLimiter() const { return limiter_.Get(); }
    engine::GameObject* canvas() const { return canvas_.Get(); }
    /// The row beside the map's XP bar that containers bought in the shops join; null until the map's
    /// assembly hands it (they then go straight into the save's queue).
    QueuedContainerDisplay* containerRow() const;
    void SetContainerRow(QueuedContainerDisplay* row);
    /// Draws what a pack of tiles holds into `area` (its tiles, as they will lie on the map); false for an
    /// item that is no tile pack. The map's assembly hands it in, before the tile shop makes its packs.
    using PackTilesPicture = std::function<bool(engine::ui::RectTransform& area, const TabbedShopItemData&)>;
    void SetPackTilesPicture(PackTilesPicture picture) { packTilesPicture_ = std::move(picture); }

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { barState_ = {}; }

  private:
    void MakeMapButtons(engine::Transform& canvas);
    void MakeDailyGiftButton(engine::Transform& group);
    void MakeTabbedShop(engine::Transform& canvas);
    TabbedShopItem& MakeRow(engine::Transform& parent);
    void MakeTileShop(engine::Transform& canvas);
    void MakeTileShopOpener(engine::Transform& canvas, TileShopScreen& screen);
    void MakeTileShopInfo(engine::Transform& plate, CustomTabView& view);
    /// `yearly`: the page of tileShopYearOptions, `item` being this year's.
    PurchasePanel& MakeTilePanel(engine::Transform& parent, const std::shared_ptr<TabbedShopItemData>& item,
                                 bool yearly = false);
    PurchasePanelPack& MakeTilePack(engine::Transform& parent,
                                    const std::shared_ptr<TabbedShopItemData>& item);
    void MakeCosmetics(engine::Transform& canvas);
    TrainCosmeticSelectionButton& MakeCosmeticButton(engine::Transform& parent);
    /// A window over the map: a dim backdrop, a plate, a title and a close button; returns the plate.
    engine::Transform& MakeWindowFrame(engine::GameObject& window, const std::string& titleKey,
                                       engine::Vector2 size, TwoToneButton*& close);
    /// What the buy buttons ask for the row their containers join (it is handed in after they are made).
    std::function<RewardContainerRow*()> ContainerRowHook();

    PackTilesPicture packTilesPicture_;
    SimpleStateRef browse_;
    /// The XP bar buys by itself: the shops' buy buttons wait while it is not idle.
    bool barBusy_ = false;
    engine::Subscription barState_;
    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::GameObject> mapButtons_;
    engine::Ref<PurchaseRateLimiter> limiter_;
    engine::Ref<UIBtnOpenShopMenu> shopButton_;
    engine::Ref<UIOpenCosmeticsShopButton> cosmeticsButton_;
    engine::Ref<TimeLimitedPurchaseButton> dailyGiftButton_;
    engine::Ref<ShopStateWindow> shopWindow_;
    engine::Ref<TabbedShopControl> shop_;
    engine::Ref<MenuTileShopStatePanel> tileShopWindow_;
    engine::Ref<TileShopScreen> tileShop_;
    engine::Ref<OpenTileShopToItem> tileShopOpener_;
    engine::Ref<ShopStateWindow> cosmeticsWindow_;
    engine::Ref<TrainCosmeticsScreen> cosmetics_;
    engine::Ref<QueuedContainerDisplay> containerRow_;
};

}  // namespace sy::economy
