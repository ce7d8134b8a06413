/*
 * Builds the XP bar and its row of waiting containers on a canvas of their own, then hands both to
 * AutoPurchaseXPBar, which does the showing and buying. Read takes the settings from data, Awake
 * copies them into the bar, and Listen turns map events into reasons for the bar to show or hide.
 * In a round, BindRound gives the bar the state stack and FollowRoundState fades the canvas with
 * it. The methods reach the bar through bar_, which is empty until Awake has run.
 */
#include "mapscreens/widgets/xp_bar_screen.h"

#include <algorithm>

#include "core/utils/animator_utils.h"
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
// 70 above the top edge of the canvas, where the bar, 44 high, is out of view.
constexpr Vector2 kXPBarHidden{-40.0f, 70.0f};
constexpr Vector2 kXPBarContainer{60.0f, 44.0f};
constexpr int kXPBarSlots = 3;

// Loads the asset whose path stands in field `key`. A missing path, a path with no asset and an
// asset of another kind each fail with a message of their own, so the data's author can tell them
// apart.
template <typename T>
std::shared_ptr<T> ReadXPBarAsset(const engine::FieldReader& r, std::string_view key) {
    const std::string path = r.Get<std::string>(std::string(key), std::string());
    if (path.empty()) r.Fail(key, "the XP bar needs it");
    if (!engine::Resources::Exists(path)) r.Fail(key, "no asset \"" + path + "\"");
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) r.Fail(key, "\"" + path + "\" could not be loaded as the kind asked for");
    return asset;
}

// A fill drawn from the left or right by its fill amount, so progress changes one number and never
// the size of the rectangle. It starts empty and lets taps through.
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
        // Names are matched exactly against the full list of states. The result keeps the order of
        // the data, and a name given twice appears twice.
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

}  // namespace

// Awake copies these values into the bar, so they have to be read before it runs; a later read
// would not reach a bar already built.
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
    // A value such as -0.5 is logged and becomes 0, so the bar never gets a negative duration.
    if (scaleDuration < 0.0f) {
        engine::Log::Error("{0}: field '{1}': a duration below zero; the bar scales at once", r.file(),
                           r.FieldPath("scaleDuration"));
        scaleDuration = 0.0f;
    }
}

// Needs the bar that Awake builds; called earlier it does nothing. The bar keeps a plain pointer
// to `states`.
void XPBarScreen::BindRound(GameStateManager& states, bool followStates) {
    AutoPurchaseXPBar* bar = bar_.Get();
    if (!bar) return;
    bar->gameStates = &states;
    bar->showWhileReceivingCoins = false;
    // Without following, the bar knows the round's states but is given no reason to show, and its
    // canvas is never faded.
    if (!followStates) return;
    // Out of its round states the whole canvas goes, the row of waiting containers with it: the round's
    // own HUD has the top of the screen while trains run.
    if (engine::GameObject* canvas = canvas_.Get(); canvas && !roundFade_.Get())
        roundFade_ = &canvas->AddComponent<engine::ui::CanvasGroup>();
    // Assigning drops the subscription held before, so after a second call only the newest state
    // stack is followed.
    roundStates_ = states.OnGameStateChanged.Subscribe(
        [this](GameStateManager::GameState, GameStateManager::GameState to) { FollowRoundState(to); });
    // The event tells only of later changes, so the state the round is already in is applied at
    // once.
    FollowRoundState(states.CurrentState());
}

void XPBarScreen::FollowRoundState(GameStateManager::GameState state) {
    AutoPurchaseXPBar* bar = bar_.Get();
    if (!bar) return;
    // An empty list matches no state, which keeps the bar's canvas faded out for the whole round.
    const bool show =
        std::find(showInGameStates.begin(), showInGameStates.end(), state) != showInGameStates.end();
    // Both are set together: at alpha 0 the canvas would otherwise still catch taps meant for what
    // lies below it.
    if (engine::ui::CanvasGroup* fade = roundFade_.Get()) {
        fade->alpha = show ? 1.0f : 0.0f;
        fade->blocksRaycasts = show;
    }
    if (show) {
        bar->ShowForReason(AutoPurchaseXPBar::GAME_STATE);
    } else {
        // Cleared first, because the check that follows looks at the reasons that remain.
        bar->ClearReason(AutoPurchaseXPBar::GAME_STATE);
        // A round has no map states to follow: out of its states the bar goes unless coins still land.
        if (bar->showingReasons() == AutoPurchaseXPBar::NONE) bar->Hide();
    }
}

void XPBarScreen::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("XPBarCanvas");
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    // Sizes and positions below are therefore in pixels and do not scale with the screen.
    canvasObject.AddComponent<engine::ui::CanvasScaler>().uiScaleMode =
        engine::ui::ScaleMode::ConstantPixelSize;
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    canvas_ = &canvasObject;

    RectTransform& root = UiNode(canvasObject.transform(), "XPBar", {0.5f, 1.0f}, kXPBarShown, kXPBarSize);
    // The root stays off while its parts are added and is switched on at the end, so they wake
    // with their references and settings in place.
    root.gameObject().SetActive(false);
    // The glow behind the bar: the animator swells it while the bar is full and flashes it at the reward.
    RectTransform& glow =
        UiNode(root.transform(), "Glow", {0.5f, 0.5f}, {0.0f, 0.0f}, kXPBarSize + Vector2(14.0f));
    shopui::Plate(glow, Color(0.98f, 0.80f, 0.30f, 0.55f));
    // Flat in X and Y, the glow cannot be seen until the animator scales it.
    glow.transform().localScale = {0.0f, 0.0f, 1.0f};
    RectTransform& back = UiNode(root.transform(), "Back", {0.5f, 0.5f}, {0.0f, 0.0f}, kXPBarSize);
    shopui::Plate(back, Color(0.08f, 0.10f, 0.16f, 0.92f));
    // 380 by 44 less the margins gives a track of 324 by 30. Moved 20 to the right, it begins 48
    // from the bar's left end, just clear of the coin, which ends at 43.
    const Vector2 inner = kXPBarSize - Vector2(56.0f, 14.0f);
    RectTransform& track = UiNode(root.transform(), "Track", {0.5f, 0.5f}, {20.0f, 0.0f}, inner);
    shopui::Plate(track, Color(0.20f, 0.23f, 0.31f, 1.0f));
    RectTransform& banked = UiNode(track.transform(), "Banked", {0.5f, 0.5f}, {0.0f, 0.0f}, inner);
    engine::ui::Image& bankedFill = XPBarFill(banked, Color(0.62f, 0.52f, 0.26f, 1.0f));
    // Made after the banked fill and so drawn over it: the banked colour shows only where it
    // reaches further than the current one.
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
    // The count is aligned right and the price left, so both stay close to the slash however many
    // digits they have.
    valueText.SetAlignment(engine::TextAnchor::MiddleRight);
    RectTransform& slash = UiNode(track.transform(), "Slash", {0.5f, 0.5f}, {14.0f, 0.0f}, {16.0f, 28.0f});
    shopui::Text(slash, 19.0f, Color::White()).SetText("/");
    RectTransform& max = UiNode(track.transform(), "Max", {0.5f, 0.5f}, {80.0f, 0.0f}, {120.0f, 28.0f});
    engine::ui::Text& maxText = shopui::Text(max, 19.0f, Color(1.0f, 1.0f, 1.0f, 0.8f));
    maxText.SetAlignment(engine::TextAnchor::MiddleLeft);
    // On a screen taller than wide the bar keeps to the landed count: the price goes with its slash.
    auto& narrow = root.gameObject().AddComponent<ToggleGameObjectsForAspectRatio>();
    narrow.targetAspectRatio = 1.0f;
    // Only the list for wide screens is filled. At a ratio of exactly 1.0 the price still shows.
    narrow.activateWhenHigher = {&slash.gameObject(), &max.gameObject()};

    auto& tween = root.gameObject().AddComponent<UIShowHideTween>();
    tween.showPosition = kXPBarShown;
    tween.hidePosition = kXPBarHidden;
    // Showing or hiding a parent does not move the bar; the tween is left to AutoPurchaseXPBar,
    // which gets it below.
    tween.showOnParentShowEvent = tween.hideOnParentHideEvent = false;
    tween.hideOnAwake = true;

    auto& animator = root.gameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& animDone = root.gameObject().AddComponent<AnimationFireEvent>();

    // The row has to exist before the bar is set up, since SetQueuedContainers takes the display
    // this call stores in containers_.
    MakeContainerRow(canvasObject.transform());

    auto& bar = root.gameObject().AddComponent<AutoPurchaseXPBar>();
    bar.itemToBuy = item;
    for (const std::string& name : showInStates)
        bar.showInStates.emplace_back(name);
    for (const std::string& name : showInStatesIfContainerQueued)
        bar.showInStatesIfContainerQueued.emplace_back(name);
    bar.showHideTween = &tween;
    bar.animator = &animator;
    // "Full" and "ShowReward" have to match the parameter names in the controller asset.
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
    // The view is given the bar and both fills, which links the bar's progress to the two images
    // on the track.
    auto& view = root.gameObject().AddComponent<economy::XPBarView>();
    view.bar = &bar;
    view.bankedFill = &bankedFill;
    view.currentFill = &currentFill;
    root.gameObject().SetActive(true);
    // Comes last, so that an event finds bar_ set and the bar awake.
    Listen();
}

void XPBarScreen::MakeContainerRow(engine::Transform& parent) {
    // Right of the bar: the containers bought or won, waiting to be opened; more than fit pile on the last.
    const float left = kXPBarShown.x + kXPBarSize.x * 0.5f + 12.0f + kXPBarContainer.x * 0.5f;
    RectTransform& row = UiNode(parent, "QueuedContainers", {0.5f, 1.0f}, {left, kXPBarShown.y},
                                {kXPBarContainer.x * kXPBarSlots, kXPBarContainer.y});
    // `left` is the centre of the first slot: -40 + 190 + 12 + 30 = 192. With the pivot at the
    // left edge the row must start half a container earlier, at 162, which leaves a gap of 12
    // after the bar's end at 150.
    row.SetPivot({0.0f, 0.5f});
    row.SetAnchoredPosition({left - kXPBarContainer.x * 0.5f, kXPBarShown.y});
    row.gameObject().SetActive(false);
    auto& display = row.gameObject().AddComponent<economy::QueuedContainerDisplay>();
    // 54 by 38 in a slot of 60 by 44 leaves a margin of 3 on each side.
    display.containerSize = kXPBarContainer - Vector2(6.0f);
    for (int i = 0; i < kXPBarSlots; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        // Slots are placed by their centres from the row's left edge: 30, 90 and 150.
        RectTransform& slot =
            UiNode(row.transform(), name.c_str(), {0.0f, 0.5f},
                   {kXPBarContainer.x * (0.5f + static_cast<float>(i)), 0.0f}, kXPBarContainer);
        display.attachpoints.emplace_back(&slot.transform());
    }
    // Shares the last slot, so the loop must have made at least one: back() on an empty list is
    // undefined.
    display.overflowAttachPoint = display.attachpoints.back();
    containers_ = &display;
    row.gameObject().SetActive(true);
}

void XPBarScreen::Listen() {
    // A factory's details bring the bar out (its cargo pays coins); closing them lets it go at the next look.
    subscriptions_ += State_LocationDetail::OnLocationFocused.Subscribe([this](MapTileLocation& location) {
        AutoPurchaseXPBar* bar = bar_.Get();
        if (!bar) return;
        // Focus may pass from a factory straight to another place, so any other kind of location
        // takes the factory reason back here, without waiting for the unfocus event.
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
    // Where no map context is found, as may be the case in a round, the edit mode is not followed;
    // the subscriptions above do not depend on it.
    if (MapContext* map = MapContext::Of(*this)) {
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] {
            // Hides the bar outright, without a reason, for as long as the layout is edited;
            // leaving the edit mode calls Show to match.
            if (AutoPurchaseXPBar* bar = bar_.Get()) bar->Hide();
        });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] {
            if (AutoPurchaseXPBar* bar = bar_.Get()) bar->Show();
        });
    }
}

}  // namespace sy
