#include "mapscreens/widgets/xp_bar_screen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/utils/animator_utils.h"
#include "economy/currency/currency_collected_listener.h"
#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_label.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/xp_bar_view.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "mapscreens/states/map_progress_events.h"
#include "mapscreens/states/state_location_detail.h"
#include "mapscreens/widgets/toggle_for_aspect_ratio.h"
#include "shipments/map_location_factory.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/layout/ui_node.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

SY_REGISTER_COMPONENT(XPBarScreen);

using economy::AutoPurchaseXPBar;
using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;
namespace shopui = economy::shopui;

namespace {

constexpr Vector2 kXPBarSize{380.0f, 44.0f};
constexpr Vector2 kXPBarShown{-40.0f, -34.0f};
constexpr Vector2 kXPBarHidden{-40.0f, 70.0f};
constexpr Vector2 kXPBarContainer{60.0f, 44.0f};
constexpr int kXPBarSlots = 3;

template <typename T>
std::shared_ptr<T> ReadXPBarAsset(const engine::FieldReader& r, std::string_view key) {
    const std::string path = r.Get<std::string>(std::string(key), std::string());
    if (path.empty()) r.Fail(key, "the XP bar needs it");
    if (!engine::Resources::Exists(path)) r.Fail(key, "no asset \"" + path + "\"");
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) r.Fail(key, "\"" + path + "\" could not be loaded as the kind asked for");
    return asset;
}

engine::ui::Image& XPBarFill(RectTransform& rt, Color colour) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("white"));
    image.SetType(engine::ui::Image::Type::Filled);
    image.SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    image.SetFillAmount(0.0f);
    image.SetColor(colour);
    image.raycastTarget = false;
    return image;
}

/// A list of round states by name; an unknown name is logged with the file and field and left out.
std::vector<GameStateManager::GameState> ReadXPBarRoundStates(const engine::FieldReader& r,
                                                              const std::string& key) {
    std::vector<std::string> names;
    r.Read(key, names);
    std::vector<GameStateManager::GameState> states;
    for (const std::string& name : names) {
        bool found = false;
        for (GameStateManager::GameState state : GameStateManager::GameStateList)
            if (name == GameStateManager::Name(state)) {
                states.push_back(state);
                found = true;
                break;
            }
        if (!found)
            engine::Log::Error("{0}: field '{1}': no round state \"{2}\"; it is left out", r.file(),
                               r.FieldPath(key), name);
    }
    return states;
}

/// A currency queue slot by its name; nothing for an unknown name or the slot count.
std::optional<CurrencyQueueID> ParseCurrencyQueueID(const std::string& name) {
    static constexpr std::pair<const char*, CurrencyQueueID> kSlots[] = {
        {"NONE", CurrencyQueueID::NONE},
        {"LEVEL_REWARD", CurrencyQueueID::LEVEL_REWARD},
        {"CARGO_COLLECTION", CurrencyQueueID::CARGO_COLLECTION},
        {"OBJECTIVE_REWARD", CurrencyQueueID::OBJECTIVE_REWARD},
        {"END_OF_ROUND_PICKUP", CurrencyQueueID::END_OF_ROUND_PICKUP},
        {"CURRENTLY_BEING_ANIMATED", CurrencyQueueID::CURRENTLY_BEING_ANIMATED}};
    for (const auto& [key, slot] : kSlots)
        if (name == key) return slot;
    return std::nullopt;
}

}  // namespace

void XPBarScreen::Read(const engine::FieldReader& r) {
    item = ReadXPBarAsset<economy::TabbedShopItemData>(r, "item");
    controller = ReadXPBarAsset<engine::AnimatorController>(r, "controller");
    r.Read("showInStates", showInStates);
    r.Read("showInStatesIfContainerQueued", showInStatesIfContainerQueued);
    showInGameStates = ReadXPBarRoundStates(r, "showInGameStates");
    allowPurchaseInGameStates = ReadXPBarRoundStates(r, "allowPurchaseInGameStates");
    highlightScaleStates = ReadXPBarRoundStates(r, "highlightScaleStates");
    r.Read("highlightScale", highlightScale);
    r.Read("scaleDuration", scaleDuration);
    file_ = r.file();
    if (r.Has("coinFlight")) coinFlight = r.Child("coinFlight").json();
    if (r.Has("currencyBar")) currencyBar = r.Child("currencyBar").json();
    if (scaleDuration < 0.0f) {
        engine::Log::Error("{0}: field '{1}': a duration below zero; the bar scales at once", r.file(),
                           r.FieldPath("scaleDuration"));
        scaleDuration = 0.0f;
    }
}

void XPBarScreen::BindRound(GameStateManager& states, bool followStates) {
    AutoPurchaseXPBar* bar = bar_.Get();
    if (!bar) return;
    bar->gameStates = &states;
    bar->showWhileReceivingCoins = false;
    if (!followStates) return;
    // Out of its round states the whole canvas goes, the row of waiting containers with it: the round's
    // own HUD has the top of the screen while trains run.
    if (engine::GameObject* canvas = canvas_.Get(); canvas && !roundFade_.Get())
        roundFade_ = &canvas->AddComponent<engine::ui::CanvasGroup>();
    roundStates_ = states.OnGameStateChanged.Subscribe(
        [this](GameStateManager::GameState, GameStateManager::GameState to) { FollowRoundState(to); });
    FollowRoundState(states.CurrentState());
}

void XPBarScreen::FollowRoundState(GameStateManager::GameState state) {
    AutoPurchaseXPBar* bar = bar_.Get();
    if (!bar) return;
    const bool show =
        std::find(showInGameStates.begin(), showInGameStates.end(), state) != showInGameStates.end();
    if (engine::ui::CanvasGroup* fade = roundFade_.Get()) {
        fade->alpha = show ? 1.0f : 0.0f;
        fade->blocksRaycasts = show;
    }
    if (show) {
        bar->ShowForReason(AutoPurchaseXPBar::GAME_STATE);
    } else {
        bar->ClearReason(AutoPurchaseXPBar::GAME_STATE);
        // A round has no map states to follow: out of its states the bar goes unless coins still land.
        if (bar->showingReasons() == AutoPurchaseXPBar::NONE) bar->Hide();
    }
}

void XPBarScreen::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("XPBarCanvas");
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>().uiScaleMode =
        engine::ui::ScaleMode::ConstantPixelSize;
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    canvas_ = &canvasObject;

    RectTransform& root = UiNode(canvasObject.transform(), "XPBar", {0.5f, 1.0f}, kXPBarShown, kXPBarSize);
    root.gameObject().SetActive(false);
    // The glow behind the bar: the animator swells it while the bar is full and flashes it at the reward.
    RectTransform& glow =
        UiNode(root.transform(), "Glow", {0.5f, 0.5f}, {0.0f, 0.0f}, kXPBarSize + Vector2(14.0f));
    shopui::Plate(glow, Color(0.98f, 0.80f, 0.30f, 0.55f));
    glow.transform().localScale = {0.0f, 0.0f, 1.0f};
    RectTransform& back = UiNode(root.transform(), "Back", {0.5f, 0.5f}, {0.0f, 0.0f}, kXPBarSize);
    shopui::Plate(back, Color(0.08f, 0.10f, 0.16f, 0.92f));
    const Vector2 inner = kXPBarSize - Vector2(56.0f, 14.0f);
    RectTransform& track = UiNode(root.transform(), "Track", {0.5f, 0.5f}, {20.0f, 0.0f}, inner);
    shopui::Plate(track, Color(0.20f, 0.23f, 0.31f, 1.0f));
    RectTransform& banked = UiNode(track.transform(), "Banked", {0.5f, 0.5f}, {0.0f, 0.0f}, inner);
    engine::ui::Image& bankedFill = XPBarFill(banked, Color(0.62f, 0.52f, 0.26f, 1.0f));
    RectTransform& current = UiNode(track.transform(), "Current", {0.5f, 0.5f}, {0.0f, 0.0f}, inner);
    engine::ui::Image& currentFill = XPBarFill(current, Color(0.96f, 0.76f, 0.22f, 1.0f));
    // A coin at the left end: what fills the bar.
    RectTransform& coin = UiNode(root.transform(), "Coin", {0.0f, 0.5f}, {26.0f, 0.0f}, {34.0f, 34.0f});
    engine::ui::Image& coinImage = shopui::Plate(coin, Color(0.98f, 0.80f, 0.30f, 1.0f));
    coinImage.SetSprite(engine::ui::UiSprites::Get("button"));
    RectTransform& coinMark = UiNode(coin.transform(), "Mark", {0.5f, 0.5f}, {0.0f, 0.0f}, {14.0f, 14.0f});
    shopui::Plate(coinMark, Color(0.78f, 0.58f, 0.14f, 1.0f));
    // The counter: the coins landed, then the price of the container.
    RectTransform& value = UiNode(track.transform(), "Value", {0.5f, 0.5f}, {-54.0f, 0.0f}, {120.0f, 28.0f});
    engine::ui::Text& valueText = shopui::Text(value, 19.0f, Color::White());
    valueText.SetAlignment(engine::TextAnchor::MiddleRight);
    RectTransform& slash = UiNode(track.transform(), "Slash", {0.5f, 0.5f}, {14.0f, 0.0f}, {16.0f, 28.0f});
    shopui::Text(slash, 19.0f, Color::White()).SetText("/");
    RectTransform& max = UiNode(track.transform(), "Max", {0.5f, 0.5f}, {80.0f, 0.0f}, {120.0f, 28.0f});
    engine::ui::Text& maxText = shopui::Text(max, 19.0f, Color(1.0f, 1.0f, 1.0f, 0.8f));
    maxText.SetAlignment(engine::TextAnchor::MiddleLeft);
    // On a screen taller than wide the bar keeps to the landed count: the price goes with its slash.
    auto& narrow = root.gameObject().AddComponent<ToggleGameObjectsForAspectRatio>();
    narrow.targetAspectRatio = 1.0f;
    narrow.activateWhenHigher = {&slash.gameObject(), &max.gameObject()};

    auto& tween = root.gameObject().AddComponent<UIShowHideTween>();
    tween.showPosition = kXPBarShown;
    tween.hidePosition = kXPBarHidden;
    tween.showOnParentShowEvent = tween.hideOnParentHideEvent = false;
    tween.hideOnAwake = true;

    auto& animator = root.gameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& animDone = root.gameObject().AddComponent<AnimationFireEvent>();

    MakeContainerRow(canvasObject.transform());

    auto& bar = root.gameObject().AddComponent<AutoPurchaseXPBar>();
    bar.itemToBuy = item;
    for (const std::string& name : showInStates)
        bar.showInStates.emplace_back(name);
    for (const std::string& name : showInStatesIfContainerQueued)
        bar.showInStatesIfContainerQueued.emplace_back(name);
    bar.showHideTween = &tween;
    bar.animator = &animator;
    bar.fullBoolean = engine::Animator::StringToHash("Full");
    bar.showRewardTrigger = engine::Animator::StringToHash("ShowReward");
    bar.animDoneEvent = &animDone;
    bar.SetQueuedContainers(containers_.Get());
    bar.xpLabel.xpLabel = &valueText;
    bar.xpLabel.maxLabel = &maxText;
    bar.xpLabel.changingValueColor = Color::White();
    bar.xpLabel.idleColor = Color(1.0f, 1.0f, 1.0f, 0.75f);
    bar.allowPurchaseInGameStates = allowPurchaseInGameStates;
    bar.highlightScaleStates = highlightScaleStates;
    bar.highlightScale = highlightScale;
    bar.scaleDuration = scaleDuration;
    bar_ = &bar;
    auto& view = root.gameObject().AddComponent<economy::XPBarView>();
    view.bar = &bar;
    view.bankedFill = &bankedFill;
    view.currentFill = &currentFill;
    root.gameObject().SetActive(true);
    MakeCurrencyBar(canvasObject.transform());
    // Last on the canvas, so the coins fly over the bar and its row.
    MakeCoinFlight(canvasObject.transform(), coin.transform());
    Listen();
}

economy::CurrencyCollectionAnimation* XPBarScreen::coinFlightAnimation() const {
    return flight_.Get();
}

economy::CurrencyCollectedListener* XPBarScreen::currencyListener() const {
    return listener_.Get();
}

void XPBarScreen::MakeCoinFlight(engine::Transform& canvas, engine::Transform& coin) {
    if (!coinFlight.is_object()) return;
    RectTransform& area = UiNode(canvas, "CoinFlight", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    area.StretchToParent();
    area.gameObject().SetActive(false);
    auto& flight = area.gameObject().AddComponent<economy::CurrencyCollectionAnimation>();
    try {
        flight.Read(engine::FieldReader(coinFlight, file_, "coinFlight"));
    } catch (const std::exception& e) {
        engine::Log::Error("{0}; the coins fly with their defaults", e.what());
    }
    flight.target = &coin;
    flight_ = &flight;
    area.gameObject().SetActive(true);
}

void XPBarScreen::MakeCurrencyBar(engine::Transform& canvas) {
    AutoPurchaseXPBar* bar = bar_.Get();
    if (!currencyBar.is_object() || !bar) return;
    // Under the bar: the coin balance, which counts up as the coins land and goes a while after.
    constexpr Vector2 size{170.0f, 40.0f};
    const Vector2 shown{kXPBarShown.x, kXPBarShown.y - kXPBarSize.y * 0.5f - size.y * 0.5f - 6.0f};
    RectTransform& pill = UiNode(canvas, "CurrencyBar", {0.5f, 1.0f}, kXPBarShown, size);
    pill.transform().SetSiblingIndex(0);  // behind the bar, which it slides out from under
    pill.gameObject().SetActive(false);
    shopui::Plate(pill, Color(0.08f, 0.10f, 0.16f, 0.92f));
    RectTransform& icon = UiNode(pill.transform(), "CoinIcon", {0.0f, 0.5f}, {22.0f, 0.0f}, {28.0f, 28.0f});
    shopui::Plate(icon, Color(0.98f, 0.80f, 0.30f, 1.0f)).SetSprite(engine::ui::UiSprites::Get("button"));
    RectTransform& value = UiNode(pill.transform(), "Balance", {1.0f, 0.5f}, {-70.0f, 0.0f}, {120.0f, 30.0f});
    shopui::Text(value, 21.0f, Color::White()).SetAlignment(engine::TextAnchor::MiddleRight);
    auto& label = value.gameObject().AddComponent<economy::CurrencyLabel>();
    label.formatText = "{0}";
    label.whichCurrency = economy::Currency::Coins();
    pill.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& tween = pill.gameObject().AddComponent<UIShowHideTween>();
    tween.showPosition = shown;
    tween.hidePosition = kXPBarShown;
    tween.tweenAlpha = true;
    tween.showOnParentShowEvent = tween.hideOnParentHideEvent = false;
    tween.hideOnAwake = true;
    pill.gameObject().SetActive(true);

    auto& listener = bar->gameObject().AddComponent<economy::CurrencyCollectedListener>();
    listener.showOnUpdatedCurrency = &tween;
    listener.xpBar = bar;
    const engine::FieldReader r(currencyBar, file_, "currencyBar");
    try {
        r.Read("maxTimeToShow", listener.maxTimeToShow);
        const std::string slot = r.Get<std::string>("showForQueue", "NONE");
        if (const auto id = ParseCurrencyQueueID(slot))
            listener.showForQueue = *id;
        else
            engine::Log::Error("{0}: field '{1}': no currency queue slot \"{2}\"; NONE is kept", file_,
                               r.FieldPath("showForQueue"), slot);
    } catch (const std::exception& e) {
        engine::Log::Error("{0}; the currency bar keeps its defaults", e.what());
    }
    listener_ = &listener;
}

void XPBarScreen::MakeContainerRow(engine::Transform& parent) {
    // Right of the bar: the containers bought or won, waiting to be opened; more than fit pile on the last.
    const float left = kXPBarShown.x + kXPBarSize.x * 0.5f + 12.0f + kXPBarContainer.x * 0.5f;
    RectTransform& row = UiNode(parent, "QueuedContainers", {0.5f, 1.0f}, {left, kXPBarShown.y},
                                {kXPBarContainer.x * kXPBarSlots, kXPBarContainer.y});
    row.SetPivot({0.0f, 0.5f});
    row.SetAnchoredPosition({left - kXPBarContainer.x * 0.5f, kXPBarShown.y});
    row.gameObject().SetActive(false);
    auto& display = row.gameObject().AddComponent<economy::QueuedContainerDisplay>();
    display.containerSize = kXPBarContainer - Vector2(6.0f);
    for (int i = 0; i < kXPBarSlots; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        RectTransform& slot =
            UiNode(row.transform(), name.c_str(), {0.0f, 0.5f},
                   {kXPBarContainer.x * (0.5f + static_cast<float>(i)), 0.0f}, kXPBarContainer);
        display.attachpoints.emplace_back(&slot.transform());
    }
    display.overflowAttachPoint = display.attachpoints.back();
    containers_ = &display;
    row.gameObject().SetActive(true);
}

void XPBarScreen::Listen() {
    // A factory's details bring the bar out (its cargo pays coins); closing them lets it go at the next look.
    subscriptions_ += State_LocationDetail::OnLocationFocused.Subscribe([this](MapTileLocation& location) {
        AutoPurchaseXPBar* bar = bar_.Get();
        if (!bar) return;
        if (dynamic_cast<MapLocationFactory*>(&location))
            bar->ShowForReason(AutoPurchaseXPBar::FACTORY_VIEW);
        else
            bar->HideForReason(AutoPurchaseXPBar::FACTORY_VIEW);
    });
    subscriptions_ += State_LocationDetail::OnLocationUnfocused.Subscribe([this](MapTileLocation&) {
        if (AutoPurchaseXPBar* bar = bar_.Get()) bar->ClearReason(AutoPurchaseXPBar::FACTORY_VIEW);
    });
    subscriptions_ += MapProgressEvents::OnRewardFinished.Subscribe([this] {
        if (AutoPurchaseXPBar* bar = bar_.Get()) bar->HideForReason(AutoPurchaseXPBar::ANIMATING);
    });
    if (MapContext* map = MapContext::Of(*this)) {
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] {
            if (AutoPurchaseXPBar* bar = bar_.Get()) bar->Hide();
        });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] {
            if (AutoPurchaseXPBar* bar = bar_.Get()) bar->Show();
        });
    }
}

}  // namespace sy
