/*
 * Builds the map's tile trading interface in code and keeps it fitted to the screen. Awake makes
 * one canvas with the map's buttons, the panel of the day's tiles and the trade window; Start
 * hangs a place for the trader and a backing plate from the main camera. From then on LateUpdate
 * compares the window's and the edit state with what is visible, switches the parts to suit and
 * calls Fit when the screen or the zoom has changed. The parts are held through Refs that are
 * tested at each use, since some are not made in every setup. Read has to come before Awake, which
 * copies the state names into the parts.
 */
#include "tiles/tradescreen/tile_trade_screen.h"

#include <algorithm>
#include <cmath>

#include "economy/screens/tiles/tile_shop_screen.h"
#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/text/text.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/trader/map_tile_trade_quick_trade_buttons.h"
#include "tiles/trader/map_tile_trade_slot.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tiles/trader/tile_trader_builder.h"
#include "tiles/trader/tile_trader_data.h"
#include "tiles/trader/tile_trader_loader.h"
#include "tiles/trader/tile_trader_queue.h"
#include "tiles/trader/todays_tile_trade_panel.h"
#include "ui/badges/notification_circle.h"
#include "ui/controls/flat_button.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/tweens/ui_show_hide_in_states_except_trader_tutorial.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(TileTradeScreen);

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

const Color kTrade{0.86f, 0.56f, 0.18f, 1.0f};
const Color kShop{0.30f, 0.52f, 0.78f, 1.0f};
const Color kConfirm{0.32f, 0.70f, 0.38f, 1.0f};
const Color kDismiss{0.44f, 0.46f, 0.54f, 1.0f};
const Color kWood{0.62f, 0.42f, 0.24f, 1.0f};
const Color kIron{0.50f, 0.58f, 0.66f, 1.0f};
const Color kInk = FLAT_INK;
const Color kBacking{0.16f, 0.12f, 0.26f, 1.0f};
const Color kPanel{0.13f, 0.16f, 0.24f, 0.94f};
const Color kIronTile{0.56f, 0.63f, 0.70f, 1.0f};
const Color kAlloyTile{0.40f, 0.70f, 0.66f, 1.0f};

// The trader's extent in its own units: the slot row below, the machine's housing above.
constexpr float kTraderWidth = 17.6f;
constexpr float kTraderHeight = 16.0f;
// Height of the extent's middle above the trader's origin, in the trader's units. Fit lowers the
// place by this much times the scale, so that the middle and not the origin lands in the centre of
// the free area.
constexpr float kTraderMiddle = 0.75f;
// Screen pixels kept free around the trader: the drawer's strip below, the title above, buttons beside.
constexpr float kTitleBand = 80.0f;
// Taken off twice, once for the quick trades on the left and once for OK and Cancel on the right.
constexpr float kSideBand = 250.0f;
// The drawer stands a little higher while it offers trades.
constexpr float kStripLift = 24.0f;

// The whole of its parent.
void Stretch(RectTransform& rt) {
    // With the anchors on opposite corners the size is an addition to the parent's, so zero means
    // exactly as large, and it follows when the parent is resized.
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
}

engine::ui::Text& Label(RectTransform& rt, const char* key, float size, Color colour) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.SetBold(true);
    text.raycastTarget = false;
    rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

// The trader's buttons, a little larger in type than the shop's.
TwoToneButton& TradeButton(engine::Transform& parent, const char* name, const char* key, Vector2 anchor,
                           Vector2 position, Vector2 size, Color face) {
    return FlatButton(parent, name, key, anchor, position, size, face, 22.0f);
}

}  // namespace

void TileTradeScreen::Read(const engine::FieldReader& r) {
    r.Read("tradeState", tradeState);
    r.Read("editState", editState);
    r.Read("shopState", shopState);
    r.Read("todaysTilesAlert", todaysTilesAlert);
    // The window, its queue and the open button all take this name in Awake, so a usable one is
    // put in place after the failure is reported. An empty shopState is allowed and means no shop
    // button.
    if (tradeState.empty()) {
        r.Fail("tradeState", "must name the trader window's state");
        tradeState = "TileTrader";
    }
}

// The parts are made in Awake, so a call before that joins nothing. The shop button may be absent
// for good.
void TileTradeScreen::JoinMap(MapContext& context) const {
    if (OpenTileTradeButton* trade = tradeButton_.Get()) trade->JoinMap(context);
    if (OpenTileShopFromMapButton* shop = shopButton_.Get()) shop->JoinMap(context);
    if (MapTileTradeWindow* window = window_.Get()) window->JoinMap(context);
}

void TileTradeScreen::Awake() {
    // LateUpdate looks up the edit state through this name to decide whether the map's buttons
    // show.
    editState_.name = editState;
    engine::GameObject& canvasObject = engine::GameObject::Create(CANVAS_NAME);
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    // In screen pixels, like the drawer's strip the buttons stand above.
    canvasObject.AddComponent<engine::ui::CanvasScaler>().uiScaleMode =
        engine::ui::ScaleMode::ConstantPixelSize;
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    MakeMapButtons(canvasObject.transform());
    MakeWindow(canvasObject.transform());
}

void TileTradeScreen::MakeMapButtons(engine::Transform& canvas) {
    engine::GameObject& group = engine::GameObject::Create("MapTradeButtons", &canvas);
    group.layer = engine::ui::UI_LAYER;
    Stretch(RectTransform::Of(group));
    // Buttons and panel share this parent, so LateUpdate can hide them with a single switch.
    mapButtons_ = &group;
    // Heights are counted from the bottom of the screen, just over the drawer's strip. The shop
    // button goes 80 above the trade button; at 64 high each, that leaves 16 between them.
    const float above = TileDrawerScreen::STRIP_HEIGHT + 50.0f;

    // Made switched off, so that their fields are set before they wake.
    TwoToneButton& trade = TradeButton(group.transform(), "OpenTileTradeButton", "UI_TileTrader_Open",
                                       {1.0f, 0.0f}, {-110.0f, above}, {180.0f, 64.0f}, kTrade);
    trade.gameObject().SetActive(false);
    auto& open = trade.gameObject().AddComponent<OpenTileTradeButton>();
    open.button = &trade;
    open.state.name = tradeState;
    open.editMode.name = editState;
    // The panel is a child of the group, beside the button and not under it, so switching the
    // button off above does not switch off the panel.
    open.todaysTradeData = &MakeTodaysPanel(group.transform(), trade, {-110.0f, above + 120.0f});
    trade.gameObject().SetActive(true);
    tradeButton_ = &open;

    // Leaves shopButton_ null, which JoinMap allows for.
    if (shopState.empty()) return;
    TwoToneButton& shop = TradeButton(group.transform(), "OpenTileShopButton", "UI_TileShop_Open",
                                      {1.0f, 0.0f}, {-110.0f, above + 80.0f}, {180.0f, 64.0f}, kShop);
    shop.gameObject().SetActive(false);
    auto& toShop = shop.gameObject().AddComponent<OpenTileShopFromMapButton>();
    toShop.button = &shop;
    toShop.state.name = shopState;
    toShop.editMode.name = editState;
    toShop.alsoDisableDuringTutorials = true;
    // The count of tile shop pages never looked at, on the button's corner (the scene's tile shop).
    shop.gameObject().AddComponent<economy::TileShopButtonNotificationCircle>().notificationCircle =
        &NotificationCircle::CreateOnCorner(shop.transform(), "TILE_SHOP_BUTTON_BADGE");
    // Comes last, so the badge's field is set as well before the button wakes.
    shop.gameObject().SetActive(true);
    shopButton_ = &toShop;
}

TodaysTileTradePanel& TileTradeScreen::MakeTodaysPanel(engine::Transform& parent, TwoToneButton& tradeButton,
                                                       Vector2 position) {
    RectTransform& rt = UiNode(parent, "TodaysTileTradePanel", {1.0f, 0.0f}, position, {210.0f, 124.0f});
    engine::GameObject& go = rt.gameObject();
    auto& plate = go.AddComponent<engine::ui::Image>();
    plate.SetSprite(engine::ui::UiSprites::Get("panel"));
    plate.SetType(engine::ui::Image::Type::Sliced);
    plate.SetColor(kPanel);
    plate.raycastTarget = false;
    RectTransform& title = UiNode(go.transform(), "Title", {0.5f, 1.0f}, {0.0f, -15.0f}, {200.0f, 24.0f});
    Label(title, "UI_TileTrader_Today", 17.0f, kInk);
    engine::GameObject& rows = engine::GameObject::Create("Rows", &go.transform());
    rows.layer = engine::ui::UI_LAYER;
    Stretch(RectTransform::Of(rows));
    auto& layout = rows.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.spacing = 6.0f;
    // The rows keep the size that TodaysTileTradeRow::Create gave them; the layout just stacks
    // them.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // Five pictures of 34 make a row 190.4 wide, inside the panel's 210. Downwards, the top
    // padding of 30 that clears the title, two rows and the gap of 6 add up to 104 of the 124
    // available. A larger picture or a third row needs a larger panel.
    constexpr float kPicture = 34.0f;
    // Stays off until the panel and the tween have their fields and the alert is subscribed, so
    // neither wakes half set up.
    go.SetActive(false);
    auto& panel = go.AddComponent<TodaysTileTradePanel>();
    panel.ironRow = &TodaysTileTradeRow::Create(rows.transform(), "Iron", 5, kIronTile, kPicture);
    panel.alloyRow = &TodaysTileTradeRow::Create(rows.transform(), "Alloy", 5, kAlloyTile, kPicture);
    panel.tilesLayoutGroup = &layout;
    panel.tileTradeButton = &tradeButton;
    panel.playSoundOnOpen = todaysTilesAlert;
    // When this gives no data, the panel's CanShow answers false and its Reveal returns at once.
    panel.tileTraderData = engine::Resources::Load<TileTraderData>(MapTileTradeWindow::DAILY_TILES);
    auto& tween = go.AddComponent<UIShowHideTween>();
    // The panel fades in place. It starts hidden and does not follow its parent's show and hide
    // events, which leaves its appearance to the panel's own countdowns.
    tween.tweenPosition = false;
    tween.tweenAlpha = true;
    tween.hideOnAwake = true;
    tween.showOnParentShowEvent = tween.hideOnParentHideEvent = false;
    panel.showHideTween = &tween;
    // The callback keeps a Ref instead of the bare reference, so an alert after the panel has gone
    // finds null and does nothing.
    engine::Ref<TodaysTileTradePanel> self(&panel);
    // The subscription is kept in a member and released in OnDestroy. Hanging the alert on the
    // tween's start makes the sound come with the panel itself, after the delay, and not with the
    // call to Show.
    panelAlert_ = tween.OnStartShow.Subscribe([self] {
        if (const TodaysTileTradePanel* p = self.Get()) p->PlayAlertSound();
    });
    go.SetActive(true);
    return panel;
}

void TileTradeScreen::MakeWindow(engine::Transform& canvas) {
    engine::GameObject& go = engine::GameObject::Create(WINDOW_NAME, &canvas);
    go.layer = engine::ui::UI_LAYER;
    Stretch(RectTransform::Of(go));
    // Off while it is being put together, so the window, the loader and the queue find their
    // fields set when the last line switches it on.
    go.SetActive(false);
    auto& window = go.AddComponent<MapTileTradeWindow>();
    window.activeState.name = tradeState;
    window.focused = MapTileTradeWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    window_ = &window;

    RectTransform& title = UiNode(go.transform(), "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 50.0f});
    Label(title, "UI_TileTrader_Title", 30.0f, kInk);

    RectTransform& loading = UiNode(go.transform(), "Loading", {0.5f, 0.5f}, {0.0f, 40.0f}, {400.0f, 60.0f});
    Label(loading, "UI_TileTrader_Loading", 28.0f, kInk);
    loading.gameObject().AddComponent<TileTraderLoader>();
    // The window gets the whole object as its spinner, so label and loader are switched together.
    window.loadingSpinner = &loading.gameObject();

    // Includes the drawer's lift, so these buttons clear the raised strip; the map's own buttons
    // do without it. OK stands 90 above Cancel, which leaves 26 between the two, and the quick
    // trades use the same two heights on the left.
    const float low = TileDrawerScreen::STRIP_HEIGHT + kStripLift + 50.0f;
    TwoToneButton& ok = TradeButton(go.transform(), "OK", "UI_OK", {1.0f, 0.0f}, {-125.0f, low + 90.0f},
                                    {190.0f, 64.0f}, kConfirm);
    TwoToneButton& cancel = TradeButton(go.transform(), "Cancel", "UI_Cancel", {1.0f, 0.0f}, {-125.0f, low},
                                        {190.0f, 64.0f}, kDismiss);
    window.btnOK = &ok;
    window.btnCancel = &cancel;
    // No trade is laid out yet when the window is built, so OK starts out unavailable.
    ok.SetInteractable(false);

    // The queue sits on the window, where the drawer looks for it.
    auto& queue = go.AddComponent<TileTraderQueue>();
    queue.tradeWindow = &window;
    queue.tileTraderState.name = tradeState;

    engine::GameObject& quick = engine::GameObject::Create("QuickTrades", &go.transform());
    quick.layer = engine::ui::UI_LAYER;
    Stretch(RectTransform::Of(quick));
    TwoToneButton& wood = TradeButton(quick.transform(), "Wood", "UI_TileTrader_QuickWood", {0.0f, 0.0f},
                                      {125.0f, low + 90.0f}, {200.0f, 64.0f}, kWood);
    TwoToneButton& iron = TradeButton(quick.transform(), "Iron", "UI_TileTrader_QuickIron", {0.0f, 0.0f},
                                      {125.0f, low}, {200.0f, 64.0f}, kIron);
    // Switched off for the same reason as the window: its four references are set before it can
    // wake.
    quick.SetActive(false);
    auto& quickTrades = quick.AddComponent<MapTileTradeQuickTradeButtons>();
    quickTrades.tradeWindow = &window;
    quickTrades.woodTradeButton = &wood;
    quickTrades.ironTradeButton = &iron;
    quickTrades.tileTraderQueue = &queue;
    // Sets just this object's own switch; the window above it is still off until the next line.
    quick.SetActive(true);
    go.SetActive(true);  // the window hides itself at its start unless its state has the focus
}

void TileTradeScreen::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // Without a camera there is nothing to hang the trader from. The place and the backing
        // stay null, and Fit and LateUpdate pass over them, while the map's buttons go on working.
        engine::Log::Error(this, "TileTradeScreen: the scene has no main camera; the trader cannot show");
        return;
    }
    camera_ = camera;
    // Must come before Fit, which returns at once while there is no place to position.
    MakeTraderPlace(*camera);
    Fit();
}

// Both objects are children of the camera, so they keep their spot in the view as it moves over
// the map. Their positions and scales are left to Fit.
void TileTradeScreen::MakeTraderPlace(engine::Camera& camera) {
    engine::GameObject& place = engine::GameObject::Create("TileTraderPlace", &camera.transform());
    place.layer = engine::ui::UI_LAYER;
    // The trader is built facing +z; turned about y, it faces the camera.
    place.transform().localRotation = engine::Euler(0.0f, 180.0f, 0.0f);
    attach_ = &place.transform();
    // The window attaches the trader to this place, so it takes on whatever position and scale Fit
    // gives it.
    if (MapTileTradeWindow* window = window_.Get()) window->tileTraderAttach = &place.transform();

    engine::GameObject& back = engine::GameObject::Create("TradeBacking", &camera.transform());
    back.layer = engine::ui::UI_LAYER;
    back.transform().localRotation = engine::Euler(0.0f, 180.0f, 0.0f);
    // The plate is one unit wide and high, which lets Fit use the wanted world size directly as
    // the scale. The collider has the same measures and grows with it.
    TileTraderBuilder::Plate(back.transform(), {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.05f}, kBacking,
                             engine::ui::UI_LAYER);
    back.AddComponent<engine::BoxCollider>().size = {1.0f, 1.0f, 0.05f};
    back.AddComponent<MapTileTradeBacking>();
    // Starts hidden; LateUpdate switches it on together with the trader.
    back.SetActive(false);
    backing_ = &back;
}

// Works out in pixels which part of the screen is free, converts that to world units at the
// trader's distance, and scales and places the trader to fill it. It can be called at any time, as
// the result depends on the present screen and camera alone.
void TileTradeScreen::Fit() {
    engine::Camera* camera = camera_.Get();
    engine::Transform* attach = attach_.Get();
    if (!camera || !attach) return;
    // At least one pixel each way, because both the conversion and the backing's width divide by
    // the height.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    // LateUpdate compares against these two values. They are stored after the test above, so a
    // call that finds no camera or place does not count as fitted.
    fittedFor_ = {w, h};
    fittedFov_ = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    // The world height the camera sees at the trader's distance.
    const float seen = camera->orthographic
                           ? 2.0f * camera->orthographicSize
                           : 2.0f * TRADER_DISTANCE * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // World units per screen pixel. An orthographicSize of 5 sees 10 units, which on a height of
    // 1080 makes about 0.0093 a pixel.
    const float perPixel = seen / h;
    const float bottom = TileDrawerScreen::STRIP_HEIGHT + kStripLift;
    // On a small screen the reserved bands could take everything, so at least 30 percent is kept
    // in each direction. A width of 600 less two side bands leaves 100, and 180 is used instead;
    // the trader may then reach under the buttons.
    const float freeHeight = std::max(h * 0.3f, h - bottom - kTitleBand);
    const float freeWidth = std::max(w * 0.3f, w - 2.0f * kSideBand);
    // The tighter direction decides. At 1920 by 1080 with 10 units seen and a bottom of 200, the
    // free 800 pixels of height allow 7.41 / 16 = 0.46 and the free 1420 of width 13.15 / 17.6 =
    // 0.75. The height wins, and the margin of 5 percent makes it 0.44.
    const float scale =
        std::min(freeHeight * perPixel / kTraderHeight, freeWidth * perPixel / kTraderWidth) * 0.95f;
    // Centre of the free area measured from the centre of the screen, where the camera looks. In
    // the same example it is 200 + 400 - 540 = 60 pixels up, or 0.56 units.
    const float middle = (bottom + freeHeight * 0.5f - h * 0.5f) * perPixel;
    attach->localPosition = {0.0f, middle - kTraderMiddle * scale, TRADER_DISTANCE};
    attach->localScale = Vector3(scale);
    if (engine::GameObject* back = backing_.Get()) {
        // Behind the trader, across the whole view.
        const float depth = TRADER_DISTANCE + 6.0f * scale;
        // A perspective view widens in proportion to distance, so a plate 1.3 times as far away
        // must be 1.3 times as large. An orthographic view is the same size at any depth.
        const float seenThere = camera->orthographic ? seen : seen * depth / TRADER_DISTANCE;
        back->transform().localPosition = {0.0f, 0.0f, depth};
        // The width follows from the height by the screen's proportions, and a tenth is added so
        // that no edge shows. The depth scale of 1 leaves the plate as thin as it was built.
        back->transform().localScale = {seenThere * w / h * 1.1f, seenThere * 1.1f, 1.0f};
    }
}

void TileTradeScreen::LateUpdate() {
    const MapTileTradeWindow* window = window_.Get();
    const bool showing = window && window->IsShowing();
    // Switched when the state differs, not in each frame. A window that no longer exists counts as
    // not showing.
    if (engine::GameObject* back = backing_.Get(); back && back->activeSelf() != showing)
        back->SetActive(showing);
    // The map's buttons belong to the editing state: a window over the map (the trader's, a location's)
    // hides them; the map tutorial's step that opens the trader keeps them in sight over its state.
    const SimpleState* edit = editState_.state();
    const bool tutorialOpensTrader =
        edit && edit->active() && UIShowHideInStatesExceptTraderTutorial::TutorialAllowsTileTraderToOpen();
    // While the trader shows, the buttons are hidden whatever the other conditions say. Otherwise
    // they need the edit state in focus or the tutorial's exception; when no edit state is found,
    // they stay visible.
    const bool buttonsShown = !showing && (!edit || edit->focused() || tutorialOpensTrader);
    if (engine::GameObject* buttons = mapButtons_.Get(); buttons && buttons->activeSelf() != buttonsShown)
        buttons->SetActive(buttonsShown);
    if (const engine::Camera* camera = camera_.Get()) {
        const Vector2 screen{static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height())};
        const float fov = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
        // Exact comparison of the floats is fine here, as both sides are plain copies of the same
        // readings and not results of a calculation. A zoom of the camera refits the trader just
        // as a resize does.
        if (screen != fittedFor_ || fov != fittedFov_) Fit();
    }
    // Repeated in each frame while the trader shows, so a drawer docked away by something else
    // comes back.
    if (showing) KeepDrawerOpen();
}

void TileTradeScreen::KeepDrawerOpen() {
    // The map's other states dock the drawer away; the trader takes its tiles from it, and extended for
    // trading its stacks offer their quick trades.
    TrackTileDrawer* drawer = MapContext::DrawerOf(*this);
    if (!drawer) return;
    // The input block is lifted just when the drawer had been switched off; one that is already on
    // keeps its blocks as they are.
    if (!drawer->gameObject().activeSelf()) {
        drawer->gameObject().SetActive(true);
        drawer->UnblockTileInput(InteractionBlockReason::MAP_STATE);
    }
    // Tested first because this runs in each frame: a drawer already extended is not told to dock
    // again.
    if (drawer->currentDockingState() != TrackTileDrawer::DockType::Extended)
        drawer->DockTileDrawer(TrackTileDrawer::DockType::Extended);
}

// The backing and the trader's place hang from the camera and not from this object, so they have
// to be destroyed by hand. Going through the Refs covers a camera that has already taken them
// along.
void TileTradeScreen::OnDestroy() {
    panelAlert_ = {};
    if (engine::GameObject* back = backing_.Get()) engine::Destroy(back);
    if (engine::Transform* attach = attach_.Get()) engine::Destroy(&attach->gameObject());
}

}  // namespace sy
