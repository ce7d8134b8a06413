/*
 * Fills the static service functions of MapTileLocation, so that map locations can reach
 * tutorials, camera, purchases and the detail screen, and gives the tutorial queue its view of the
 * world map. The functions capture nothing and look up the current instances at each call, so a
 * screen or camera made after Install is still found. Uninstall has to take back whatever Install
 * set.
 */
#include "tutorials/links/map_location_services_link.h"

#include "economy/purchase/purchase_price.h"
#include "engine/app/screen.h"
#include "mapscreens/states/state_location_detail.h"
#include "tiles/map_context.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tile_tutorials_link.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

// With no panning instance the request is dropped, not kept for a later one.
void MapLocationServicesLink::QueueWorldMap::BlockCameraControl(int reason) {
    if (WorldPanning* p = WorldPanning::instance()) p->BlockCameraControl(reason);
}

void MapLocationServicesLink::QueueWorldMap::UnblockCameraControl(int reason) {
    if (WorldPanning* p = WorldPanning::instance()) p->AllowCameraControl(reason);
}

bool MapLocationServicesLink::QueueWorldMap::IsEditModeOn() const {
    // The map's camera stands in the World scene beside the map it looks at.
    const WorldPanning* p = WorldPanning::instance();
    return p && MapContext::IsEditing(MapContext::Of(*p));
}

void MapLocationServicesLink::Install() {
    MapTileLocation::Services& s = MapTileLocation::services;
    // The queue and purchase tests hold for the whole game, while the running-tutorial test asks
    // only about the map this location is on.
    s.ignoreClicks = [](const MapTileLocation& location) {
        return TutorialQueue::HasTutorialQueued() ||
               MapContext::IsTutorialRunningOn(MapContext::Of(location)) ||
               economy::PurchasePrice::IsProcessingPurchases();
    };
    s.tutorialQueued = [] { return TutorialQueue::HasTutorialQueued(); };
    s.focusInLocationDetail = [](MapTileLocation& location) {
        if (State_LocationDetail* detail = State_LocationDetail::instance())
            detail->FocusOnMapLocation(location);
    };
    s.centerCamera = [](engine::Vector3 world, engine::Vector2 viewport, int zoom) {
        // `zoom` comes as a plain int and the cast does not check it, so callers must pass a value
        // of WorldPanning::ZoomState.
        if (WorldPanning* panning = WorldPanning::instance())
            panning->CenterCameraOnPosition(world, viewport, static_cast<WorldPanning::ZoomState>(zoom));
    };
    // A square screen counts as landscape: 1000 by 1000 gives true, 1080 by 1920 gives false.
    s.screenIsLandscape = [] { return engine::Screen::width() >= engine::Screen::height(); };
    // The queue keeps a pointer to a member of this link, so Uninstall must run before the link is
    // destroyed.
    TutorialQueue::SetWorldMap(&queueWorldMap_);
    s.updateConnectedLocations = [] {
        if (WorldMapLocations* registry = WorldMapLocations::instance()) registry->UpdateConnectedLocations();
    };
    s.queueTutorialIfNew = [](const std::string& tutorial) {
        return TileTutorialsLink::QueueIfNew(tutorial);
    };
    s.tutorialCompleted = [](const std::string& tutorial) {
        return TutorialsRoundLink::IsCompletedByName(tutorial);
    };
    // A tap on a city still under the clouds plays the tutorial its data names for it.
    s.queueHiddenLocationTutorial = [](MapTileLocation& location) {
        // Has to stay first: the lines below read `locationData` without a test of their own.
        if (!location.HasClickTutorial()) return false;
        // Its tutorial's camera step goes to the city tapped (told to the tutorials of the map tapped).
        if (TutorialsRoundLink* tutorials = TutorialsRoundLink::Of(location))
            tutorials->runnerEvents().lastClickedLocation = location.locationData;
        // Queued after the tapped city is noted, so the tutorial's camera step does not find an
        // earlier one.
        return TileTutorialsLink::QueueIfNew(location.locationData->tutorialToPlayForClickingHiddenCity);
    };
}

// The services are static and outlive this link, so a function newly set in Install needs its
// reset here too.
void MapLocationServicesLink::Uninstall() {
    MapTileLocation::Services& s = MapTileLocation::services;
    // The edit mode's selection hook belongs to the edit mode, which sets and clears it itself.
    s.ignoreClicks = nullptr;
    s.tutorialQueued = nullptr;
    s.focusInLocationDetail = nullptr;
    s.centerCamera = nullptr;
    s.screenIsLandscape = nullptr;
    // Cleared only while it is still this link's own, so a world map set by another since then
    // stays in place.
    if (TutorialQueue::worldMap() == &queueWorldMap_) TutorialQueue::SetWorldMap(nullptr);
    s.updateConnectedLocations = nullptr;
    s.queueTutorialIfNew = nullptr;
    s.tutorialCompleted = nullptr;
    s.queueHiddenLocationTutorial = nullptr;
}
}  // namespace sy
