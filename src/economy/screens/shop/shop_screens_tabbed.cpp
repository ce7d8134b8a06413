// The tabbed shop's window: the tab buttons along the top, the shown tab's rows, the balances of the
// currencies the shop deals in and the reason of a refused purchase along the bottom.
#include "economy/currency/currency_label.h"
#include "economy/currency/currency_manager.h"
#include "economy/purchase/disable_button_while_purchase_in_progress.h"
#include "economy/screens/shop/close_shop_on_purchase.h"
#include "economy/screens/shop/shop_screens.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/screens/tabs/tabbed_shop_item.h"
#include "economy/screens/tabs/tabbed_shop_panel.h"
#include "economy/screens/tabs/tabbed_shop_tab.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "engine/object/game_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"
#include "ui/labels/ui_text_create_coin_icon.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

namespace {

// Assembles the tabbed window and wires it for TabbedShopControl, which gets each tab's data
// together with a function that builds that tab's page. Such a page carries a TabbedShopPanel,
// which in turn gets MakeRow as its way to make rows, so pages and rows come into being when those
// components ask for them. The tab buttons are tied to the same control through SetData. The
// window stays inactive until everything is connected, and limiter_ has to be set before the first
// row is made, since a row copies it.
constexpr Vector2 kShopSize{880.0f, 500.0f};
// Leaves 30 on either side of the 880 wide plate. Rows, pages and their container share this
// width, and the accent bar is 20 wider.
constexpr float kRowWidth = 820.0f;
// With the gap of 8 between rows, four take 4 * 66 + 3 * 8 = 288 of the 290 high page; a fifth
// would reach past its lower edge.
constexpr float kRowHeight = 66.0f;

/// The currency table's characters and icons, for labels that show a currency's icon in its character.
std::vector<UITextCreateCoinIcon::CurrencyIcon> TabbedShopCurrencyIcons() {
    std::vector<UITextCreateCoinIcon::CurrencyIcon> icons;
    for (const CurrencyManager::CurrencyIcon& c : CurrencyManager::Instance().currencies) {
        // An entry without a character has nothing to be found by in a text, and one without an
        // icon has nothing to show there, so both are left out.
        if (c.character == 0 || c.icon.empty()) continue;
        // A character beyond ASCII takes several bytes in UTF-8, U+00A2 for example two, so the
        // result is a string and not a single char.
        const std::string utf8 = engine::EncodeUtf8(std::u32string(1, static_cast<char32_t>(c.character)));
        icons.push_back({c.name, c.icon, utf8});
    }
    return icons;
}

}  // namespace

// Works from the frame inwards: title bar and panel area first, then the control that uses them,
// then the tab buttons, which need the control, and last the bottom line. The pages themselves are
// not built here; the control gets a function for each.
void ShopScreens::MakeTabbedShop(engine::Transform& canvas) {
    engine::GameObject& go = engine::GameObject::Create("TabbedShopWindow", &canvas);
    go.layer = engine::ui::UI_LAYER;
    shopui::Stretch(RectTransform::Of(go));
    go.SetActive(false);
    auto& window = go.AddComponent<ShopStateWindow>();
    window.activeState.name = shopState;
    window.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    shopWindow_ = &window;
    TwoToneButton* close = nullptr;
    engine::Transform& plate = MakeWindowFrame(go, "UI_Shop_Title", kShopSize, close);
    window.btnCancel = close;
    // MakeWindowFrame must have set `close` by now, as it is dereferenced here. The component sits
    // on the button's own object and is told which button to act on.
    close->gameObject().AddComponent<DisableButtonWhilePurchaseInProgress>().button = close;

    // The accent bar under the title takes the shown tab's colour; its title names the tab.
    RectTransform& accent =
        UiNode(plate, "Accent", {0.5f, 1.0f}, {0.0f, -124.0f}, {kRowWidth + 20.0f, 40.0f});
    engine::ui::Image& accentImage = shopui::Plate(accent, Color(0.22f, 0.30f, 0.45f, 1.0f));
    RectTransform& tabTitle =
        UiNode(accent.transform(), "TabTitle", {0.5f, 0.5f}, {0.0f, 0.0f}, {kRowWidth, 36.0f});
    engine::ui::Text& tabTitleText = shopui::Text(tabTitle, 21.0f, shopui::kInk);

    // Covers 150 to 440 below the plate's top: 6 under the accent bar, which ends at 144, and 8
    // above the bottom line, which starts at 448.
    RectTransform& panels = UiNode(plate, "Panels", {0.5f, 1.0f}, {0.0f, -150.0f}, {kRowWidth, 290.0f});
    panels.SetPivot({0.5f, 1.0f});
    // Set again after the pivot has moved to the top edge, so that -150 places the top of the area
    // and not its middle.
    panels.SetAnchoredPosition({0.0f, -150.0f});

    auto& control = go.AddComponent<TabbedShopControl>();
    control.panelsParent = &panels.transform();
    control.panelAccentImage = &accentImage;
    control.panelTitleLabel = &tabTitleText;
    shop_ = &control;
    // One entry per authored tab, in authored order. The function is only stored here and captures
    // a bare `this`, so this component must outlive the control's use of it.
    for (const std::shared_ptr<TabbedShopTabData>& tab : tabs) {
        control.tabs.emplace_back(tab, [this](engine::Transform& parent) -> engine::GameObject& {
            RectTransform& page = UiNode(parent, "TabPanel", {0.5f, 1.0f}, {0.0f, 0.0f}, {kRowWidth, 290.0f});
            page.SetPivot({0.5f, 1.0f});
            page.SetAnchoredPosition({0.0f, 0.0f});
            auto& rows = page.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
            rows.spacing = 8.0f;
            // The group neither resizes nor stretches the rows, so each keeps the size MakeRow
            // gave it. They are packed from the top, starting at 0, 74, 148 and 222, and a short
            // list leaves the space below empty.
            rows.childControlWidth = rows.childControlHeight = false;
            rows.childForceExpandWidth = rows.childForceExpandHeight = false;
            rows.childAlignment = engine::TextAnchor::UpperCenter;
            auto& panel = page.gameObject().AddComponent<TabbedShopPanel>();
            panel.itemsParentPanel = &page.transform();
            panel.itemPrefab = [this](engine::Transform& at) -> TabbedShopItem& { return MakeRow(at); };
            return page.gameObject();
        });
    }

    // One button per tab, side by side under the title.
    const float tabWidth = 200.0f;
    // The x of the first button's centre, chosen so that the whole line is centred. Three tabs
    // give -200 - 6 = -206, so the buttons stand at -206, 0 and 206. Four still fit, reaching 409
    // of the plate's 440 to each side; five would not. With no tabs the loop below does not run
    // and the value goes unused.
    const float first =
        -0.5f * tabWidth * static_cast<float>(tabs.size() - 1) - 6.0f * (tabs.size() - 1) * 0.5f;
    // Entries of `tabs` must not be null, as their name, title and colour are read here directly.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const std::string name = "Tab_" + tabs[i]->name;
        TwoToneButton& button = shopui::Button(plate, name.c_str(), tabs[i]->tabPanelTitle.key, {0.5f, 1.0f},
                                               {first + static_cast<float>(i) * (tabWidth + 6.0f), -80.0f},
                                               {tabWidth, 44.0f}, tabs[i]->tabBackgroundColor);
        RectTransform& lit =
            UiNode(button.transform(), "Selected", {0.5f, 0.0f}, {0.0f, 3.0f}, {tabWidth - 20.0f, 6.0f});
        engine::ui::Image& litImage = shopui::Plate(lit, shopui::kInk);
        // The selected tab is not pressable but must not look switched off: the lit bar marks it.
        button.colors.disabledColor = Color::White();
        button.elementColors.disabledColor = Color::White();
        auto& tab = button.gameObject().AddComponent<TabbedShopTab>();
        tab.tabButton = &button;
        tab.selectedTabImage = &litImage;
        // Comes after the button and the bar are assigned, so SetData can use them, and before the
        // bar's colour is set below, so that this colour is the one that stays. Its alpha of 0
        // hides the bar at first.
        tab.SetData(control, tabs[i]);
        // The lit bar is the ink colour whatever the tab's colour; only its alpha follows the selection.
        litImage.SetColor(Color(shopui::kInk.r, shopui::kInk.g, shopui::kInk.b, 0.0f));
        // Same order as control.tabs, so button i and tab i belong together.
        control.tabButtons.emplace_back(&tab);
    }

    // The balances the shop deals in, and why the last purchase was refused.
    const char* currencies[] = {"Tokens", "Coins"};
    // The bound has to match the array above. The two boxes cover 30 to 210 and 230 to 410 from
    // the left, and the status text starts at 440, so a third box would run into it.
    for (int i = 0; i < 2; ++i) {
        const std::string name = std::string("Balance_") + currencies[i];
        RectTransform& rt =
            UiNode(plate, name.c_str(), {0.0f, 0.0f}, {120.0f + 200.0f * i, 34.0f}, {180.0f, 36.0f});
        shopui::Plate(rt, Color(0.08f, 0.10f, 0.16f, 1.0f));
        RectTransform& textRect =
            UiNode(rt.transform(), "Value", {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 32.0f});
        shopui::Text(textRect, 19.0f, shopui::kInk);
        auto& label = textRect.gameObject().AddComponent<CurrencyLabel>();
        label.whichCurrency = Currency(currencies[i]);
        // In the language shown, whichever it was when the shop was made.
        label.formatKey = std::string("UI_Balance_") + currencies[i];
        // The balance ends in the currency's character, shown as its icon.
        textRect.gameObject().AddComponent<UITextCreateCoinIcon>().currencyData = TabbedShopCurrencyIcons();
    }
    RectTransform& status = UiNode(plate, "Status", {1.0f, 0.0f}, {-230.0f, 34.0f}, {420.0f, 36.0f});
    engine::ui::Text& statusText = shopui::Text(status, 18.0f, Color(0.98f, 0.62f, 0.50f, 1.0f));
    control.statusLabel = &statusText;
    // With an empty list the component is not added at all. It gets the same state name as the
    // window, so both refer to the same state.
    if (!closeAfterBuying.empty()) {
        auto& closer = go.AddComponent<CloseShopOnPurchase>();
        closer.shopState.name = shopState;
        closer.shop = &control;
        closer.items = closeAfterBuying;
    }

    // Last on purpose: the control, the tab buttons and the labels start with all their fields
    // filled in.
    go.SetActive(true);
}

// Makes an empty row and returns it; name, bonus and price have no text yet, and the caller is the
// one to give the row its item. From the left come icon, name and bonus, with the buy button at
// the right end.
TabbedShopItem& ShopScreens::MakeRow(engine::Transform& parent) {
    RectTransform& rt = UiNode(parent, "ShopRow", {0.5f, 1.0f}, {0.0f, 0.0f}, {kRowWidth, kRowHeight});
    engine::ui::Image& background = shopui::Plate(rt, Color(0.16f, 0.19f, 0.27f, 0.95f));
    RectTransform& iconRect = UiNode(rt.transform(), "Icon", {0.0f, 0.5f}, {40.0f, 0.0f}, {46.0f, 46.0f});
    auto& icon = iconRect.gameObject().AddComponent<engine::ui::Image>();
    icon.SetSprite(engine::ui::UiSprites::Get("button"));
    icon.SetType(engine::ui::Image::Type::Sliced);
    icon.SetColor(Color(0.92f, 0.74f, 0.28f, 1.0f));
    icon.raycastTarget = false;
    // Spans 80 to 480 in the row, clear of the icon, which ends at 63. The text is aligned left so
    // that the names of all rows begin on one line.
    RectTransform& nameRect = UiNode(rt.transform(), "Name", {0.0f, 0.5f}, {280.0f, 0.0f}, {400.0f, 56.0f});
    engine::ui::Text& name = shopui::Text(nameRect, 21.0f, shopui::kInk, true);
    name.SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform& bonusRect =
        UiNode(rt.transform(), "Bonus", {1.0f, 0.5f}, {-290.0f, 0.0f}, {160.0f, 56.0f});
    engine::ui::Text& bonus = shopui::Text(bonusRect, 17.0f, Color(0.98f, 0.80f, 0.30f, 1.0f), true);
    TwoToneButton& buy = shopui::Button(rt.transform(), "Buy", "", {1.0f, 0.5f}, {-100.0f, 0.0f},
                                        {176.0f, 50.0f}, shopui::kConfirm);
    // A panel can ask for rows while the window is open, so the row's own flag has to keep the new
    // component from starting before its fields are set.
    rt.gameObject().SetActive(false);
    auto& row = rt.gameObject().AddComponent<TabbedShopItem>();
    row.nameGraphic = &name;
    row.background = &background;
    row.icon = &icon;
    row.bonusText = &bonus;
    row.priceText = &shopui::ButtonLabel(buy);
    row.purchaseButton = &buy;
    // Every row refers to the same limiter, so a purchase in one row also holds back the others.
    row.rateLimiter = limiter_;
    // A function and not a pointer, so the row finds the container display that is set when it
    // asks, not the one set when it was made.
    row.containerRow = ContainerRowHook();
    rt.gameObject().SetActive(true);
    return row;
}

}  // namespace sy::economy
