/*
 * Stands up the cities' small displays and keeps their objective bubbles, plates and looks
 * current. Awake makes the overlay canvas, subscribes to the events and installs the functions
 * through which other map classes ask for names, minimum levels and star meshes. LateUpdate
 * retries the two Add steps until each reports success, then rebuilds the bubbles whenever
 * bubblesDirty_ is set. The objective events only raise that flag, so several changes within a
 * frame cost one rebuild. JoinMap may come before or after the bubbles exist, and OnDestroy takes
 * back what Awake installed.
 */
#include "presentation/map/world_map_location_displays.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/events/base_raycaster.h"
#include "objectives/city_objective.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/player_progression.h"
#include "presentation/map/map_difficulty_indicator.h"
#include "presentation/map/map_location_city_label.h"
#include "presentation/map/map_location_objective_bubble.h"
#include "presentation/map/star_reward_display.h"
#include "presentation/map/waiting_cargo_icon_display.h"
#include "round/level/level_data.h"
#include "round/scoring/level_stats_progress_link.h"
#include "round/scoring/special_event_manager.h"
#include "shipments/map/factory_map_services.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/map_location_looks.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/drawing/stars/star_meshes.h"
#include "worldmap/drawing/tiles/map_tile_view.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {
namespace {

// The best score of the city's first level in the save's tables (0 without a save or a leaderboard).
int HighscoreOf(const CityLocation& city) {
    PlayerProgression* progression =
        PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
    const std::shared_ptr<const LevelData> first = city.GetLevelLevelData(0);
    if (!progression || !first) return 0;
    const PlayerProgressionHighScores scores(*progression);
    return first->GetHighScore(&scores);
}

}  // namespace

SY_REGISTER_COMPONENT(WorldMapLocationDisplays);

void WorldMapLocationDisplays::Read(const engine::FieldReader& r) {
    r.Read("pedestalsPerCity", pedestalsPerCity);
    // Zero passes: each city's display is then asked for with no pedestals.
    if (pedestalsPerCity < 0) r.Fail("pedestalsPerCity", "must be 0 or more");
}

bool WorldMapLocationDisplays::AddDisplays() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    // False makes LateUpdate try again next frame, as the registry may not be filled yet. Once it
    // holds locations the result is true, even if no display had to be added.
    if (!registry || registry->locations.empty()) return false;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations) {
        MapTileLocation* location = ref.Get();
        if (!location || !location->isCity || !location->locationData) continue;
        // The search takes in inactive children, so a display that is hidden still counts and the
        // city does not get a second one.
        if (location->gameObject().GetComponentInChildren<WaitingCargoIconDisplay>(true)) continue;
        WaitingCargoIconDisplay::Create(location->transform(), pedestalsPerCity)
            .Initialise(location->locationData);
    }
    return true;
}

bool WorldMapLocationDisplays::AddDifficultyBubbles() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry || registry->locations.empty()) return false;
    // One city without a star row makes LateUpdate repeat the whole pass next frame, for the
    // cities already done as well. MapDifficultyIndicator::AddTo therefore has to bear being
    // called again for the same row, while the label below is guarded by a lookup.
    bool all = true;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations) {
        const MapTileLocation* location = ref.Get();
        if (!location || !location->isCity || !location->locationData) continue;
        // The row comes with the city's base, which the map's view may stand there later.
        auto* base = location->GetComponent<MapLocationBase>();
        if (MapStarIndicators* row = base ? base->stars.Get() : nullptr)
            MapDifficultyIndicator::AddTo(*row);
        else
            all = false;
        // The best score is read once here, when the label is added; later passes leave an
        // existing label alone.
        if (base && !base->GetComponent<MapLocationCityLabel>())
            if (MapLocationCityLabel* label = MapLocationCityLabel::AddTo(*base))
                label->SetHighscore(HighscoreOf(*location->locationData));
    }
    // The plates' custom looks are the objectives': given again now that every plate has its lines.
    if (all) bubblesDirty_ = true;
    return all;
}

void WorldMapLocationDisplays::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("ObjectiveBubbles", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    canvas_ = canvasObject;
    using objectives::CityObjective;
    using objectives::ObjectiveSystemManager;
    // These handlers capture this, so their subscriptions are kept in objectiveEvents_, which
    // OnDestroy clears. They do no work themselves, since an event may arrive before the cities
    // have their displays.
    objectiveEvents_ +=
        ObjectiveSystemManager::OnObjectiveListUpdated.Subscribe([this] { bubblesDirty_ = true; });
    objectiveEvents_ += ObjectiveSystemManager::OnObjectiveRemoved.Subscribe(
        [this](CityObjective&) { bubblesDirty_ = true; });
    objectiveEvents_ += ObjectiveSystemManager::OnObjectiveSystemManagerInitialised.Subscribe(
        [this](ObjectiveSystemManager&) { bubblesDirty_ = true; });
    objectiveEvents_ +=
        CityObjective::StaticOnStateChanged.Subscribe([this](CityObjective&) { bubblesDirty_ = true; });
    // The city's current objective may ask for a harder round than the player picks from its stars.
    MapLocationBase::MinimumAllowedLevel() = [](const CityLocation& city) {
        // A result of 0 asks for nothing: there is no objective system yet, or the city has no
        // objective. The function captures nothing and looks the system up at each call, so it
        // follows whatever objective is current.
        if (!ObjectiveSystemManager::IsInitialised()) return 0;
        const ObjectiveSystemManager* system = ObjectiveSystemManager::instance();
        const CityObjective* objective = system ? system->GetHighestPriorityHomeCityObjective(city) : nullptr;
        if (!objective) return 0;
        const int minimum = static_cast<int>(objective->data().minimumDifficulty);
        const int unlocked = city.UnlockedCityLevel();
        // The objective cannot demand a level the player has not unlocked. A minimum of 3 with 4
        // unlocked gives 3; with only 2 unlocked it logs the error and gives 2.
        if (minimum <= unlocked) return minimum;
        engine::Log::Error("{0} has minDifficulty:{1} but player has only unlocked:{2}",
                           objective->ToString(), minimum, unlocked);
        return unlocked;
    };
    // Names on the map read in the language in use, and follow a change of it.
    MapLocationLooks& looks = MapLocationLooks::On(transform().root().gameObject());
    // A location whose name has no noun in the language tables is shown under its raw name
    // instead.
    looks.displayName = [](const MapTileLocation& location) {
        const std::string name = location.GetLocationName();
        return Localisation::HasNounString(name) ? Localisation::GetNounString(name) : name;
    };
    auto relabel = [] {
        for (MapLocationBase* base : engine::FindObjectsOfType<MapLocationBase>(true))
            base->RefreshLabel();
    };
    relabel();  // bases stood up before this
    // Subscribed under this object's id rather than through objectiveEvents_, so the Clear in
    // OnDestroy does not touch it. The handler captures nothing of this component and finds the
    // bases afresh at each change.
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [relabel](LanguageId) { relabel(); });
    // Star rows hide while the map is edited.
    auto showRows = [](bool visible) {
        // Rows are looked up when the event comes, so those added after Awake are covered too. A
        // row hidden for crash mode is skipped both ways, or leaving the editor would bring it
        // back into view.
        for (MapStarIndicators* row : engine::FindObjectsOfType<MapStarIndicators>(true))
            if (!row->IsHiddenForCrashMode()) row->SetVisible(visible);
    };
    MapContext* map = MapContext::Of(*this);
    if (map) {
        objectiveEvents_ += map->editSession.OnEnterEditLayoutMode.Subscribe([showRows] { showRows(false); });
        objectiveEvents_ += map->editSession.OnExitEditLayoutMode.Subscribe([showRows] { showRows(true); });
    }
    // The track takes its edit look while the layout is edited.
    auto trackLook = [](bool edit) {
        for (MapTileView* view : engine::FindObjectsOfType<MapTileView>(true))
            view->editLook = edit;
    };
    // The events below report only later changes, so the views that exist now are given the
    // present state first, in case the layout is already being edited.
    trackLook(MapContext::IsEditing(map));
    if (map) {
        objectiveEvents_ +=
            map->editSession.OnEnterEditLayoutMode.Subscribe([trackLook] { trackLook(true); });
        objectiveEvents_ +=
            map->editSession.OnExitEditLayoutMode.Subscribe([trackLook] { trackLook(false); });
    }
    // Star rows: rewards of completed levels, and the special event's stars on its cities.
    StarRewardDisplay::Install();
    if (SpecialEventManager* events = SpecialEventManager::instance()) StarMeshes::FillInto(*events);
    // Asked at each call, so the mesh follows the city's active custom objective. A null result
    // means that the city has no special event's stars to show.
    looks.specialEventStarMesh = [](const CityLocation& city) -> std::shared_ptr<const engine::Mesh> {
        const SpecialEventManager* events = SpecialEventManager::instance();
        if (!events || !ObjectiveSystemManager::IsInitialised()) return nullptr;
        const ObjectiveSystemManager* system = ObjectiveSystemManager::instance();
        const auto objective = system ? system->GetActiveCustomObjective(city) : nullptr;
        return objective ? events->GetStarMeshFor(objective->CustomEvent()) : nullptr;
    };
}

void WorldMapLocationDisplays::JoinMap(MapContext& map) {
    // A city's stars take taps while the city is focused in the location view.
    objectiveEvents_ += map.factoryHooks.locationFocused.Subscribe([](MapTileLocation& l) {
        if (auto* base = l.GetComponent<MapLocationBase>()) base->SetFocused(true);
    });
    objectiveEvents_ += map.factoryHooks.locationUnfocused.Subscribe([](MapTileLocation& l) {
        if (auto* base = l.GetComponent<MapLocationBase>()) base->SetFocused(false);
    });
    // Must be set before the loop below, because GoToObjectiveLocation reads it. Bubbles built
    // earlier hold an empty function and get a working one here; later ones get theirs in
    // RebuildObjectiveBubbles.
    map_ = map;
    for (const auto& ref : bubbles_)
        if (MapLocationObjectiveBubble* b = ref.Get()) b->goToObjectiveLocation = GoToObjectiveLocation();
}

std::function<void(const objectives::CityObjective&)> WorldMapLocationDisplays::GoToObjectiveLocation()
    const {
    if (!map_.IsSet()) return {};
    // Captures its own copy of the map reference, not this component. The home city's tile is
    // looked up at the tap, and a tap does nothing when the registry or the tile is not there.
    return [context = map_](const objectives::CityObjective& objective) {
        WorldMapLocations* registry = WorldMapLocations::instance();
        if (MapTileLocation* home =
                registry ? registry->GetTileLocationFromLocationData(objective.homeCity()) : nullptr)
            FactoryMapServices(context.Get()).GoToLocation(*home);
    };
}

void WorldMapLocationDisplays::OnDestroy() {
    // Subscriptions go first, so no handler capturing this can run any more. The functions cleared
    // after them are held outside this component and would otherwise stay in use after it is gone.
    objectiveEvents_.Clear();
    MapLocationBase::MinimumAllowedLevel() = {};
    if (MapLocationLooks* looks = MapLocationLooks::Of(*this)) {
        looks->displayName = {};
        looks->specialEventStarMesh = {};
    }
    StarRewardDisplay::Uninstall();
}

void WorldMapLocationDisplays::RebuildObjectiveBubbles() {
    using objectives::CityObjective;
    using objectives::ObjectiveSystemManager;
    for (const auto& ref : bubbles_)
        if (MapLocationObjectiveBubble* b = ref.Get()) engine::Destroy(&b->gameObject());
    bubbles_.clear();
    // Lowered before the work starts, so a change signalled during the rebuild is kept for the
    // next frame. It also stays down when the early return below is taken; the event for the
    // system's initialisation raises it again.
    bubblesDirty_ = false;
    engine::GameObject* canvas = canvas_.Get();
    WorldMapLocations* registry = WorldMapLocations::instance();
    ObjectiveSystemManager* system =
        ObjectiveSystemManager::IsInitialised() ? ObjectiveSystemManager::instance() : nullptr;
    if (!canvas || !registry || !system) return;
    // Gives null for a city without a tile on the map. Each bubble made here is recorded in
    // bubbles_, which is how the next rebuild finds it to destroy it.
    auto bubbleAt = [&](const CityLocation* city,
                        const CityObjective& objective) -> MapLocationObjectiveBubble* {
        MapTileLocation* location = city ? registry->GetTileLocationFromLocationData(city) : nullptr;
        if (!location) return nullptr;
        // A custom series' bubble when it brings one, else the map's own.
        MapLocationObjectiveBubble* b = nullptr;
        // The template may yield no bubble, in which case the map's own kind is made below.
        if (objective.customTimerPrefab)
            b = MapLocationObjectiveBubble::CreateFromTemplate(*objective.customTimerPrefab,
                                                               canvas->transform(), location->transform());
        if (!b) b = &MapLocationObjectiveBubble::Create(canvas->transform(), location->transform());
        if (objective.IsCustomObjective() && !location->IsLocationConnected()) b->UseAlternateOffset();
        b->goToObjectiveLocation = GoToObjectiveLocation();
        bubbles_.emplace_back(*b);
        return b;
    };
    // The town and name plate a running custom objective gives its home city, the own ones elsewhere.
    std::vector<std::pair<const CityLocation*, const CityObjective*>> looks;
    for (const auto& [city, objective] : system->GetActiveObjectivesInCities()) {
        // Noted before the hidden check: a hidden objective gets no bubble but still gives its
        // city the custom town and plate.
        if (objective) looks.emplace_back(city.get(), objective);
        if (!objective || objective->IsHidden()) continue;
        if (MapLocationObjectiveBubble* b = bubbleAt(city.get(), *objective))
            b->UpdateObjectiveDetails(*objective);
    }
    for (const engine::Ref<MapTileLocation>& ref : registry->locations) {
        MapTileLocation* location = ref.Get();
        auto* base = location ? location->GetComponent<MapLocationBase>() : nullptr;
        if (!base || !location->isCity) continue;
        const CityObjective* active = nullptr;
        // The loop does not stop at a match, so if a city is listed twice its last objective
        // decides the look.
        for (const auto& [city, objective] : looks)
            if (city == location->locationData.get()) active = objective;
        // One of the two meshes is enough, and the other may be null. Every other city is reset
        // explicitly, which removes the look of an objective that has since ended.
        if (active && (active->customCityMesh || active->customLabelMesh))
            base->ShowCustomLocation(active->customCityMesh, active->customLabelMesh);
        else
            base->HideCustomLocation();
        // A crash objective's plate says so in place of the city's name.
        if (auto* label = base->GetComponent<MapLocationCityLabel>()) {
            // Depends on the plate mesh alone: an objective that brings only a town mesh changes
            // the town, while its label is cleared back to the ordinary one.
            if (active && active->customLabelMesh)
                label->ShowCustomLabel(active->data().IsCrashObjective());
            else
                label->ClearCustomLabel();
        }
    }
    // The coming objective gets a bubble with a countdown but is not among the looks above, so its
    // city keeps its present town and plate until it is active.
    if (const auto next = system->GetFutureObjectiveLocation())
        if (auto coming = system->GetFutureObjectiveForLocation(*next))
            if (MapLocationObjectiveBubble* b = bubbleAt(next.get(), *coming)) {
                b->UpdateObjectiveDetails(coming);
                b->SetCountDown(system->GetFutureObjectiveTimeUTC());
            }
}

void WorldMapLocationDisplays::LateUpdate() {
    // The map's view stands the cities on their cells at its start, which may come after this one's.
    if (!added_) added_ = AddDisplays();
    // Runs ahead of the rebuild because its success raises bubblesDirty_, so the new plates
    // receive their custom labels in the same frame.
    if (!bubblesAdded_) bubblesAdded_ = AddDifficultyBubbles();
    // Waits for the cities but not for their star rows, so a row that comes late does not hold the
    // bubbles back.
    if (added_ && bubblesDirty_) RebuildObjectiveBubbles();
}

}  // namespace sy
