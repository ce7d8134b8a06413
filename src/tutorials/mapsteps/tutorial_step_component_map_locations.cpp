/*
 * Carries out the map actions of tutorial steps, nearly all of them once at the step's start.
 * Steps built on the shared location base load their city through CityAt and cache it, and the
 * camera steps hand their own zoom settings to FocusOn. When a manager, city or map object is
 * missing, the action is skipped. Keeping a cell on screen is the one action that the step's end
 * has to undo.
 */
#include "tutorials/mapsteps/tutorial_step_component_map_locations.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "objectives/objective_system_manager.h"
#include "tiles/map_context.h"
#include "tutorials/mapsteps/tutorial_map_step_reading.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/locations/map_location_city.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentChangeStateWorldMap);
SY_REGISTER_DATA_ASSET(TutorialStepComponentDiscoverLocation);
SY_REGISTER_DATA_ASSET(TutorialStepComponentFocusLocation);
SY_REGISTER_DATA_ASSET(TutorialStepComponentSelectLocation);
SY_REGISTER_DATA_ASSET(TutorialStepComponentFocusDisconnectedLocation);
SY_REGISTER_DATA_ASSET(TutorialStepComponentFocusLastClickedLocation);
SY_REGISTER_DATA_ASSET(TutorialStepComponentKeepCoordOnScreen);
SY_REGISTER_DATA_ASSET(TutorialStepComponentPreviewCity);
SY_REGISTER_DATA_ASSET(TutorialStepComponentAddObjectiveToLocation);

namespace {

void ReadMapStepCoord(const engine::FieldReader& r, std::string_view key, MapCoord& out) {
    // An absent key leaves the coordinate as it was.
    if (!r.Has(key)) return;
    const engine::FieldReader cell = r.Child(key);
    cell.Read("c", out.c);
    cell.Read("r", out.r);
}

}  // namespace

void TutorialStepComponentChangeStateWorldMap::Read(const engine::FieldReader& r) {
    stateToSwitchTo.name = r.Get<std::string>("stateToSwitchTo", "");
    // Only this name has a default: an asset that gives neither field just shows "MapTutorial"
    // again.
    tutorialOverState.name = r.Get<std::string>("tutorialOverState", "MapTutorial");
}

void TutorialStepComponentChangeStateWorldMap::StepStarted(const TutorialStepContext& /*context*/) {
    StateManager* states = StateManager::instance();
    if (!states) return;
    // The order matters: the tutorial's state is shown last so that it lies over the state
    // switched to. An empty name is skipped, and an unknown one is logged without stopping the
    // other.
    for (const SimpleStateRef* ref : {&stateToSwitchTo, &tutorialOverState}) {
        if (ref->name.empty()) continue;
        if (SimpleState* s = ref->state()) {
            states->ShowState(*s);
        } else {
            engine::Log::Error("Tutorial step: there is no map state '{0}' to show", ref->name);
        }
    }
}

std::shared_ptr<CityLocation> TutorialStepComponentWithLocation::location() {
    // `_location` is the cache that CityAt fills, so later calls for this component reuse the
    // loaded city.
    return tutorial_map_steps::CityAt(locationRef, _location);
}

void TutorialStepComponentWithLocation::Read(const engine::FieldReader& r) {
    r.Read("locationRef", locationRef);
}

void TutorialStepComponentDiscoverLocation::StepStarted(const TutorialStepContext& context) {
    const std::shared_ptr<CityLocation> city = location();
    // A city discovered earlier returns here, without another fog update.
    if (!city || city->HasBeenDiscovered()) return;
    // Set before UpdateFog below, so the fog is worked out with this city already discovered.
    city->SetHasBeenDiscovered(true);
    // The clouds move off it now; the next save writes the flag.
    const MapContext* map = context.map.Get();
    const WorldMap* world = map ? map->worldMap() : nullptr;
    // The fog under the step's own map comes first; the one known to the panning instance is the
    // fallback. With neither, the flag is still set.
    WorldMapFogOfWar* fog =
        world ? world->gameObject().GetComponentInChildren<WorldMapFogOfWar>(true) : nullptr;
    if (!fog)
        if (const WorldPanning* panning = WorldPanning::instance()) fog = panning->fogOfWar.Get();
    if (fog) fog->UpdateFog();
}

void TutorialStepComponentFocusLocation::Read(const engine::FieldReader& r) {
    // The base reads "locationRef"; without this call the step would have no city to focus.
    TutorialStepComponentWithLocation::Read(r);
    tutorial_map_steps::ReadZoomSettings(r, zoomSettings);
}

void TutorialStepComponentFocusLocation::StepStarted(const TutorialStepContext& /*context*/) {
    if (const std::shared_ptr<CityLocation> city = location())
        tutorial_map_steps::FocusOn(*city, zoomSettings);
}

void TutorialStepComponentSelectLocation::StepStarted(const TutorialStepContext& /*context*/) {
    const std::shared_ptr<CityLocation> city = location();
    // Null both for a city that did not load and for one without an object on the map, so one
    // warning covers the two.
    MapTileLocation* onMap = city ? tutorial_map_steps::MapLocationOf(*city) : nullptr;
    if (!onMap) {
        engine::Log::Warning("Tutorial step: no location '{0}' on the map to select", locationRef);
        return;
    }
    // A frame later, once the step has begun: focusing opens the location's view over the tutorial.
    const engine::Ref<MapTileLocation> target(onMap);
    // The reference is checked again in the callback, as the map object may have gone in the
    // meantime.
    CoroutineRunner::CallbackThisFrame([target] {
        if (MapTileLocation* l = target.Get()) l->GoToLocation();
    });
}

void TutorialStepComponentFocusDisconnectedLocation::Read(const engine::FieldReader& r) {
    tutorial_map_steps::ReadZoomSettings(r, zoomSettings);
}

void TutorialStepComponentFocusDisconnectedLocation::StepStarted(const TutorialStepContext& context) {
    // The city comes from the runner's events, not from the asset. If none has been recorded, the
    // camera stays where it is.
    if (context.events && context.events->disconnectedLocation)
        tutorial_map_steps::FocusOn(*context.events->disconnectedLocation, zoomSettings);
}

void TutorialStepComponentFocusLastClickedLocation::Read(const engine::FieldReader& r) {
    tutorial_map_steps::ReadZoomSettings(r, zoomSettings);
}

void TutorialStepComponentFocusLastClickedLocation::StepStarted(const TutorialStepContext& context) {
    // Works like the disconnected-city step, but takes the last clicked location from the events.
    if (context.events && context.events->lastClickedLocation)
        tutorial_map_steps::FocusOn(*context.events->lastClickedLocation, zoomSettings);
}

void TutorialStepComponentKeepCoordOnScreen::Read(const engine::FieldReader& r) {
    ReadMapStepCoord(r, "coordToKeepOnScreen", coordToKeepOnScreen);
    r.Read("safeAreaViewport", safeAreaViewport);
}

void TutorialStepComponentKeepCoordOnScreen::StepStarted(const TutorialStepContext& /*context*/) {
    // The default (0, 0, 1, 1) allows the whole viewport; (0.2, 0, 0.8, 1) would keep the cell
    // within the middle 60 percent of its width.
    if (WorldPanning* panning = WorldPanning::instance())
        panning->KeepPositionOnScreen(WorldMap::GetCellPosition(coordToKeepOnScreen), safeAreaViewport.x,
                                      safeAreaViewport.y, safeAreaViewport.z, safeAreaViewport.w);
}

void TutorialStepComponentKeepCoordOnScreen::StepEnded(const TutorialStepContext& /*context*/) {
    // Ends the request made at the start, which would otherwise go on holding the camera in later
    // steps.
    if (WorldPanning* panning = WorldPanning::instance()) panning->StopKeepingPositionOnScreen();
}

void TutorialStepComponentPreviewCity::Read(const engine::FieldReader& r) {
    ReadMapStepCoord(r, "cityCoord", cityCoord);
}

void TutorialStepComponentPreviewCity::StepStarted(const TutorialStepContext& /*context*/) {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    MapTileLocation* at = registry ? registry->GetLocationAtCoord(cityCoord) : nullptr;
    // Text for the error messages below: column 4, row 7 becomes "[4,7]".
    const std::string cell = "[" + std::to_string(cityCoord.c) + "," + std::to_string(cityCoord.r) + "]";
    if (!at) {
        engine::Log::Error("No location found for coord {0}", cell);
        return;
    }
    // Another kind of location at the cell, such as a factory, is refused here.
    if (!dynamic_cast<MapLocationCity*>(at)) {
        engine::Log::Error("Location at coord {0} is not a city", cell);
        return;
    }
    MapLocationBase* base = at->gameObject().GetComponentInChildren<MapLocationBase>();
    if (!base) {
        engine::Log::Error("Location at coord {0} has no city base", cell);
        return;
    }
    base->PlayPreview();
    // Checked after the preview has been played, so a missing label is reported but does not hold
    // back the bounce.
    if (!base->label()) engine::Log::Error("Location at coord {0} has no city label", cell);
}

void TutorialStepComponentAddObjectiveToLocation::Read(const engine::FieldReader& r) {
    r.Read("location", location);
}

void TutorialStepComponentAddObjectiveToLocation::StepStarted(const TutorialStepContext& /*context*/) {
    objectives::ObjectiveSystemManager* system = objectives::ObjectiveSystemManager::instance();
    const std::shared_ptr<CityLocation> city = tutorial_map_steps::CityAt(location, loaded_);
    // An empty path also ends here, since CityAt gives null for it.
    if (!system || !city) {
        engine::Log::Warning("Tutorial step: no objective system or no city '{0}' to open an objective in",
                             location);
        return;
    }
    // Passes a raw pointer; `loaded_` keeps a share in the city for as long as this component
    // lives.
    system->OpenObjectiveInLocation(city.get());
}

}  // namespace sy
