/*
 * Drives the train of an automatic route from time stamps: the saved position holds a cell and the
 * time it was entered, and each update turns the time elapsed since then into cells travelled. Two
 * paths are kept, the full loop over the location network, which gives the loop and leg times, and
 * the cell path to the next stop, which the train walks. UpdateShipment refreshes both when the
 * map's path frame changes, then StepJourney walks, or hands a long absence to ReawakenJourney.
 * Both deliver through MakeShipmentStop, which picks the next stop, so CalculateImmediatePath has
 * to follow before the train walks on.
 */
#include "shipments/shipment_transit_helper.h"

#include <cmath>

#include <fmt/format.h>

#include "core/time/zintu_time.h"
#include "engine/log/log.h"
#include "engine/time/seconds_per_day.h"
#include "shipments/factory_location.h"
#include "shipments/shipment_locations.h"
#include "shipments/shipment_time.h"
#include "shipments/static_event.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

using shipment_time::NEVER;
using shipment_time::Seconds;
using shipment_time::Span;

SY_SHIPMENTS_STATIC_EVENT(ShipmentTransitHelper, OnShipmentPathBroken, AutoShipmentRoute&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentTransitHelper, OnShipmentPathUpdated, AutoShipmentRoute&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentTransitHelper, OnMadeDeliveryStop, AutoShipmentRoute&, MapCoord)
SY_SHIPMENTS_STATIC_EVENT(ShipmentTransitHelper, OnRouteStopsAreFull, ShipmentTransitHelper&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentTransitHelper, OnEnteredNewTile, AutoShipmentRoute&, MapCoord, MapCoord)
SY_SHIPMENTS_STATIC_EVENT(ShipmentTransitHelper, OnShipmentCargoVisibilityChanged, ShipmentTransitHelper&)

ShipmentTransitHelper::ShipmentTransitHelper(std::shared_ptr<AutoShipmentRoute> route, DateTime now)
    : route_(std::move(route)) {
    // A route without a position starts in the middle of its home cell: if that cell takes 10
    // seconds, it counts as entered 5 seconds ago.
    if (!route_->positionData) {
        route_->InitialisePosition(now);
        route_->positionData->utc = now - Span(0.5 * GetTotalSecondCostForCell(route_->homeLocation));
    }
    // Needed even without an absence, since this call builds the first paths. StepJourney then
    // covers what is left of the elapsed time.
    ReawakenJourney(now);
    if (cachedPath_) StepJourney(now);
    // The handler captures `this`, so the subscription must not outlive the helper.
    dragSubscription_ = TrackTilePiece::OnPieceFinishedDragStatic.Subscribe(
        [this](TrackTilePiece& tile) { HandleOnTilePieceFinishedDrag(tile); });
}

MapTileLocation* ShipmentTransitHelper::GetOriginLocation() const {
    return ShipmentLocations::LocationAt(route_->homeLocation);
}

// The hub path holds registry indices, so a path counts as valid only while its first hub still
// resolves to a location.
bool ShipmentTransitHelper::IsPathValid() const {
    if (fullLoopPath_.hubPath.empty()) return false;
    const WorldMapLocations* registry = ShipmentLocations::Registry();
    return registry && registry->LocationAt(fullLoopPath_.hubPath.front()) != nullptr;
}

bool ShipmentTransitHelper::IsSpeedModified() const {
    return std::fabs(route_->speedMultiplier - 1.0f) > 1e-5f;
}

float ShipmentTransitHelper::GetTotalLoopTimeUnmultiplied() const {
    return IsPathValid() ? fullLoopPath_.tiles.totalSeconds() : NEVER;
}

// 120 seconds become 60 at multiplier 2 and NEVER at 0. Zero seconds stay zero even for a stopped
// train.
float ShipmentTransitHelper::GetLoopTime(const TileCounter& tiles) const {
    const float t = tiles.totalSeconds();
    if (t > 0.0f) return route_->speedMultiplier > 0.0f ? t / route_->speedMultiplier : NEVER;
    return t;
}

TrackTilePiece* ShipmentTransitHelper::GetTileForCell(MapCoord cell) const {
    WorldMap* map = WorldMap::instance();
    const MapCell* c = map ? map->GetCell(cell) : nullptr;
    return c && c->MayHoldObjects() ? c->GetCellObject<TrackTilePiece>() : nullptr;
}

float ShipmentTransitHelper::GetTotalSecondCostForCell(MapCoord cell) const {
    const float speed = route_->speedMultiplier;
    // A stopped train gets an endless cell cost, which keeps the loop in StepJourney from moving
    // it on.
    if (speed <= 0.0f) return NEVER;
    const TrackTilePiece* tile = GetTileForCell(cell);
    // A cell without a track piece, such as one holding a location, is timed as a hub.
    const float s = tile ? SecondsPerTile::GetSecondsPerTile(tile->tileValue()) : SecondsPerTile::HUB;
    return s / speed;
}

std::string ShipmentTransitHelper::ToString() const {
    return fmt::format("Helper({0})", route_->ToString());
}

// Paths ---------------------------------------------------------------------------------------------------

void ShipmentTransitHelper::CalculateFullLoop() {
    // The loop time is kept at multiplier 1, and is NEVER when the network gives no valid path.
    fullLoopPath_ = route_->GetNetworkPath();
    totalJourneyLoopTime_ = GetTotalLoopTimeUnmultiplied();
    route_->lastCalculatedTotalJourneySeconds = totalJourneyLoopTime_;
    CalculateTimeBetweenStops();
}

void ShipmentTransitHelper::CalculateTimeBetweenStops() {
    if (!IsPathValid()) return;
    // One entry for each stop and a last one for the way home. Hubs passed on the way add to the
    // current leg: from home H over X to stops A and B and back, H-X and X-A both go into legs[0],
    // A-B into legs[1] and B-H into legs[2].
    std::vector<float> legs(route_->stops.size() + 1, 0.0f);
    int prev = ShipmentLocations::IndexAt(route_->homeLocation);
    std::size_t k = 0;
    for (int hub : fullLoopPath_.hubPath) {
        if (k < legs.size()) {
            const WorldMapPathFinder::PathCost* cost = ShipmentLocations::PathCost(prev, hub);
            if (cost && cost->IsValid()) {
                legs[k] += GetLoopTime(cost->tiles);
                if (hub == ShipmentLocations::IndexAt(route_->GetStopAt(static_cast<int>(k)))) ++k;
            } else {
                // Without a valid path between two hubs the leg is set to a whole day, replacing
                // its sum so far, and k does not move on.
                legs[k] = static_cast<float>(engine::SECONDS_PER_DAY);
            }
        }
        prev = hub;
    }
    route_->secondsToEachStop = std::move(legs);
}

void ShipmentTransitHelper::CalculateImmediatePath() {
    TrackTilePosition& pos = *route_->positionData;
    // The search helper is made on first use, then only given new ends, so its buffers are reused.
    if (!pathToNextLocation_)
        pathToNextLocation_.emplace(pos.coord, pos.entryDirection, route_->NextStop());
    else
        pathToNextLocation_->Reset(pos.coord, pos.entryDirection, route_->NextStop());
    pathToNextLocation_->CalculatePath(allocFreePath_);
    if (!allocFreePath_.path()) {
        // Lost on the way: start the loop again from home.
        route_->InitialisePosition(pos.utc);
        // The first stop becomes the target again, to match the train's return home. If this
        // second search fails too, cachedPath_ ends up empty and callers must test for that.
        route_->nextStop = 0;
        pathToNextLocation_->Reset(route_->homeLocation, CompassDirection::NORTH, route_->GetStopAt(0));
        pathToNextLocation_->CalculatePath(allocFreePath_);
    }
    // Taken afresh, since InitialisePosition may have set the position anew. Despite its name this
    // is a position, not a time.
    TrackTilePosition& now = *route_->positionData;
    currentStep_ = 0;
    cachedPath_ = allocFreePath_.path();
    const float speed = route_->speedMultiplier;
    // The search counts seconds at multiplier 1, so 90 seconds become 60 at 1.5. A stopped train
    // keeps the undivided figure, which avoids dividing by zero.
    route_->secondsToNextStopFromCurrentCellPositionData =
        speed > 0.0f ? allocFreePath_.totalSeconds / speed : allocFreePath_.totalSeconds;
    if (cachedPath_ && cachedPath_->size() > 1)
        now.exitDirection = MapCoordUtils::GetDirectionTo(now.coord, (*cachedPath_)[1]);
    // Recorded even when no path was found, so a broken route is searched once per layout and not
    // on every update.
    frameLastBuilt_ = ShipmentLocations::PathFrame();
}

// True also means that the layout has not changed, with or without a path, so it does not prove
// that cachedPath_ is set.
bool ShipmentTransitHelper::CheckAndUpdatePath() {
    if (frameLastBuilt_ == ShipmentLocations::PathFrame()) return true;
    CalculateFullLoop();
    CalculateImmediatePath();
    if (!cachedPath_) {
        shipments::RaiseIfHeard(OnShipmentPathBroken(), *route_);
        return false;
    }
    shipments::RaiseIfHeard(OnShipmentPathUpdated(), *route_);
    return true;
}

void ShipmentTransitHelper::RecalculatePath() {
    ForceRebuild();
    CheckAndUpdatePath();
}

void ShipmentTransitHelper::HandleOnTilePieceFinishedDrag(TrackTilePiece& tile) {
    if (!cachedPath_) return;
    for (const MapCoord& c : *cachedPath_)
        if (c == tile.coordinate()) {
            // The rebuild replaces the path this loop is reading, so the method has to return
            // straight after it.
            RecalculatePath();
            return;
        }
}

// Moving --------------------------------------------------------------------------------------------------

void ShipmentTransitHelper::UpdateShipment(DateTime now) {
    if (cachedPath_) {
        lastCheckedTime_ = now;
        if (CheckAndUpdatePath()) StepJourney(now);
        return;
    }
    // A route without a path is searched again once the layout changes. Moving the entry time
    // keeps the elapsed time constant: a train 8 seconds into its cell is still 8 seconds in after
    // a 5 second wait. The first call has no earlier check time to measure from and moves nothing.
    CheckAndUpdatePath();
    // No progress while there is no path: the entry time moves on with the clock.
    if (lastCheckedTime_.ticks > TimeSpan{1})
        route_->positionData->utc = route_->positionData->utc + (now - lastCheckedTime_);
    lastCheckedTime_ = now;
}

// Expects a path and an index within it. The clamp makes the neighbour beyond either end the cell
// itself, so the first cell keeps its entry side and the last its exit side. For a train heading
// east the entry side is west, the direction back to the previous cell.
void ShipmentTransitHelper::SetSidesFromPath(int index) {
    const std::vector<MapCoord>& path = *cachedPath_;
    const int last = static_cast<int>(path.size()) - 1;
    const MapCoord cell = path[index];
    const MapCoord prev = path[std::clamp(index - 1, 0, last)];
    const MapCoord next = path[std::clamp(index + 1, 0, last)];
    TrackTilePosition& pos = *route_->positionData;
    if (!(prev == cell)) pos.entryDirection = MapCoordUtils::GetDirectionTo(cell, prev);
    if (!(next == cell)) pos.exitDirection = MapCoordUtils::GetDirectionTo(cell, next);
}

void ShipmentTransitHelper::StepJourney(DateTime now) {
    if (!cachedPath_) return;
    TrackTilePosition& pos = *route_->positionData;
    double elapsed = Seconds(now - pos.utc);
    // Once a whole loop or a week has elapsed, walking cell by cell gives way to the catch-up;
    // with a loop of 300 seconds, 400 elapsed seconds go there. The time it leaves over is walked
    // by later calls.
    if ((totalJourneyLoopTime_ > 0.0f && totalJourneyLoopTime_ <= elapsed) ||
        elapsed > shipment_time::ONE_WEEK) {
        ReawakenJourney(now);
        return;
    }
    // The clock went back. Counting the cell as entered now lets the train go on without waiting
    // for the old time stamp to pass.
    if (elapsed < 0.0) {
        engine::Log::Warning("Last update time [{0}] is in the future? [now:{1}]", pos.utc.ToString(),
                             now.ToString());
        pos.utc = now;
        return;
    }
    double cost = GetTotalSecondCostForCell(pos.coord);
    if (pos.coord == route_->homeLocation && route_->AreAllStopsFull()) {
        if (elapsed > 0.5 * cost) {
            // Moved along on each call, so the wait never builds up elapsed time and the train
            // later leaves from the middle of the cell. stoppedFull_ limits the event to one per
            // wait.
            pos.utc = now - Span(0.5 * cost);
            pos.percentOnTile = 0.5f;
            if (!stoppedFull_) {
                stoppedFull_ = true;
                shipments::RaiseIfHeard(OnRouteStopsAreFull(), *this);
            }
        }
        return;
    }
    // A stop has room again. The path held may lead nowhere but home, so the next stop is chosen
    // and its path searched before any walking.
    if (stoppedFull_ && pos.coord == route_->homeLocation) {
        stoppedFull_ = false;
        GotoNextStop();
        CalculateImmediatePath();
        if (!cachedPath_) return;
    }
    // Spends the elapsed time cell by cell. With cells of 10 seconds and 25 elapsed, two cells are
    // passed and 5 seconds remain, which puts the train at 0.5 of the third.
    while (cost < elapsed) {
        ++currentStep_;
        if (currentStep_ >= static_cast<int>(cachedPath_->size()) - 1) {
            // The stop is timed at the moment of arrival, not at `now`, so the time left over
            // still counts from there on the next call.
            MakeShipmentStop(pos.utc + Span(cost), false);
            CalculateImmediatePath();
            return;
        }
        SetSidesFromPath(currentStep_);
        pos.utc = pos.utc + Span(cost);
        pos.coord = (*cachedPath_)[currentStep_];
        route_->secondsToNextStopFromCurrentCellPositionData -= static_cast<float>(cost);
        elapsed -= cost;
        // Read after the cell has changed, because tiles differ in their seconds.
        cost = GetTotalSecondCostForCell(pos.coord);
    }
    if (route_->speedMultiplier > 0.0f) pos.percentOnTile = static_cast<float>(elapsed / cost);
    const MapCoord at =
        (*cachedPath_)[std::min<int>(currentStep_, static_cast<int>(cachedPath_->size()) - 1)];
    // Raised at most once a call: after several cells in one step, listeners get the cell reached
    // and the one last reported, not those between.
    if (!(at == lastVisitedCoord_)) {
        const MapCoord previous = lastVisitedCoord_;
        lastVisitedCoord_ = at;
        shipments::RaiseIfHeard(OnEnteredNewTile(), *route_, at, previous);
    }
}

void ShipmentTransitHelper::ReawakenJourney(DateTime now) {
    if (route_->speedMultiplier > 1.0f) route_->speedMultiplier = 1.0f;  // a hurry ends with the absence
    // The paths are searched again unless the ones held were made for this layout from where the train
    // stands now (then the search would find the same).
    const bool current = frameLastBuilt_ == ShipmentLocations::PathFrame() && cachedPath_ &&
                         currentStep_ == 0 && cachedPath_->front() == route_->positionData->coord &&
                         cachedPath_->back() == route_->NextStop();
    if (!current) {
        CalculateFullLoop();
        CalculateImmediatePath();
    }
    const double elapsed = Seconds(now - route_->positionData->utc);
    const double ahead = route_->secondsToNextStopFromCurrentCellPositionData;
    // The next stop was not reached during the absence, so walking the cells is enough.
    if (ahead >= elapsed) return;
    DateTime t = route_->positionData->utc + Span(ahead);
    // With 30 seconds to the next stop, a loop of 100 and 350 elapsed, this stop falls at 30 and
    // leaves 320. Three loops then bring the time to 330, and the last 20 seconds are left to
    // StepJourney.
    MakeShipmentStop(t, true);
    // Whole loops of the absence, at most MAX_CATCH_UP_LOOPS a call: each visits the rest of the loop once
    // (its stops and home). What remains beyond them is caught up by the next call, which again finds a
    // whole loop elapsed; the part shorter than a loop is walked by the following steps.
    const double loop = totalJourneyLoopTime_;
    if (loop > 0.0) {
        double remaining = elapsed - ahead;
        for (int i = 0; i < MAX_CATCH_UP_LOOPS && remaining > loop; ++i) {
            // A train home with every stop full only goes home again each loop: the loops left change
            // nothing that the wait below does not set.
            if (route_->IsReturningHome() && route_->positionData->coord == route_->homeLocation &&
                route_->AreAllStopsFull())
                break;
            t = t + Span(loop);
            remaining -= loop;
            // One more call than there are stops, to include home.
            for (int stop = 0; stop <= route_->StopCount(); ++stop)
                MakeShipmentStop(t, true);
        }
    }
    if (route_->AreAllStopsFull()) {
        TrackTilePosition& pos = *route_->positionData;
        pos.coord = route_->homeLocation;
        pos.utc = now;
        pos.percentOnTile = 0.5f;
        // The index after the last stop stands for home. With stoppedFull_ set as well,
        // StepJourney waits there without raising OnRouteStopsAreFull.
        route_->nextStop = route_->StopCount();
        stoppedFull_ = true;
    }
    // The catch-up stops were silent, so each stop is announced once here, however many loops were
    // made up.
    for (const ShipmentStop& s : route_->stops)
        shipments::RaiseIfHeard(OnMadeDeliveryStop(), *route_, s.coord);
    CalculateImmediatePath();
}

void ShipmentTransitHelper::MakeShipmentStop(DateTime timeOfStop, bool silent) {
    // On the way home nextStop lies past the end of `stops`, so the list must not be read then. A
    // city on the cell is served before a factory, and units that a city cannot take are not kept
    // for later.
    if (!route_->IsReturningHome()) {
        const ShipmentStop& stop = route_->stops[route_->nextStop];
        const ShipmentLocations::Assets at = ShipmentLocations::AssetsAt(stop.coord);
        if (at.city)
            CityCargo::DeliverCargo(*at.city, stop.cargo, stop.units);
        else if (at.factory)
            at.factory->DeliverCargo(stop.cargo, stop.units);
    }
    TrackTilePosition& pos = *route_->positionData;
    // Must come before GotoNextStop, after which NextStop() names the following target.
    pos.coord = route_->NextStop();
    pos.utc = timeOfStop;
    pos.percentOnTile = 0.0f;
    // During a catch-up the path held may belong to another leg, so the cell is looked for at both
    // ends. The entry side faces its neighbour on the path; if it is at neither end, the old side
    // stays.
    if (cachedPath_ && cachedPath_->size() > 1) {
        const std::vector<MapCoord>& path = *cachedPath_;
        if (path.front() == pos.coord)
            pos.entryDirection = MapCoordUtils::GetDirectionTo(pos.coord, path[1]);
        else if (path.back() == pos.coord)
            pos.entryDirection = MapCoordUtils::GetDirectionTo(pos.coord, path[path.size() - 2]);
    }
    GotoNextStop();
    if (!silent) shipments::RaiseIfHeard(OnMadeDeliveryStop(), *route_, pos.coord);
}

// The index runs from 0 to StopCount, the last meaning home, and full stops are skipped. With
// three stops, 3 goes to 4 and wraps to 0, or to 1 if the first is full. If all are full it ends
// at 3 again, and the train, already home, is put in the middle of the cell.
void ShipmentTransitHelper::GotoNextStop() {
    const MapCoord prev = route_->NextStop();
    route_->nextStop += 1;
    if (route_->nextStop > route_->StopCount()) route_->nextStop = 0;
    while (route_->nextStop < route_->StopCount() &&
           AutoShipmentRoute::IsStopFull(route_->stops[route_->nextStop]))
        route_->nextStop += 1;
    if (route_->NextStop() == prev) route_->positionData->percentOnTile = 0.5f;
}

void ShipmentTransitHelper::SetTrainSpeedMultiplier(float multiplier) {
    SetTrainSpeedMultiplier(multiplier, ZintuTime::UtcNow());
}

void ShipmentTransitHelper::SetTrainSpeedMultiplier(float multiplier, DateTime now) {
    // Set first, because the cell cost below is computed from it.
    route_->speedMultiplier = multiplier;
    TrackTilePosition& pos = *route_->positionData;
    if (multiplier > 0.0f) {
        totalJourneyLoopTime_ = GetTotalLoopTimeUnmultiplied();
        // Moves the entry time so that the train keeps its place: at 0.4 of a cell that now takes
        // 5 seconds, it counts as entered 2 seconds ago.
        pos.utc = now - Span(static_cast<double>(GetTotalSecondCostForCell(pos.coord)) * pos.percentOnTile);
    } else {
        // A stopped train never completes a loop. Its fraction of the cell is left alone, so a
        // later restart resumes from the same place.
        totalJourneyLoopTime_ = NEVER;
        pos.utc = now;
    }
    route_->lastCalculatedTotalJourneySeconds = totalJourneyLoopTime_;
    if (ShipmentLocations::Registry()) CalculateTimeBetweenStops();
}

// Changes the cell and its sides only; the entry time and the fraction passed stay as they were.
void ShipmentTransitHelper::PlaceTrainOnStep(int stepIndex) {
    if (!cachedPath_) return;
    currentStep_ = stepIndex;
    if (stepIndex >= 0 && stepIndex < static_cast<int>(cachedPath_->size())) {
        SetSidesFromPath(stepIndex);
        route_->positionData->coord = (*cachedPath_)[stepIndex];
    }
}

void ShipmentTransitHelper::SetCargoHidden(bool hidden) {
    if (hidden == cargoHidden_) return;
    cargoHidden_ = hidden;
    shipments::RaiseIfHeard(OnShipmentCargoVisibilityChanged(), *this);
}

}  // namespace sy
