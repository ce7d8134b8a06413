// The tile shop's window: one page per item, paged by swiping or by the arrows beside the view; each page
// names its item, says what it holds and carries its buy button, with the reason of a refusal under it.
#include "economy/ab/ab_modified_show_purchase_panel.h"
#include "economy/purchase/simple_purchase_button.h"
#include "economy/screens/shop/purchase_panel.h"
#include "economy/screens/shop/purchase_panel_pack.h"
#include "economy/screens/shop/purchase_panel_year_options.h"
#include "economy/screens/shop/shop_screens.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/screens/tiles/open_tile_shop_to_item.h"
#include "economy/screens/tiles/tile_shop_info_popup.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/container_box_view.h"
#include "economy/shop/containers_grid_ui.h"
#include "economy/shop/reward_box_data.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace sy::economy {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

namespace {

constexpr Vector2 kTileShopSize{880.0f, 500.0f};
// One size serves the viewport, the screen's pageSize and every page panel, so a move of one page
// width brings the next page exactly into view. At 640 wide it leaves 120 on either side of the
// 880 plate for the arrows, which are 70 wide and set 60 in from the edges.
constexpr Vector2 kTilePage{640.0f, 360.0f};

}  // namespace

// Builds the window from the outside in, ending with the opener that needs the finished screen.
// Pages are not made directly here: each entry in screen.panels pairs an item with a function that
// builds its panel when called. Those functions hold `this`, so this ShopScreens must outlive
// them.
void ShopScreens::MakeTileShop(engine::Transform& canvas) {
    engine::GameObject& go = engine::GameObject::Create("TileShopWindow", &canvas);
    go.layer = engine::ui::UI_LAYER;
    shopui::Stretch(RectTransform::Of(go));
    // Kept inactive until the arrows and the popup exist, so the window and screen components are
    // fully wired before they first go live.
    go.SetActive(false);
    auto& window = go.AddComponent<MenuTileShopStatePanel>();
    window.activeState.name = tileShopState;
    window.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    tileShopWindow_ = &window;
    TwoToneButton* close = nullptr;
    engine::Transform& plate = MakeWindowFrame(go, "UI_TileShop_Title", kTileShopSize, close);
    window.btnCancel = close;

    RectTransform& viewRect = UiNode(plate, "Pages", {0.5f, 0.5f}, {0.0f, -30.0f}, kTilePage);
    engine::Transform* content = nullptr;
    CustomTabView& view = shopui::PageView(viewRect, content);

    auto& screen = go.AddComponent<TileShopScreen>();
    screen.window = &window;
    screen.tabView = &view;
    screen.attachPointForPanels = content;
    screen.pageSize = kTilePage;
    for (const std::shared_ptr<TabbedShopItemData>& item : tileShopItems)
        screen.panels.push_back({item, [this, item](engine::Transform& parent) -> PurchasePanel& {
                                     return MakeTilePanel(parent, item);
                                 }});
    // A null result means no item for this year, and the page is left out. The result is captured
    // by value, so the recipe sells the item found now, and `true` makes MakeTilePanel use a
    // PurchasePanelYearOptions.
    if (const auto yearly = PurchasePanelYearOptions::ItemForThisYear(tileShopYearOptions.annualItemData,
                                                                      tileShopYearOptions.yearOfFirstPanel))
        screen.panels.push_back({yearly, [this, yearly](engine::Transform& parent) -> PurchasePanel& {
                                     return MakeTilePanel(parent, yearly, true);
                                 }});
    // The gift button's variant sells its item here, on the last page, and only to the players of its group.
    if (dailyGiftVariant.item)
        screen.panels.push_back({dailyGiftVariant.item, [this](engine::Transform& parent) -> PurchasePanel& {
                                     // Captures only `this`, so the item and both group settings
                                     // are read from dailyGiftVariant when the page is built,
                                     // whereas the test for an item ran when the window was made.
                                     // The item must still be set by then.
                                     PurchasePanel& panel = MakeTilePanel(parent, dailyGiftVariant.item);
                                     auto& test =
                                         panel.gameObject().AddComponent<ABModifiedShowPurchasePanel>();
                                     test.enableWhenInGroup = dailyGiftVariant.enableWhenInGroup;
                                     test.enableWhenInHigherGroup = dailyGiftVariant.enableWhenInHigherGroup;
                                     return panel;
                                 }});
    tileShop_ = &screen;

    shopui::PageArrows(plate, view, -30.0f);
    MakeTileShopInfo(plate, view);
    go.SetActive(true);
    MakeTileShopOpener(canvas, screen);
}

void ShopScreens::MakeTileShopOpener(engine::Transform& canvas, TileShopScreen& screen) {
    // Over the whole screen while the shop is being opened at an item, so no touch lands in between.
    engine::GameObject& go = engine::GameObject::Create("OpenTileShopToItem", &canvas);
    go.layer = engine::ui::UI_LAYER;
    shopui::Stretch(RectTransform::Of(go));
    go.SetActive(false);
    auto& blocker = go.AddComponent<engine::ui::Image>();
    // Alpha zero draws nothing, yet the image can still take touches because raycastTarget is left
    // at its default, unlike the decorative plates, which switch it off.
    blocker.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto& opener = go.AddComponent<OpenTileShopToItem>();
    opener.shop = &screen;
    tileShopOpener_ = &opener;
    go.SetActive(true);
}

void ShopScreens::MakeTileShopInfo(engine::Transform& plate, CustomTabView& view) {
    // A help button at the title's left; its page hangs under it, over the pages, until closed or swiped.
    TwoToneButton& help = shopui::Button(plate, "InfoButton", "UI_TileShop_InfoButton", {0.0f, 1.0f},
                                         {76.0f, -34.0f}, {128.0f, 46.0f}, shopui::kShopBlue);
    const Vector2 size{460.0f, 190.0f};
    // The popup shares the help button's anchor and offset, so the pivot below alone places it. A
    // pivot of 1.12 lies 0.12 of the height above the popup's top edge: 0.12 x 190 = 22.8, about
    // half the button's height of 46, so the page begins where the button ends.
    RectTransform& popup = UiNode(plate, "InfoPopup", {0.0f, 1.0f}, {76.0f, -34.0f}, size);
    // Its left edge hangs under the button's middle, the page reaching right over the shop's pages.
    popup.SetPivot({0.0f, 1.12f});
    auto& group = popup.gameObject().AddComponent<engine::ui::CanvasGroup>();
    RectTransform& frame = UiNode(popup.transform(), "Frame", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    shopui::Stretch(frame);
    shopui::Plate(frame, Color(0.96f, 0.93f, 0.84f, 1.0f));
    TwoToneButton& close = shopui::Button(popup.transform(), "ClosePopup", "UI_Close", {1.0f, 0.0f},
                                          {-70.0f, 30.0f}, {120.0f, 40.0f}, shopui::kDismiss);
    // Off before the TileShopInfoPopup is added and on again at the end, so the component has its
    // buttons, canvas group, view and page recipe before it goes live.
    popup.gameObject().SetActive(false);
    auto& info = popup.gameObject().AddComponent<TileShopInfoPopup>();
    info.openButtons.emplace_back(&help);
    info.closePopupButton = &close;
    info.popupCanvas = &group;
    info.parentView = &view;
    info.prefabs.push_back([size](engine::Transform& parent) -> TileShopInfoChildWindow& {
        RectTransform& page = UiNode(parent, "TileValuesPage", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
        page.SetAnchorMin({0.0f, 0.0f});
        page.SetAnchorMax({1.0f, 1.0f});
        // With anchors on the parent's corners this is a difference, not a size. Zero makes the
        // page match its parent; the 460 by 190 it was made with would be added on top, giving 920
        // by 380 in a parent of that size.
        page.SetSizeDelta({0.0f, 0.0f});
        RectTransform& arrow = UiNode(page.transform(), "Arrow", {0.0f, 1.0f}, {14.0f, 4.0f}, {18.0f, 8.0f});
        shopui::Plate(arrow, Color(0.96f, 0.93f, 0.84f, 1.0f));
        const Color ink(0.16f, 0.18f, 0.24f, 1.0f);
        RectTransform& title =
            UiNode(page.transform(), "Title", {0.5f, 1.0f}, {0.0f, -26.0f}, {420.0f, 32.0f});
        shopui::Localised(title, "UI_TileShop_InfoTitle", 21.0f, ink);
        RectTransform& body = UiNode(page.transform(), "Body", {0.5f, 1.0f}, {0.0f, -88.0f}, {420.0f, 84.0f});
        shopui::Localised(body, "UI_TileShop_InfoBody", 16.0f, ink)
            .SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
        auto& window = page.gameObject().AddComponent<TileShopInfoChildWindow>();
        window.windowTransform = &page;
        window.arrow = &arrow;
        return window;
    });
    popup.gameObject().SetActive(true);
}

// Builds one page: the tab item that makes it a page of the view, a panel for its item, and the
// hooks through which that panel gets its loader and pack. The page object is inactive throughout,
// so the panel has its item and hooks before it goes live.
PurchasePanel& ShopScreens::MakeTilePanel(engine::Transform& parent,
                                          const std::shared_ptr<TabbedShopItemData>& item, bool yearly) {
    RectTransform& rt = UiNode(parent, "PurchasePanel", {0.0f, 0.5f}, {0.0f, 0.0f}, kTilePage);
    rt.gameObject().SetActive(false);
    auto& tab = rt.gameObject().AddComponent<CustomTabViewItem>();
    PurchasePanel* made = nullptr;
    if (yearly) {
        auto& annual = rt.gameObject().AddComponent<PurchasePanelYearOptions>();
        annual.annualItemData = tileShopYearOptions.annualItemData;
        annual.yearOfFirstPanel = tileShopYearOptions.yearOfFirstPanel;
        // The year's item as the shop listed it, kept even when the year turns while the page lives.
        annual.itemData = item;
        annual.ChooseItem();
        made = &annual;
    } else {
        made = &rt.gameObject().AddComponent<PurchasePanel>();
        made->itemData = item;
    }
    PurchasePanel& panel = *made;
    panel.tabViewItem = &tab;
    // Worked out afresh at each call. The reference is tested first because the window may be
    // gone, in which case the answer is no.
    panel.onShow = [this] { return tileShopWindow_.Get() && tileShopWindow_->IsShowing(); };
    panel.panelLoaderPrefab = [](engine::Transform& at) -> engine::GameObject& {
        RectTransform& loader = UiNode(at, "Loading", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 40.0f});
        shopui::Localised(loader, "UI_TileTrader_Loading", 22.0f, shopui::kInk);
        return loader.gameObject();
    };
    // The pack is built for the item the panel passes in, not for one fixed when the panel was
    // made, so the panel decides what is sold.
    panel.purchasePackRef = [this](engine::Transform& at,
                                   const std::shared_ptr<TabbedShopItemData>& what) -> PurchasePanelPack& {
        return MakeTilePack(at, what);
    };
    rt.gameObject().SetActive(true);
    return panel;
}

// Lays out a page's content and wires its purchase button. Title, contents and status are made
// without text and handed to PurchasePanelPack. The item must not be null, since the picture hook
// is given a reference to it.
PurchasePanelPack& ShopScreens::MakeTilePack(engine::Transform& parent,
                                             const std::shared_ptr<TabbedShopItemData>& item) {
    RectTransform& rt = UiNode(parent, "Pack", {0.5f, 0.5f}, {0.0f, 0.0f}, kTilePage - Vector2(20.0f));
    engine::ui::Image& background = shopui::Plate(rt, Color(0.20f, 0.26f, 0.36f, 1.0f));
    RectTransform& titleRect =
        UiNode(rt.transform(), "PackTitle", {0.5f, 1.0f}, {0.0f, -40.0f}, {560.0f, 50.0f});
    engine::ui::Text& title = shopui::Text(titleRect, 26.0f, shopui::kInk, true);
    // A container pack shows its containers, as they will sit in the row beside the XP bar; a tile pack its
    // tiles (drawn by the map's side, which knows their shapes).
    RectTransform& tilesArea =
        UiNode(rt.transform(), "PackItems", {0.5f, 1.0f}, {0.0f, -112.0f}, {560.0f, 64.0f});
    // Three ways to fill the middle, tried in order: the hook's own picture, a grid of containers,
    // plain marks. An unset hook, or one that returns false, falls through to the other two.
    const bool tilesDrawn = packTilesPicture_ && packTilesPicture_(tilesArea, *item);
    const auto* containers = dynamic_cast<const TabbedShopItemData_Containers*>(item.get());
    if (containers && !tilesDrawn) {
        auto& layout = tilesArea.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
        layout.childAlignment = engine::TextAnchor::MiddleCenter;
        // These gaps and the cell sizes below fit the 560 by 64 area: six boxes of 72 with five
        // gaps of 12 take 492 across; sixteen boxes of 48 in two rows of eight take 384 + 84 = 468
        // across and 28 + 6 + 28 = 62 down.
        layout.spacing = Vector2(12.0f, 6.0f);
        auto& grid = tilesArea.gameObject().AddComponent<ContainersGridUI>();
        grid.gridLayout = &layout;
        // One row of full-sized boxes for a small pack, two of smaller ones for a large one.
        grid.gridLayoutRows = {{{1, 6}, 1, {72.0f, 56.0f}}, {{7, 16}, 2, {48.0f, 28.0f}}};
        for (const auto& box : containers->GetRewardBoxes())
            if (box) grid.Add(*box);
    } else if (!tilesDrawn) {
        // Nobody drew the tiles (a shop without a map): plain plates stand for them.
        for (int i = 0; i < 4; ++i) {
            // The centres fall at -99, -33, 33 and 99, symmetric about the middle, with 66 - 54 =
            // 12 between neighbours. The marks hang from the pack itself, at the same -112 as
            // tilesArea.
            RectTransform& mark = UiNode(rt.transform(), "TileMark", {0.5f, 1.0f},
                                         {-99.0f + 66.0f * static_cast<float>(i), -112.0f}, {54.0f, 54.0f});
            auto& image = mark.gameObject().AddComponent<engine::ui::Image>();
            image.SetSprite(engine::ui::UiSprites::Get("button"));
            image.SetType(engine::ui::Image::Type::Sliced);
            image.SetColor(Color(0.78f, 0.72f, 0.60f, 1.0f));
            image.raycastTarget = false;
            // Rails alternate: marks 0 and 2 get an upright one, 1 and 3 one lying across.
            const bool across = i % 2 == 1;
            RectTransform& rail = UiNode(mark.transform(), "Rail", {0.5f, 0.5f}, {0.0f, 0.0f},
                                         across ? Vector2(44.0f, 8.0f) : Vector2(8.0f, 44.0f));
            shopui::Plate(rail, Color(0.30f, 0.30f, 0.34f, 1.0f));
        }
    }
    RectTransform& contentsRect =
        UiNode(rt.transform(), "Contents", {0.5f, 0.5f}, {0.0f, -10.0f}, {560.0f, 60.0f});
    engine::ui::Text& contents = shopui::Text(contentsRect, 19.0f, shopui::kInk, true);
    RectTransform& statusRect =
        UiNode(rt.transform(), "Status", {0.5f, 0.0f}, {0.0f, 108.0f}, {560.0f, 30.0f});
    engine::ui::Text& status = shopui::Text(statusRect, 17.0f, Color(0.98f, 0.62f, 0.50f, 1.0f));
    TwoToneButton& buy = shopui::Button(rt.transform(), "Buy", "", {0.5f, 0.0f}, {0.0f, 56.0f},
                                        {240.0f, 60.0f}, shopui::kConfirm);
    RectTransform& spinnerRect =
        UiNode(buy.transform(), "Spinner", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 40.0f});
    shopui::Localised(spinnerRect, "UI_Shop_Buying", 19.0f, Color::White());
    // It lies over the buy label, so the two take turns: hidden now, with hideWhileSpinning naming
    // the label to put away while the spinner shows.
    spinnerRect.gameObject().SetActive(false);

    rt.gameObject().SetActive(false);
    auto& button = buy.gameObject().AddComponent<SimplePurchaseButton>();
    button.button = &buy;
    button.itemToBuy = item;
    button.priceLabel.formatString.key = "UI_Shop_BuyFor";
    button.priceLabel.label = &shopui::ButtonLabel(buy);
    button.spinner = &spinnerRect.gameObject();
    button.hideWhileSpinning = &shopui::ButtonLabel(buy).gameObject();
    button.disableDuringTutorial = true;
    button.rateLimiter = limiter_;
    // Reads barBusy_ through `this` at each call, so the button sees the current state and not the
    // one at creation.
    button.barBusy = [this] { return barBusy_; };
    button.containerRow = ContainerRowHook();
    auto& pack = rt.gameObject().AddComponent<PurchasePanelPack>();
    pack.titleLabel = &title;
    pack.contentsLabel = &contents;
    pack.statusLabel = &status;
    pack.backgroundImage = &background;
    pack.simplePurchaseButton = &button;
    rt.gameObject().SetActive(true);
    return pack;
}

}  // namespace sy::economy
