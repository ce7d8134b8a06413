/*
 * Awake builds two canvases under this object, one for the detail and reward windows and one for
 * the event button, and gives the detail window and the button callbacks that look up the map's
 * singletons when called, not when built. Start then joins the objective panel's events to the
 * scene's sounds. What depends on other objects being ready is tried from LateUpdate: the tap
 * targets first, then the focus left by the last round, which waits for those targets, and
 * separately the shop button's badge. A flag for the targets and one for the badge end the
 * attempts once the step reports that it is done.
 */
#include "mapscreens/location/world_map_screens.h"

#include "economy/screens/shop/shop_screens.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/screens/shop/ui_btn_open_shop_menu.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "mapscreens/buttons/event_active_promo_button.h"
#include "mapscreens/location/location_summary_window.h"
#include "mapscreens/location/location_tap_target.h"
#include "mapscreens/shipments/show_purchase_shipment_train_notification.h"
#include "mapscreens/states/state_location_detail.h"
#include "objectives/objective_system_manager.h"
#include "objectives/rewards/container_queue_slot.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "objectives/shop/tabbed_shop_item_data_pack.h"
#include "playerdata/player_progression.h"
#include "presentation/audio/map/objective_sfx.h"
#include "round/level/level_data.h"
#include "round/scoring/level_stats_progress_link.h"
#include "tiles/map_context.h"
#include "tiles/round_to_map_handover.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapScreens);

// Awake hands both names on and nothing here reads them again, so they have to be read before it
// runs.
void WorldMapScreens::Read(const engine::FieldReader& r) {
    r.Read("detailState", detailState);
    r.Read("rewardBoxState", rewardBoxState);
}

void WorldMapScreens::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("MapScreensCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    LocationObjectivePanel::Services services;
    services.objectives = [] { return objectives::ObjectiveSystemManager::instance(); };
    services.detail = [] { return State_LocationDetail::instance(); };
    services.panning = [] { return WorldPanning::instance(); };
    services.locations = [] { return WorldMapLocations::instance(); };
    // The callback holds a Ref instead of `this` and answers false when the Ref is null, so it may
    // outlive this component.
    services.mapTutorialQueuedOrRunning = [screens = engine::Ref<WorldMapScreens>(this)] {
        const WorldMapScreens* s = screens.Get();
        return s && MapContext::IsMapTutorialQueuedOrRunningOn(MapContext::Of(*s));
    };
    // The leaderboard page's local list: the save's high scores of the board, best first.
    auto localScores = [](int leaderboard) -> std::vector<int> {
        // The instance is asked for only once the progression is initialised; until then the page
        // gets an empty list.
        PlayerProgression* progression =
            PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
        return progression ? PlayerProgressionHighScores(*progression).GetLocalScoreList(leaderboard)
                           : std::vector<int>{};
    };
    // The window's head: the best score of the city's first level in the save.
    auto highScoreOf = [](const MapTileLocation& location) -> int {
        PlayerProgression* progression =
            PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
        // A location without city data, or a city without a level 0, leaves `first` null and the
        // score is 0.
        const CityLocation* city = location.locationData.get();
        const std::shared_ptr<const LevelData> first = city ? city->GetLevelLevelData(0) : nullptr;
        if (!progression || !first) return 0;
        const PlayerProgressionHighScores scores(*progression);
        return first->GetHighScore(&scores);
    };
    // Made in Awake so that Start, which runs later, can reach the objective panel through
    // `window_`.
    window_ = &LocationSummaryWindow::Create(canvasObject.transform(), detailState, std::move(services),
                                             std::move(localScores), std::move(highScoreOf));

    // The reward window covers the screen while its state shows; it hides itself at its start.
    engine::GameObject& rewardRoot = engine::GameObject::Create("RewardBoxWindow", &canvasObject.transform());
    rewardRoot.layer = engine::ui::UI_LAYER;
    objectives::ObjectiveRewardSelector& reward = objectives::ObjectiveRewardSelector::Build(rewardRoot);
    reward.activeStates.push_back(SimpleStateRef{rewardBoxState});
    rewardWindow_ = &reward;

    // Down the left edge under the shop's buttons (laid out in screen pixels as they are): the way to the
    // running special event's city.
    engine::GameObject& eventCanvas = engine::GameObject::Create("MapEventCanvas", &transform());
    eventCanvas.layer = engine::ui::UI_LAYER;
    eventCanvas.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    // The scale mode belongs to a whole canvas, which is why the button can't share the first one:
    // that canvas keeps its scaler's default. Both use the same sorting order, so that number
    // doesn't decide which of the two lies on top.
    eventCanvas.AddComponent<engine::ui::CanvasScaler>().uiScaleMode =
        engine::ui::ScaleMode::ConstantPixelSize;
    eventCanvas.AddComponent<engine::ui::GraphicRaycaster>();
    // The anchor {0, 1} is the top left corner; the offset runs 120 pixels to the right of it and
    // 266 down.
    TwoToneButton& event = economy::shopui::Button(eventCanvas.transform(), "EventPromoButton",
                                                   "UI_Map_EventButton", {0.0f, 1.0f}, {120.0f, -266.0f},
                                                   {180.0f, 60.0f}, engine::Color(0.78f, 0.26f, 0.24f, 1.0f));
    auto& promo = event.gameObject().AddComponent<EventActivePromoButton>();
    promo.button = event;
    // Without an objective system the answer is the invalid cell, as a MapCoord has no null to
    // return.
    promo.eventLocation = [] {
        const objectives::ObjectiveSystemManager* system = objectives::ObjectiveSystemManager::instance();
        return system ? system->FindLocationForActiveEvent() : MapCoord::Invalid();
    };
    promo.locationAt = [](MapCoord cell) -> MapTileLocation* {
        const WorldMapLocations* registry = WorldMapLocations::instance();
        return registry ? registry->GetLocationAtCoord(cell) : nullptr;
    };
    eventButton_ = promo;
    // Starts hidden. `eventCheckIn_` begins at 0, so the first ShowEventButton call already checks
    // whether the button should show.
    event.gameObject().SetActive(false);
}

// Returns true when there is nothing left to try, which includes a shop without trains, and false
// only while the shop or its button can't be found, so that LateUpdate tries again.
bool WorldMapScreens::AddTrainBadge() {
    const economy::ShopScreens* shop = engine::FindObjectOfType<economy::ShopScreens>();
    economy::UIBtnOpenShopMenu* button = shop ? shop->shopButton() : nullptr;
    if (!button) return false;
    std::vector<std::shared_ptr<const economy::TabbedShopItemData>> trains;
    // The tabs are read in this one pass: a train that joins them after the function has returned
    // true is not in the badge's list. Empty tab pointers are skipped, and an empty item fails the
    // cast and is skipped too.
    for (const auto& tab : shop->tabs)
        if (tab)
            for (const auto& item : tab->items)
                if (std::dynamic_pointer_cast<const TabbedShopItemData_Train>(item)) trains.push_back(item);
    if (trains.empty()) return true;  // the shop sells no train: no badge
    // A red "!" on the button's corner.
    engine::ui::RectTransform& badge =
        UiNode(button->transform(), "TrainBadge", {1.0f, 1.0f}, {-8.0f, -8.0f}, {30.0f, 30.0f});
    auto& circle = badge.gameObject().AddComponent<engine::ui::Image>();
    circle.SetSprite(engine::ui::UiSprites::Get("knob"));
    circle.SetColor(engine::Color(0.86f, 0.24f, 0.22f, 1.0f));
    // The circle and its mark lie over the button's corner; as raycast targets they would take the
    // clicks meant for the button.
    circle.raycastTarget = false;
    engine::ui::RectTransform& mark = UiNode(badge.transform(), "Mark", {0.5f, 0.5f}, {0, 0}, {30.0f, 30.0f});
    auto& text = mark.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(20.0f);
    text.SetBold(true);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::White());
    text.raycastTarget = false;
    text.SetText("!");
    badge.gameObject().SetActive(false);
    // The component sits on the button and not on the badge, so that switching the badge off
    // doesn't switch the component off with it.
    auto& notification = button->gameObject().AddComponent<ShowPurchaseShipmentTrainNotification>();
    notification.notificationSymbol = &badge.gameObject();
    notification.shopItems = std::move(trains);
    return true;
}

void WorldMapScreens::ShowEventButton() {
    EventActivePromoButton* promo = eventButton_.Get();
    if (!promo) return;
    // The event's answer changes only as objectives open and close: looked at twice a second.
    eventCheckIn_ -= engine::Time::unscaledDeltaTime();
    if (eventCheckIn_ > 0.0f) return;
    // Set to the full interval, not added to the remainder, so a check comes at the first frame at
    // or past half a second: at 60 frames a second, about every 30 frames.
    eventCheckIn_ = 0.5f;
    const State_LocationDetail* detail = State_LocationDetail::instance();
    const SimpleState* browse = detail ? detail->mapBrowsingState.state() : nullptr;
    // The order matters: `browse` is null without a detail state, which hides the button, and the
    // event's location is looked up only while the browsing state has the focus.
    const bool show = browse && browse->focused() && promo->EventLocation() != nullptr;
    if (promo->gameObject().activeSelf() != show) promo->gameObject().SetActive(show);
}

// Runs once, so nothing here is tried again: without a window or panel it ends quietly, and
// without a sounds object it leaves a warning.
void WorldMapScreens::Start() {
    LocationSummaryWindow* window = window_.Get();
    LocationObjectivePanel* panel = window ? window->objectivePanel.Get() : nullptr;
    if (!panel) return;
    ObjectiveSFX* sounds = engine::FindObjectOfType<ObjectiveSFX>(true);
    if (!sounds) {
        engine::Log::Warning("The World scene has no objective sounds; the objective panel stays silent");
        return;
    }
    sounds->ListenToPanel(panel->OnPanelWillShow, panel->OnPanelWillHide, panel->OnTickLanded);
}

// Defined here, where the selector's full type is included; the header only declares its name.
objectives::ObjectiveRewardSelector* WorldMapScreens::rewardWindow() const {
    return rewardWindow_.Get();
}

// An absent or empty registry counts as not ready and gives false. After one pass over a filled
// registry the answer is true for good, so a location registered later gets no target from here.
bool WorldMapScreens::AddTapTargets() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry || registry->locations.empty()) return false;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations)
        if (MapTileLocation* location = ref.Get()) LocationTapTarget::AddTo(*location);
    return true;
}

// FocusPending uses the location registry without a null check, relying on `tapsAdded_`, which
// becomes true only after AddTapTargets has found a filled registry. Keep the focus inside that
// condition.
void WorldMapScreens::LateUpdate() {
    if (!tapsAdded_) tapsAdded_ = AddTapTargets();
    if (tapsAdded_) {
        // The scene's map context, found once: this runs every frame.
        if (!map_.IsSet())
            if (MapContext* map = MapContext::Of(*this)) map_ = engine::Ref<MapContext>(*map);
        if (MapContext* map = map_.Get(); map && map->roundToMap() && map->roundToMap()->pendingFocus())
            FocusPending(*map->roundToMap());
    }
    ShowEventButton();
    if (!trainBadgeAdded_) trainBadgeAdded_ = AddTrainBadge();
}

void WorldMapScreens::FocusPending(RoundToMapHandover& handover) {
    State_LocationDetail* detail = State_LocationDetail::instance();
    // This test has to come before TakeFocus: returning here leaves the cell in the hand-over, and
    // the next frame tries again.
    if (!detail || !detail->CanFocus()) return;  // the map's states are not up yet
    // Dereferenced without a test because LateUpdate calls this only when `pendingFocus()` holds a
    // cell.
    const MapCoord cell = *handover.TakeFocus();
    for (const engine::Ref<MapTileLocation>& ref : WorldMapLocations::instance()->locations) {
        MapTileLocation* location = ref.Get();
        if (!location || location->coordinate() != cell) continue;
        // The first location on the cell settles the matter. If it is off the network nothing is
        // focused, and the cell is used up all the same, without a warning.
        if (location->IsLocationConnected()) detail->FocusOnMapLocation(*location);
        return;
    }
    // Reached only when no live location has the cell.
    engine::Log::Warning("The last played location at {0} is not on the map", MapCoordUtils::ToString(cell));
}

}  // namespace sy
