/*
 * Moves a shipment along its path by spending elapsed real time on the travel cost of each cell.
 * UpdateShipment searches the path again when the path stamp has changed, then lets UpdateJourney
 * advance the train, announce the new cell and deliver the cargo. Position, entry time and speed
 * multiplier are the state these steps share and ToRecord saves; the path itself is not saved and
 * is searched again after loading.
 */
#include "shipments/shipment_in_transit.h"

#include <fmt/format.h>

#include "shipments/global_shipment_data.h"
#include "shipments/shipment_locations.h"
#include "shipments/shipment_time.h"
#include "shipments/static_event.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

using shipment_time::Seconds;
using shipment_time::Span;

// ShipmentData ---------------------------------------------------------------------------------------------

CityLocation* ShipmentData::toCity() const {
    return ShipmentLocations::CityAt(destination);
}

MapTileLocation* ShipmentData::GetDestination() const {
    return ShipmentLocations::LocationAt(destination);
}

bool ShipmentData::IsValidDelivery() const {
    return ShipmentLocations::HasLocationAsset(destination);
}

bool ShipmentData::IsDestinationFull() const {
    if (const CityLocation* city = toCity()) return city->IsAtCargoCapacity();
    return true;  // nothing there, or a factory: one-off shipments go to cities only
}

std::string ShipmentData::ToString() const {
    return fmt::format("[Ship {0} to {1}]", cargo ? cargo->name() : std::string("nothing"),
                       ShipmentLocations::NameOf(destination));
}

// ShipmentInTransit ----------------------------------------------------------------------------------------

SY_SHIPMENTS_STATIC_EVENT(ShipmentInTransit, OnHurriedShipment, ShipmentInTransit&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentInTransit, OnCompletedJourney, ShipmentInTransit&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentInTransit, OnShipmentPathBroken, ShipmentInTransit&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentInTransit, OnShipmentPathUpdated, ShipmentInTransit&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentInTransit, OnEnteredNewTile, ShipmentInTransit&, MapCoord, CompassDirection)

ShipmentInTransit::ShipmentInTransit(MapCoord start, std::shared_ptr<ShipmentData> data, DateTime startTime)
    : shipmentData(data ? std::move(data) : std::make_shared<ShipmentData>()),
      origin(start),
      lastVisitedCoord(start),
      lastTileEntryTimeUTC(startTime) {
    CalculatePath();
}

ShipmentInTransit::ShipmentInTransit(const ShipmentInTransitRecord& saved)
    : shipmentData(std::make_shared<ShipmentData>()),
      origin(saved.origin),
      lastVisitedCoord(saved.lastVisitedCoord),
      lastVisitedCoordEntryDirection(saved.lastVisitedCoordEntryDirection),
      lastDirectionTravelledIn(saved.lastDirectionTravelledIn),
      lastTileEntryTimeUTC(saved.lastTileEntryTimeUTC),
      timeRemainingMultiplier(saved.timeRemainingMultiplier),
      deliveredCargo(saved.deliveredCargo),
      remainingJourneyTime(saved.remainingJourneyTime),
      hasLeftOrigin(saved.hasLeftOrigin) {
    // Assigns only the record base of a new ShipmentData, so two journeys loaded from the same
    // record are not Equals: each has its own data object.
    static_cast<ShipmentDataRecord&>(*shipmentData) = saved.shipmentData;
}

ShipmentInTransitRecord ShipmentInTransit::ToRecord() const {
    ShipmentInTransitRecord r;
    r.shipmentData = *shipmentData;
    r.origin = origin;
    r.lastVisitedCoord = lastVisitedCoord;
    r.lastVisitedCoordEntryDirection = lastVisitedCoordEntryDirection;
    r.lastDirectionTravelledIn = lastDirectionTravelledIn;
    r.lastTileEntryTimeUTC = lastTileEntryTimeUTC;
    r.timeRemainingMultiplier = timeRemainingMultiplier;
    r.deliveredCargo = deliveredCargo;
    r.remainingJourneyTime = remainingJourneyTime;
    r.hasLeftOrigin = hasLeftOrigin;
    return r;
}

float ShipmentInTransit::CellTravelTime(MapCoord cell) const {
    WorldMap* map = WorldMap::instance();
    const MapCell* c = map ? map->GetCell(cell) : nullptr;
    return c ? c->GetCellTravelTime() : 0.0f;
}

// Searches from the last visited cell, so the step count starts again at 0. The frame stamp is
// stored even when no path is found, which avoids a new search on each update until the stamp
// changes.
void ShipmentInTransit::CalculatePath() {
    if (!pathHelper_)
        pathHelper_.emplace(lastVisitedCoord, lastVisitedCoordEntryDirection, shipmentData->destination);
    else
        pathHelper_->Reset(lastVisitedCoord, lastVisitedCoordEntryDirection, shipmentData->destination);
    pathHelper_->CalculatePath(stackAllocPath_);
    currentStepOnCachedPath = 0;
    cachedPath = stackAllocPath_.path();
    const float currentCell =
        hasLeftOrigin ? CellTravelTime(lastVisitedCoord) * timeRemainingMultiplier : 0.0f;
    remainingJourneyTime = stackAllocPath_.totalSeconds + currentCell;
    frameLastBuilt_ = ShipmentLocations::PathFrame();
}

// An unchanged stamp returns true even if the last search found no path, so true does not promise
// one; UpdateJourney tests cachedPath itself. The broken event is raised once for each failed
// search made here, not on each update.
bool ShipmentInTransit::CheckAndUpdatePath() {
    if (frameLastBuilt_ == ShipmentLocations::PathFrame()) return true;
    CalculatePath();
    if (!cachedPath) {
        shipments::RaiseIfHeard(OnShipmentPathBroken(), *this);
        return false;
    }
    shipments::RaiseIfHeard(OnShipmentPathUpdated(), *this);
    return true;
}

void ShipmentInTransit::UpdateShipment(DateTime now) {
    // Read before the check, because the check may fill cachedPath. A journey that had no path,
    // such as one just loaded, gets its path in this update and starts to move in a later one.
    const bool hadPath = cachedPath.has_value() && frameLastBuilt_ != NOT_BUILT;
    if (CheckAndUpdatePath() && hadPath) UpdateJourney(now);
}

void ShipmentInTransit::UpdateJourney(DateTime now) {
    if (!cachedPath || cachedPath->empty()) return;
    double elapsed = Seconds(now - lastTileEntryTimeUTC);
    if (elapsed < 0.0) {
        // A clock that went back: the entry time is taken as now, and the free passage out of the origin is
        // kept for when the train really leaves.
        lastTileEntryTimeUTC = now;
        return;
    }
    const std::vector<MapCoord>& path = *cachedPath;
    const MapCoord destination = shipmentData->destination;
    MapCoord cell = path[currentStepOnCachedPath];
    // Spends the elapsed time cell by cell. With cells that cost 0, 3 and 5 seconds and 4 seconds
    // elapsed, the train leaves the first, then the second, and stands in the third with 1 second
    // spent, which is 1 / 5 = 0.2 of that tile.
    while (!(cell == destination)) {
        double cost = CellTravelTime(cell) * timeRemainingMultiplier;
        // The origin is free once: hasLeftOrigin is saved with the journey, so a path that crosses
        // the origin again pays for it.
        if (cell == origin && !hasLeftOrigin) {
            hasLeftOrigin = true;
            cost = 0.0;
        }
        if (elapsed < cost) {
            if (cost > 0.0) percentOfCurrentTilePassed = static_cast<float>(elapsed / cost);
            break;
        }
        if (currentStepOnCachedPath + 1 >= static_cast<int>(path.size())) break;
        ++currentStepOnCachedPath;
        cell = path[currentStepOnCachedPath];
        lastVisitedCoordEntryDirection =
            MapCoordUtils::GetDirectionTo(cell, path[currentStepOnCachedPath - 1]);
        if (currentStepOnCachedPath + 1 < static_cast<int>(path.size()))
            lastDirectionTravelledIn = MapCoordUtils::GetDirectionTo(cell, path[currentStepOnCachedPath + 1]);
        // Advancing the entry time by the cost, instead of setting it to now, keeps the unspent
        // seconds for the next cell.
        lastTileEntryTimeUTC = lastTileEntryTimeUTC + Span(cost);
        // Dividing by the multiplier turns the cost back into unhurried seconds: a 10 second cell
        // crossed in 2.5 at multiplier 0.25 takes off 10.
        remainingJourneyTime -= static_cast<float>(cost / timeRemainingMultiplier);
        percentOfCurrentTilePassed = 0.0f;
        elapsed -= cost;
    }
    // Raised at most once per update, for the cell where the train ends, however many cells it
    // crossed on the way.
    if (!(lastVisitedCoord == path[currentStepOnCachedPath])) {
        lastVisitedCoord = path[currentStepOnCachedPath];
        shipments::RaiseIfHeard(OnEnteredNewTile(), *this, lastVisitedCoord, lastVisitedCoordEntryDirection);
    }
    // The flag lets a shipment deliver once, and it is set before the event so that listeners see
    // IsCompleted as true. An empty train completes its journey too.
    if (lastVisitedCoord == destination && !deliveredCargo) {
        if (HasCargo())
            if (const CityLocation* city = shipmentData->toCity())
                city->AddWaitingCargo(*shipmentData->cargo);
        deliveredCargo = true;
        shipments::RaiseIfHeard(OnCompletedJourney(), *this);
    }
}

// Rescales the time already spent in the cell so that the train does not jump. For a 10 second
// cell with 4 seconds spent at multiplier 1, a speed of 4 gives a cost of 2.5 and an entry time 1
// second ago: still 0.4 of the tile. The old multiplier must be read before it is replaced.
void ShipmentInTransit::HurryFinishShipment(float hurrySpeed, DateTime now) {
    const double e = Seconds(now - lastTileEntryTimeUTC);
    const double m = timeRemainingMultiplier;
    timeRemainingMultiplier = 1.0f / hurrySpeed;
    lastTileEntryTimeUTC = now - Span(1.0 / hurrySpeed * e / m);
    shipments::RaiseIfHeard(OnHurriedShipment(), *this);
}

DateTime ShipmentInTransit::ArrivalTimeUtc() const {
    return lastTileEntryTimeUTC + Span(static_cast<double>(remainingJourneyTime) * timeRemainingMultiplier);
}

MapTileLocation* ShipmentInTransit::GetOriginLocation() const {
    return ShipmentLocations::LocationAt(origin);
}

TrackTilePosition ShipmentInTransit::GetTilePosition() const {
    CompassDirection exit = lastDirectionTravelledIn;
    if (cachedPath && !cachedPath->empty()) {
        // On the last cell of the path the clamped index points at the train's own cell, so the
        // exit stays the last direction travelled.
        const int next = std::min<int>(currentStepOnCachedPath + 1, static_cast<int>(cachedPath->size()) - 1);
        if (!((*cachedPath)[next] == lastVisitedCoord))
            exit = MapCoordUtils::GetDirectionTo(lastVisitedCoord, (*cachedPath)[next]);
    }
    return {lastVisitedCoord, lastVisitedCoordEntryDirection, exit, percentOfCurrentTilePassed,
            lastTileEntryTimeUTC};
}

std::vector<MapCoord> ShipmentInTransit::GetRemainingPath() const {
    if (!cachedPath) return {};
    return {cachedPath->begin() + std::min<std::size_t>(currentStepOnCachedPath, cachedPath->size()),
            cachedPath->end()};
}

bool ShipmentInTransit::Validate() {
    // Written as a negation so that NaN is replaced as well as zero and negative values.
    if (!(timeRemainingMultiplier >= 0.00001f)) timeRemainingMultiplier = 1.0f;
    if (!shipmentData) shipmentData = std::make_shared<ShipmentData>();
    // An empty train that was not hurried takes the return speed: at a speed of 2 the multiplier
    // becomes 0.5. A value already below 1 stays as it is.
    if (!HasCargo() && timeRemainingMultiplier >= 1.0f)
        timeRemainingMultiplier = 1.0f / GlobalShipmentData::Get().returnJourneySpeed;
    return shipmentData->IsValidDelivery();
}

void ShipmentInTransit::LoadFromSnapshot(const ShipmentDataSnapshot& s) {
    lastVisitedCoord = s.coord;
    lastVisitedCoordEntryDirection = s.coordEntry;
    lastTileEntryTimeUTC = s.timeEnteredUTC;
    CalculatePath();
}

void ShipmentInTransit::ShipmentDataSnapshot::Apply() const {
    if (shipment) shipment->LoadFromSnapshot(*this);
}

std::string ShipmentInTransit::ToString() const {
    return fmt::format("[{0} from:{1}]", shipmentData->ToString(), ShipmentLocations::NameOf(origin));
}

}  // namespace sy
