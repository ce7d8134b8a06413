/*
 * Reads the shop's settings and builds its canvas, windows and map buttons in code. Read checks
 * the fields and loads the listed assets; Awake uses them to make the purchase limiter, the
 * canvas, the windows and then the buttons that refer to those windows. LateUpdate shows the
 * buttons only while the browse state has the focus. The limiter and the flag for a busy XP bar
 * are shared state that purchase buttons consult. Components of the map buttons are added while
 * their button is inactive and receive their references before it is switched on.
 */
#include "economy/screens/shop/shop_screens.h"

#include <optional>

#include "economy/ab/ab_modified_simple_purchase_button.h"
#include "economy/layout/change_scale_for_aspect_ratio.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/purchase/time_limited_purchase_button.h"
#include "economy/screens/cosmetics/ui_open_cosmetics_shop_button.h"
#include "economy/screens/shop/activate_based_on_shop_item_availability.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/screens/shop/ui_btn_open_shop_menu.h"
#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "economy/shop/asset_field.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "ui/badges/notification_circle.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/windows/simple_state.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(ShopScreens);

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

namespace {

// Loads the assets listed under a key, keeping their order and any duplicates. A missing key gives
// an empty list without complaint, so callers that need an entry must check for it themselves.
template <typename T>
std::vector<std::shared_ptr<T>> ReadAssetList(const engine::FieldReader& r, std::string_view key) {
    std::vector<std::shared_ptr<T>> out;
    if (!r.Has(key)) return out;
    const auto& list = r.json().at(key);
    if (!list.is_array()) r.Fail(key, "expected a list of asset paths");
    for (const auto& entry : list) {
        if (!entry.is_string()) r.Fail(key, "expected asset paths");
        const std::string path = entry.get<std::string>();
        // Tested apart from the load, so a mistyped path and an asset of the wrong kind give
        // different messages.
        if (!engine::Resources::Exists(path)) r.Fail(key, "no asset \"" + path + "\"");
        auto asset = engine::Resources::Load<T>(path);
        if (!asset) r.Fail(key, "\"" + path + "\" could not be loaded as the kind asked for");
        out.push_back(std::move(asset));
    }
    return out;
}

}  // namespace

void ShopScreens::Read(const engine::FieldReader& r) {
    r.Read("browseState", browseState);
    r.Read("shopState", shopState);
    r.Read("tileShopState", tileShopState);
    r.Read("cosmeticsState", cosmeticsState);
    r.Read("rateLimitSeconds", rateLimitSeconds);
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // refused along with zero and negative values.
    if (!(rateLimitSeconds > 0.0f))
        r.Fail("rateLimitSeconds", "must be above 0, or a double click buys twice");
    tabs = ReadAssetList<TabbedShopTabData>(r, "tabs");
    tileShopItems = ReadAssetList<TabbedShopItemData>(r, "tileShopItems");
    // The yearly page is optional, but once its block is present it must list an item. Without the
    // block the options keep their defaults and an empty list.
    if (r.Has("tileShopYearOptions")) {
        const engine::FieldReader yearly = r.Child("tileShopYearOptions");
        tileShopYearOptions.annualItemData = ReadAssetList<TabbedShopItemData>(yearly, "annualItemData");
        yearly.Read("yearOfFirstPanel", tileShopYearOptions.yearOfFirstPanel);
        if (tileShopYearOptions.annualItemData.empty())
            yearly.Fail("annualItemData", "a yearly page needs at least one item");
    }
    closeAfterBuying = ReadAssetList<TabbedShopItemData>(r, "closeAfterBuying");
    if (r.Has("dailyGift")) {
        auto gift = ReadAssetList<TabbedShopItemData>(r, "dailyGift");
        // The lines after this check rely on Fail not returning, since front() on an empty list is
        // undefined.
        if (gift.size() != 1) r.Fail("dailyGift", "expected a list of one item path");
        // The gift's button and its dot both work from the item's time-limited availability, so an
        // item without a time limit does not fit here.
        if (!gift.front()->isTimeLimited) r.Fail("dailyGift", "the gift must be a time-limited item");
        dailyGift = gift.front();
    }
    if (r.Has("dailyGiftVariant")) {
        const engine::FieldReader variant = r.Child("dailyGiftVariant");
        auto item = ReadAssetList<TabbedShopItemData>(variant, "item");
        if (item.size() != 1) variant.Fail("item", "expected a list of one item path");
        if (!item.front()->isTimeLimited) variant.Fail("item", "the gift must be a time-limited item");
        // A variant can be dropped in two ways, and neither stops the loading: the group
        // Unassigned leaves it out silently, while a group that cannot be read is logged as an
        // error.
        const std::optional<ABGroup> group = ReadABGroupName(variant, "enableWhenInGroup");
        // Without a valid group the variant is left out: every player keeps the gift.
        if (group && *group != ABGroup::Unassigned) {
            dailyGiftVariant.enableWhenInGroup = *group;
            dailyGiftVariant.enableWhenInHigherGroup = variant.Get<bool>("enableWhenInHigherGroup", false);
            // Set only once the group has been accepted, so MakeDailyGiftButton can take a
            // non-null item as the sign of a usable variant.
            dailyGiftVariant.item = item.front();
        } else if (!group) {
            engine::Log::Error("{0}: field {1}: an A/B group is needed; the gift has no variant", r.file(),
                               variant.FieldPath("enableWhenInGroup"));
        }
    }
    // Catches both a missing key and an empty list, since ReadAssetList returns the same for the
    // two.
    if (tabs.empty()) r.Fail("tabs", "the shop needs at least one tab");
}

QueuedContainerDisplay* ShopScreens::containerRow() const {
    return containerRow_.Get();
}

void ShopScreens::SetContainerRow(QueuedContainerDisplay* row) {
    containerRow_ = row;
}

std::function<RewardContainerRow*()> ShopScreens::ContainerRowHook() {
    // Holds a reference that can expire rather than a bare pointer, so the hook may outlive this
    // component and then gives null. The row is looked up at each call, so one set later through
    // SetContainerRow is found by hooks handed out earlier.
    return [screens = engine::Ref<ShopScreens>(this)]() -> RewardContainerRow* {
        const ShopScreens* s = screens.Get();
        return s ? s->containerRow() : nullptr;
    };
}

void ShopScreens::Awake() {
    browse_.name = browseState;
    // Reduces the bar's states to one flag: every state other than IDLE counts as busy.
    barState_ = AutoPurchaseXPBar::OnXPBarChangedState.Subscribe(
        [this](AutoPurchaseXPBar::State state) { barBusy_ = state != AutoPurchaseXPBar::State::IDLE; });
    // Made before any window or button, because purchase buttons copy limiter_ while they are
    // being built and would otherwise receive an empty reference.
    auto& limiter = gameObject().AddComponent<PurchaseRateLimiter>();
    limiter.timeLimit = rateLimitSeconds;
    limiter.saveKey = RATE_LIMIT_KEY;
    limiter_ = &limiter;

    engine::GameObject& canvasObject = engine::GameObject::Create("ShopCanvas");
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>().uiScaleMode =
        engine::ui::ScaleMode::ConstantPixelSize;
    // Lets the graphics on this canvas receive touches, which the buttons need and the window
    // backdrops use to keep touches off the map.
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    canvas_ = &canvasObject;
    // The windows first: the map's buttons name them.
    MakeTabbedShop(canvasObject.transform());
    MakeTileShop(canvasObject.transform());
    MakeCosmetics(canvasObject.transform());
    MakeMapButtons(canvasObject.transform());
}

void ShopScreens::LateUpdate() {
    // The buttons belong to the browsed map: they go while a window, the edit mode or a location has it.
    const SimpleState* browse = browse_.state();
    // A browse state that cannot be found counts as not focused, so the buttons stay hidden until
    // it exists.
    const bool show = browse && browse->focused();
    // The comparison limits SetActive to real changes, although this runs every frame. The group
    // is a separate object from this component, so switching it off does not stop the check that
    // switches it on again.
    if (engine::GameObject* buttons = mapButtons_.Get(); buttons && buttons->activeSelf() != show)
        buttons->SetActive(show);
}

void ShopScreens::MakeMapButtons(engine::Transform& canvas) {
    engine::GameObject& group = engine::GameObject::Create("MapShopButtons", &canvas);
    group.layer = engine::ui::UI_LAYER;
    shopui::Stretch(RectTransform::Of(group));
    mapButtons_ = &group;
    // Down the left edge under the tile count, clear of the edit and trade buttons on the right.
    TwoToneButton& shop = shopui::Button(group.transform(), "OpenShopButton", "UI_Shop_Open", {0.0f, 1.0f},
                                         {120.0f, -126.0f}, {180.0f, 60.0f}, shopui::kShopBlue);
    // Kept inactive while the component is added and filled in, so its start-up code does not run
    // before shopState, shop and tabToOpen are set. The same pattern is used for the other two map
    // buttons.
    shop.gameObject().SetActive(false);
    auto& open = shop.gameObject().AddComponent<UIBtnOpenShopMenu>();
    open.shopState.name = shopState;
    open.shop = shop_;
    // The button opens the shop on the first tab of the configured list, so the order in the
    // settings matters.
    open.tabToOpen = tabs.empty() ? nullptr : tabs.front();
    shop.gameObject().SetActive(true);
    shopButton_ = &open;

    TwoToneButton& cosmetics =
        shopui::Button(group.transform(), "OpenCosmeticsButton", "UI_Cosmetics_OpenButton", {0.0f, 1.0f},
                       {120.0f, -196.0f}, {180.0f, 60.0f}, shopui::kCosmetic);
    cosmetics.gameObject().SetActive(false);
    // The count of skins never looked at, on the button's corner.
    NotificationCircle& badge =
        NotificationCircle::CreateOnCorner(cosmetics.transform(), "COSMETICS_BUTTON_BADGE");
    // When this component starts it subscribes to the panels of its screen, so the cosmetics
    // window must exist and be assigned before the button is activated.
    auto& openCosmetics = cosmetics.gameObject().AddComponent<UIOpenCosmeticsShopButton>();
    openCosmetics.state.name = cosmeticsState;
    openCosmetics.notificationBadge = &badge;
    // Off by default; without it the badge would stay at 0 and a click would pass no skins to the
    // screen.
    openCosmetics.badgeForUnseenCosmetics = true;
    openCosmetics.screen = cosmetics_;
    cosmetics.gameObject().SetActive(true);
    cosmeticsButton_ = &openCosmetics;
    if (dailyGift) MakeDailyGiftButton(group.transform());
}

// Builds the gift button with its three faces (price label, countdown, spinner) and the dot on its
// corner, then lets the A/B variant replace the item. The buttons are 60 high and 70 apart: the
// shop is at -126, cosmetics at -196, and this one at -336 leaves the place at -266 free. Requires
// dailyGift to be set, which the caller checks.
void ShopScreens::MakeDailyGiftButton(engine::Transform& group) {
    // Down the left edge under Trains, below the place the map's event button takes while an event runs.
    TwoToneButton& face = shopui::Button(group, "DailyGiftButton", "", {0.0f, 1.0f}, {120.0f, -336.0f},
                                         {180.0f, 60.0f}, Color(0.86f, 0.52f, 0.22f, 1.0f));
    face.gameObject().SetActive(false);
    engine::ui::Text& label = shopui::ButtonLabel(face);
    // While the gift waits: when the next one comes, on two lines in the label's place.
    RectTransform& waiting = UiNode(face.transform(), "Waiting", {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 56.0f});
    RectTransform& nextRect =
        UiNode(waiting.transform(), "Next", {0.5f, 0.5f}, {0.0f, 11.0f}, {170.0f, 24.0f});
    shopui::Localised(nextRect, "UI_Shop_DailyGiftNext", 16.0f, shopui::kInk);
    RectTransform& countdownRect =
        UiNode(waiting.transform(), "Countdown", {0.5f, 0.5f}, {0.0f, -12.0f}, {170.0f, 24.0f});
    engine::ui::Text& countdown = shopui::Text(countdownRect, 18.0f, shopui::kInk);
    RectTransform& spinnerRect =
        UiNode(face.transform(), "Spinner", {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 40.0f});
    shopui::Localised(spinnerRect, "UI_Shop_Buying", 17.0f, shopui::kInk);
    // Starts hidden, since it shares the centre of the button with the label. The purchase button
    // receives both below, one as the spinner and the other as what to hide while it spins.
    spinnerRect.gameObject().SetActive(false);
    // The dot on the corner while a gift waits that the player has not looked at today.
    RectTransform& dot = UiNode(face.transform(), "New", {1.0f, 1.0f}, {-6.0f, -6.0f}, {22.0f, 22.0f});
    engine::ui::Image& dotImage = shopui::Plate(dot, Color(0.86f, 0.24f, 0.22f, 1.0f));
    dotImage.SetSprite(engine::ui::UiSprites::Get("button"));
    // Placed on the dot's own object because the component switches the object it sits on; on the
    // button's face it would hide the whole button.
    auto& marker = dot.gameObject().AddComponent<ActivateBasedOnShopItemAvailability>();
    marker.itemThatShouldBeAvailable = dailyGift;
    marker.activeWhenAvailableAndUnseenToday = true;

    auto& button = face.gameObject().AddComponent<TimeLimitedPurchaseButton>();
    button.button = &face;
    button.itemToBuy = dailyGift;
    button.priceLabel.formatString.key = "UI_Shop_Price";
    button.priceLabel.label = &label;
    button.spinner = &spinnerRect.gameObject();
    button.hideWhileSpinning = &label.gameObject();
    button.rateLimiter = limiter_;
    // Reads the flag at each call, so the button learns the bar's present state and not the one at
    // the time of building.
    button.barBusy = [this] { return barBusy_; };
    button.containerRow = ContainerRowHook();
    // The label and the waiting block lie in the same place, so they go into opposite lists and
    // take turns with the gift's availability.
    button.showWhenAvailable.emplace_back(&label.gameObject());
    button.showWhenNotAvailable.emplace_back(&waiting.gameObject());
    button.countdownText = &countdown;
    if (dailyGiftVariant.item) {
        // For the variant's players the button offers the variant's item and leads to its tile-shop page.
        auto& variant = face.gameObject().AddComponent<ABPurchaseItemFromTileShop>();
        variant.enableWhenInGroup = dailyGiftVariant.enableWhenInGroup;
        variant.enableWhenInHigherGroup = dailyGiftVariant.enableWhenInHigherGroup;
        variant.modifiedPurchaseButton = &button;
        variant.modifiedItemOffering = dailyGiftVariant.item;
        // Copies the tile shop's reference now, which is why MakeTileShop has to run before the
        // map buttons are made. If that screen is gone by the time of the call, nothing happens.
        variant.openTileShopToItem = [shop = tileShop_](const std::shared_ptr<TabbedShopItemData>& item) {
            if (TileShopScreen* screen = shop.Get()) screen->OpenToItem(item);
        };
        // The dot must watch the item the button really offers, or it would announce the ordinary
        // gift to players of the variant. The test comes after both group fields are set, because
        // its answer depends on them.
        if (variant.IsGroupEnabled()) marker.itemThatShouldBeAvailable = dailyGiftVariant.item;
    }
    // Switched on last, once the marker, the purchase button and any variant have their
    // references, so none of them starts half filled in.
    face.gameObject().SetActive(true);
    dailyGiftButton_ = &button;
}

// Builds what the windows have in common: a backdrop, a plate of the given size, a title and a
// close button. It returns the plate's transform as the parent for the window's content, and hands
// the close button back through the reference parameter without giving it an action, so the caller
// has to connect it.
engine::Transform& ShopScreens::MakeWindowFrame(engine::GameObject& window, const std::string& titleKey,
                                                Vector2 size, TwoToneButton*& close) {
    RectTransform& dim = UiNode(window.transform(), "Backdrop", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    shopui::Stretch(dim);
    auto& dimImage = dim.gameObject().AddComponent<engine::ui::Image>();
    dimImage.SetColor(shopui::kDim);  // catches the touches meant for the map behind
    // Made after the backdrop so that it is drawn over it and receives touches first.
    RectTransform& plate = UiNode(window.transform(), "Plate", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    shopui::Plate(plate, shopui::kPanel);
    // Laid out for a landscape screen; on a portrait one the whole plate shrinks to stay on it.
    auto& fit = plate.gameObject().AddComponent<ChangeScaleForAspectRatio>();
    // An aspect below 1 means narrower than tall: 1080 by 1920 gives about 0.56 and shrinks the
    // plate, so one 1000 wide takes up 600. An exactly square screen keeps full size.
    fit.switchWhenAspectLessThan = 1.0f;
    fit.portraitScaleMult = 0.6f;
    // The width follows the plate, leaving 120 free on either side of the centred title: a plate
    // 900 wide gets a title 660 wide. A plate therefore has to be wider than 240 to have room for
    // one.
    RectTransform& title =
        UiNode(plate.transform(), "Title", {0.5f, 1.0f}, {0.0f, -34.0f}, {size.x - 240.0f, 44.0f});
    shopui::Localised(title, titleKey, 28.0f, shopui::kInk);
    close = &shopui::Button(plate.transform(), "Close", "UI_Close", {1.0f, 1.0f}, {-76.0f, -34.0f},
                            {128.0f, 46.0f}, shopui::kDismiss);
    return plate.transform();
}

}  // namespace sy::economy
