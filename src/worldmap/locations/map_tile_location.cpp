#include "worldmap/locations/map_tile_location.h"

#include "engine/object/game_object.h"
#include "worldmap/city_location.h"
#include "worldmap/map_cell.h"

namespace sy {

bool MapTileLocation::CanLocationBeConnected() const {
    return isLocationEnabled && gameObject().activeInHierarchy();
}

bool MapTileLocation::IsLocationEnabled() const {
    return CanLocationBeConnected() && !disabledByData;
}

bool MapTileLocation::IsLocationConnected() const {
    return CanLocationBeConnected() && locationData && locationData->IsConnectedToNetwork();
}

bool MapTileLocation::IsStartingCity() const {
    return locationData && locationData->isStartingCity;
}

bool MapTileLocation::IsHidden() const {
    return locationData && locationData->isHiddenAtStart && !locationData->HasBeenDiscovered();
}

void MapTileLocation::MarkAsConnected(bool /*quiet*/) {
    // The first-connection tutorial and the objectives opened on a first connection hang on `quiet`;
    // neither exists on the map yet.
    if (!locationData) return;
    locationData->SetConnectedToNetwork(true);
    locationData->SetHasBeenDiscovered(true);
}

void MapTileLocation::MarkAsDisconnected() {
    if (locationData) locationData->SetConnectedToNetwork(false);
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
    baseState_ = IsLocationConnected() ? BaseState::ERROR : BaseState::NEVER_CONNECTED;
}

int MapTileLocation::GetVisionRadius() const {
    if (!locationData) return 0;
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
