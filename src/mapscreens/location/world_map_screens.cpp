#include "mapscreens/location/world_map_screens.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/events/base_raycaster.h"
#include "mapscreens/location/location_summary_window.h"
#include "mapscreens/location/location_tap_target.h"
#include "mapscreens/states/state_location_detail.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "objectives/objective_system_manager.h"
#include "objectives/rewards/container_queue_slot.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "playerdata/player_progression.h"
#include "presentation/audio/objective_sfx.h"
#include "round/scoring/level_stats_progress_link.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapScreens);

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
    services.mapTutorialQueuedOrRunning = [] { return State_MapTutorial::IsMapTutorialQueuedOrRunning(); };
    // The leaderboard page's local list: the save's high scores of the board, best first.
    auto localScores = [](int leaderboard) -> std::vector<int> {
        PlayerProgression* progression =
            PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
        return progression ? PlayerProgressionHighScores(*progression).GetLocalScoreList(leaderboard)
                           : std::vector<int>{};
    };
    window_ = &LocationSummaryWindow::Create(canvasObject.transform(), detailState, std::move(services),
                                             std::move(localScores));

    // The reward window covers the screen while its state shows; it hides itself at its start.
    engine::GameObject& rewardRoot = engine::GameObject::Create("RewardBoxWindow", &canvasObject.transform());
    rewardRoot.layer = engine::ui::UI_LAYER;
    objectives::ObjectiveRewardSelector& reward = objectives::ObjectiveRewardSelector::Build(rewardRoot);
    reward.activeStates.push_back(SimpleStateRef{rewardBoxState});
    rewardWindow_ = &reward;
}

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

objectives::ObjectiveRewardSelector* WorldMapScreens::rewardWindow() const {
    return rewardWindow_.Get();
}

bool WorldMapScreens::AddTapTargets() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry || registry->locations.empty()) return false;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations)
        if (MapTileLocation* location = ref.Get()) LocationTapTarget::AddTo(*location);
    return true;
}

void WorldMapScreens::LateUpdate() {
    if (!tapsAdded_) tapsAdded_ = AddTapTargets();
    if (tapsAdded_ && pendingFocus_) FocusPending();
}

void WorldMapScreens::FocusPending() {
    State_LocationDetail* detail = State_LocationDetail::instance();
    if (!detail || !detail->CanFocus()) return;  // the map's states are not up yet
    const MapCoord cell = *pendingFocus_;
    pendingFocus_.reset();
    for (const engine::Ref<MapTileLocation>& ref : WorldMapLocations::instance()->locations) {
        MapTileLocation* location = ref.Get();
        if (!location || location->coordinate() != cell) continue;
        if (location->IsLocationConnected()) detail->FocusOnMapLocation(*location);
        return;
    }
    engine::Log::Warning("The last played location at {0} is not on the map", MapCoordUtils::ToString(cell));
}

}  // namespace sy
