/*
 * Answers whether a location is usable, connected, hidden or focusable, and turns a tap into a
 * focus and a camera move. The answers combine the object's own switches with the flags in
 * locationData, and nearly all of them accept a location without data. A tap passes the ignore and
 * hidden checks, then the subclass's handler, and reaches GoToLocation only if that declines.
 * Whatever lies above the map is called through the shared services hooks, each tested before use.
 */
#include "worldmap/locations/map_tile_location.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "worldmap/city_location.h"
#include "worldmap/map_cell.h"

namespace sy {

// Leaves out disabledByData on purpose of the two-level rule: a location switched off by its data
// can still be connected, while IsLocationEnabled, which the path answers use, is false for it.
bool MapTileLocation::CanLocationBeConnected() const {
    return isLocationEnabled && gameObject().activeInHierarchy();
}

bool MapTileLocation::IsLocationEnabled() const {
    return CanLocationBeConnected() && !disabledByData;
}

// The saved flag alone is not enough: a location that is switched off or inactive reads as not
// connected, though its flag stays set in the data.
bool MapTileLocation::IsLocationConnected() const {
    return CanLocationBeConnected() && ConnectedFlag();
}

bool MapTileLocation::ConnectedFlag() const {
    return locationData && locationData->IsConnectedToNetwork();
}

void MapTileLocation::SetConnectedFlag(bool connected) {
    if (locationData) locationData->SetConnectedToNetwork(connected);
}

bool MapTileLocation::IsStartingCity() const {
    return locationData && locationData->isStartingCity;
}

// A location without data is never hidden. Once discovered it stops being hidden, whatever
// isHiddenAtStart says.
bool MapTileLocation::IsHidden() const {
    return locationData && locationData->isHiddenAtStart && !locationData->HasBeenDiscovered();
}

void MapTileLocation::MarkAsConnected(bool quiet) {
    // The objectives opened on a first connection hang on `quiet` too; none are authored yet.
    SetConnectedFlag(true);
    // The flag is set before this test because SetConnectedFlag is virtual, so an override can
    // keep it somewhere other than locationData. Discovery and the tutorial do need the data.
    if (!locationData) return;
    locationData->SetHasBeenDiscovered(true);
    if (!quiet) QueueFirstConnectionTutorial(true);
}

bool MapTileLocation::QueueFirstConnectionTutorial(bool /*newConnection*/) {
    // False covers three cases here: no data, no tutorial named, or no hook to queue it.
    if (!locationData || locationData->tutorialToPlayOnFirstConnection.empty() ||
        !services.queueTutorialIfNew)
        return false;
    return services.queueTutorialIfNew(locationData->tutorialToPlayOnFirstConnection);
}

void MapTileLocation::EnableLocation() {
    isLocationEnabled = true;
    // Connections depend on isLocationEnabled, so the flag must be set before the recompute is
    // asked for.
    if (services.updateConnectedLocations) services.updateConnectedLocations();
}

void MapTileLocation::DisableLocation() {
    isLocationEnabled = false;
}

void MapTileLocation::UpdateDiscovery() {
    // Discovery goes one way: a discovered location returns here and is never hidden again by this
    // method.
    if (!locationData || locationData->HasBeenDiscovered()) return;
    bool reveal = IsLocationConnected();
    // The scan over the world's locations runs only when the location's own connection did not
    // settle it, a revealing city is named and the location stands on a map.
    if (!reveal && !locationData->CityThatRevealsMe().empty() && map()) {
        for (MapTileLocation* other : engine::FindObjectsOfType<MapTileLocation>())
            if (other != this && other->locationData &&
                other->locationData->name() == locationData->CityThatRevealsMe())
                reveal = other->IsLocationConnected();
    }
    if (reveal) locationData->SetHasBeenDiscovered(true);
}

bool MapTileLocation::HasClickTutorial() const {
    return IsHidden() && locationData && !locationData->tutorialToPlayForClickingHiddenCity.empty();
}

bool MapTileLocation::HasUnplayedClickTutorial() const {
    if (!HasClickTutorial()) return false;
    // With no tutorialCompleted hook the tutorial counts as not played, so a hidden location that
    // names one gives true.
    return !(services.tutorialCompleted &&
             services.tutorialCompleted(locationData->tutorialToPlayForClickingHiddenCity));
}

bool MapTileLocation::FocusAllowed() const {
    // The starting city may be focused before it is connected, but then it must also not be
    // switched off by its data; a connected location is spared that test.
    return IsLocationConnected() || (IsLocationEnabled() && IsStartingCity());
}

void MapTileLocation::OnClicked() {
    // This test comes first, so an ignored tap neither queues a tutorial nor moves the camera.
    if (services.ignoreClicks && services.ignoreClicks(*this)) return;
    if (IsHidden()) {
        const bool queued = services.tutorialQueued && services.tutorialQueued();
        if (!queued && services.queueHiddenLocationTutorial) services.queueHiddenLocationTutorial(*this);
        // A hidden location ends the tap here whether or not a tutorial was queued, so the tap
        // gives it no focus and does not reveal where it is by a camera move.
        return;
    }
    if (!HandleClickOnLocation()) GoToLocation();
}

bool MapTileLocation::FocusInEditMode() {
    // editModeFocus acts as well as answers, so it is asked last, once focus is known to be
    // allowed. The camera moves only if it took the location.
    if (!FocusAllowed() || !services.editModeFocus || !services.editModeFocus(*this)) return false;
    ZoomToLocation(true);
    return true;
}

void MapTileLocation::GoToLocation() {
    if (FocusAllowed()) {
        // FocusInEditMode has already moved the camera when it returns true; going on would
        // replace the edit-mode framing with the normal one.
        if (FocusInEditMode()) return;
        if (services.focusInLocationDetail) services.focusInLocationDetail(*this);
    }
    // Reached even when focus is not allowed: the camera still goes to a location that cannot be
    // opened.
    ZoomToLocation(false);
}

void MapTileLocation::GoToLocation(const ViewportPosition& position, int zoom) {
    if (FocusAllowed()) {
        // Calls the hook directly instead of FocusInEditMode, which would apply its own framing
        // before the caller's.
        if (!(services.editModeFocus && services.editModeFocus(*this)) && services.focusInLocationDetail)
            services.focusInLocationDetail(*this);
    }
    CenterCamera(position, zoom);
}

void MapTileLocation::ZoomToLocation(bool useEditModeFocus) {
    if (useEditModeFocus)
        CenterCamera(viewportPosToFocusEditMode, focusLevelEditMode);
    else
        CenterCamera(viewportPosToFocus, focusLevel);
}

void MapTileLocation::CenterCamera(const ViewportPosition& position, int zoom) const {
    if (!services.centerCamera) return;
    const bool landscape = !services.screenIsLandscape || services.screenIsLandscape();
    services.centerCamera(transform().position(), landscape ? position.landscape : position.portrait, zoom);
}

void MapTileLocation::MarkAsDisconnected() {
    SetConnectedFlag(false);
}

int MapTileLocation::DistanceTo(const MapTileLocation& other) const {
    return MapCoordUtils::Distance(coordinate(), other.coordinate());
}

void MapTileLocation::UpdateHighlights(bool connected) {
    if (connected)
        baseState_ = BaseState::CONNECTED;
    else
        Unhighlight();
}

void MapTileLocation::Unhighlight() {
    // ERROR marks a location that is recorded as connected but has no highlighted connection now;
    // one that is not connected shows NEVER_CONNECTED.
    baseState_ = IsLocationConnected() ? BaseState::ERROR : BaseState::NEVER_CONNECTED;
}

int MapTileLocation::GetVisionRadius() const {
    if (!locationData) return 0;
    // Connection is tested before hiding, so a connected location uses visionRadius even if it has
    // not been marked as discovered.
    if (IsLocationConnected()) return locationData->visionRadius;
    return IsHidden() ? locationData->hiddenRadius : locationData->disconnectedVisionRadius;
}

std::string MapTileLocation::GetLocationName() const {
    return locationData ? locationData->name() : gameObject().name;
}

float MapTileLocation::GetTravelTime() const {
    return SecondsPerTile::HUB;
}

std::vector<MapCell*> MapTileLocation::GetConnectedCellsFromDirection(CompassDirection direction) const {
    std::vector<MapCell*> out;
    const MapCell* cell = Cell();
    if (!cell || !IsLocationEnabled()) return out;
    for (CompassDirection d : CompassDirectionUtils::All)
        if (d != direction)
            if (MapCell* n = cell->GetNeighbour(d)) out.push_back(n);
    return out;
}

}  // namespace sy
