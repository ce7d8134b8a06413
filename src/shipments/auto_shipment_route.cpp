/*
 * Describes a shipment loop that leaves home, visits the stops in order and returns home, and
 * answers questions about its validity, length and timing. Stops are numbered from 0, and the
 * index equal to StopCount() stands for home, a convention shared by GetStopAt and the arrival
 * walk. Locations and leg costs are looked up in ShipmentLocations by map cell on each call, while
 * timing rests on position and leg durations held in the route. The fill estimates build on one
 * another: arrival at a stop, then that stop being full, then the latest of them all.
 */
#include "shipments/auto_shipment_route.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "shipments/factory_location.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_locations.h"
#include "shipments/shipment_time.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

using shipment_time::Span;

void AutoShipmentRoute::InitialisePosition(DateTime utc) {
    positionData =
        TrackTilePosition(homeLocation, CompassDirection::NORTH, CompassDirection::EAST, 0.5f, utc);
}

// Any index outside the stops gives home, not an error: with 3 stops, index 3 is the return home,
// and -1 gives home as well.
MapCoord AutoShipmentRoute::GetStopAt(int index) const {
    if (index >= 0 && index < StopCount()) return stops[index].coord;
    return homeLocation;
}

bool AutoShipmentRoute::HasStop(MapCoord locationCell) const {
    for (const ShipmentStop& s : stops)
        if (s.coord == locationCell) return true;
    return false;
}

MapLocationFactory* AutoShipmentRoute::GetMapLocationFactory() const {
    for (const ShipmentStop& s : stops)
        if (auto* f = dynamic_cast<MapLocationFactory*>(ShipmentLocations::LocationAt(s.coord))) return f;
    return nullptr;
}

std::vector<MapTileLocation*> AutoShipmentRoute::GetAllStops() const {
    std::vector<MapTileLocation*> out;
    out.reserve(stops.size() + 2);
    out.push_back(ShipmentLocations::LocationAt(homeLocation));
    for (const ShipmentStop& s : stops)
        out.push_back(ShipmentLocations::LocationAt(s.coord));
    // Home is repeated at the end to close the loop, so two stops give four entries.
    out.push_back(out.front());
    return out;
}

bool AutoShipmentRoute::IsStopValid(const ShipmentStop& stop) {
    return stop.cargo.IsValid() && ShipmentLocations::HasLocationAsset(stop.coord);
}

// Not a pure check: units below 1 are raised to 1 on the way, though a failure returns early and
// leaves later stops unrepaired. Two stops on the same cell make the route invalid, and a route
// without stops passes.
bool AutoShipmentRoute::RouteIsValid() {
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (!IsStopValid(stops[i])) return false;
        if (stops[i].units < 1) stops[i].units = 1;
        for (std::size_t j = 0; j < i; ++j)
            if (stops[j].coord == stops[i].coord) return false;
    }
    return true;
}

bool AutoShipmentRoute::IsValid() {
    return ShipmentLocations::HasLocationAsset(homeLocation) && RouteIsValid();
}

bool AutoShipmentRoute::IsStopFull(const ShipmentStop& stop) {
    const ShipmentLocations::Assets at = ShipmentLocations::AssetsAt(stop.coord);
    // A city never counts as full, even if a factory is found at the same cell, so one city stop
    // keeps AreAllStopsFull false.
    if (at.city) return false;
    return at.factory && at.factory->IsFullOfWaitingCargo(stop.cargo);
}

// True for a route without stops, as nothing contradicts it.
bool AutoShipmentRoute::AreAllStopsFull() const {
    for (const ShipmentStop& s : stops)
        if (!IsStopFull(s)) return false;
    return true;
}

void AutoShipmentRoute::ForceFullSlot(const ShipmentStop& stop) {
    FactoryLocation* factory =
        ShipmentLocations::CityAt(stop.coord) ? nullptr : ShipmentLocations::FactoryAt(stop.coord);
    if (!factory) {
        engine::Log::Warning("ForceFullSlot - {0} isnt a factory", ShipmentLocations::NameOf(stop.coord));
        return;
    }
    factory->DeliverCargo(stop.cargo, FactoryLocation::DEFAULT_STACK_HEIGHT);
}

WorldMapPathNetworkCache::NetworkPath AutoShipmentRoute::GetNetworkPath() const {
    WorldMapPathNetworkCache::NetworkPath result;
    if (!ShipmentLocations::Registry()) return result;
    // Home, the stops, home: each leg's direct path, one hub per leg.
    std::vector<int> hubs;
    hubs.reserve(stops.size() + 2);
    hubs.push_back(ShipmentLocations::IndexAt(homeLocation));
    for (const ShipmentStop& s : stops)
        hubs.push_back(ShipmentLocations::IndexAt(s.coord));
    hubs.push_back(hubs.front());
    TileCounter tiles = TileCounter::Zero();
    for (std::size_t i = 0; i + 1 < hubs.size(); ++i) {
        const WorldMapPathFinder::PathCost* leg = ShipmentLocations::PathCost(hubs[i], hubs[i + 1]);
        // One unusable leg discards the whole path, so callers get an empty result and never a
        // partial sum.
        if (!leg || !leg->IsValid()) return {};
        // Each leg adds one hub, the return included: two stops make three legs and three hubs,
        // while hubPath lists four indices.
        tiles = tiles + leg->tiles + TileCounter::Hub();
    }
    result.hubPath = std::move(hubs);
    result.tiles = tiles;
    return result;
}

TileValue AutoShipmentRoute::GetRouteTileValue() const {
    // The loop's tiles as GetNetworkPath sums them, without its list of hubs: a factory's stack height asks
    // for this at every stop of a catch-up.
    const TileValue none = WorldMapPathNetworkCache::NetworkPath{}.tiles.GetMinTileValue();
    if (!ShipmentLocations::Registry()) return none;
    const int home = ShipmentLocations::IndexAt(homeLocation);
    TileCounter tiles = TileCounter::Zero();
    int from = home;
    // The extra pass at i == stops.size() is the leg home. Legs, hub counts and the failure value
    // must match GetNetworkPath, or the two would disagree about the same route.
    for (std::size_t i = 0; i <= stops.size(); ++i) {
        const int to = i < stops.size() ? ShipmentLocations::IndexAt(stops[i].coord) : home;
        const WorldMapPathFinder::PathCost* leg = ShipmentLocations::PathCost(from, to);
        if (!leg || !leg->IsValid()) return none;
        tiles = tiles + leg->tiles + TileCounter::Hub();
        from = to;
    }
    return tiles.GetMinTileValue();
}

// Starts from the moment the current cell was entered, adds the time to the next stop, then walks
// leg by leg to the wanted one. With 3 stops, nextStop 2, stopIndex 0, 30 s ahead, legs of 60 s
// home and 40 s to stop 0, and speed 2, the result is 30 + 60 + 10 + 40 + 10 = 150 s after entry.
DateTime AutoShipmentRoute::GetTimeOfArrivalAtStop(int stopIndex) const {
    const DateTime entered = positionData ? positionData->utc : DateTime{};
    const double ahead = secondsToNextStopFromCurrentCellPositionData;
    if (ahead > shipment_time::ONE_YEAR) return entered + Span(3600.0);
    // The table needs one entry per stop plus one for home. If it is absent or its size no longer
    // matches the stops, the arrival at the next stop is returned whatever index was asked, which
    // also keeps the indexing below in bounds.
    if (!secondsToEachStop || static_cast<int>(secondsToEachStop->size()) != StopCount() + 1)
        return entered + Span(ahead);
    DateTime t = entered + Span(ahead);
    int k = nextStop;
    // A bad index would never be reached: at most one full turn of the loop is walked.
    for (int guard = 0; k != stopIndex && guard <= StopCount() + 1; ++guard) {
        k = k + 1 > StopCount() ? 0 : k + 1;
        const float leg = (*secondsToEachStop)[k];
        if (leg > shipment_time::ONE_YEAR) {
            engine::Log::Warning(
                "GOT AN INFINITE STOP TIME [{0}]\n- JUST MAKE IT 1 YEAR - PLEASE DEBUG HOW THIS HAPPENS",
                ToString());
            return t + Span(shipment_time::ONE_YEAR);
        }
        t = t + Span(leg);
        // Each leg walked also costs 20 s divided by the speed; the test avoids dividing by zero.
        if (speedMultiplier > 0.0f) t = t + Span(20.0 / speedMultiplier);
    }
    return t;
}

DateTime AutoShipmentRoute::GetTimeStopIsFull(const FactoryLocation& factory, int stopIndex) const {
    const ShipmentStop& stop = stops[stopIndex];
    if (factory.IsFullOfWaitingCargo(stop.cargo)) return positionData ? positionData->utc : DateTime{};
    const DateTime a = GetTimeOfArrivalAtStop(stopIndex);
    // The first arrival fills one space and each further space takes a full loop. With 4 spaces
    // left and a 600 s loop, the stop is full 3 × 600 = 1800 s after that arrival. The index must
    // be a valid stop, as it is not checked.
    const int n = std::max(0, factory.GetRemainingSpaceForCargo(stop.cargo) - 1);
    return a + Span(static_cast<double>(n) * lastCalculatedTotalJourneySeconds);
}

std::optional<DateTime> AutoShipmentRoute::GetTimeAllStopsAreFull() const {
    // Written as negated comparisons so that a NaN duration is rejected too, along with zero,
    // negative and week-long or longer loops.
    if (!(lastCalculatedTotalJourneySeconds > 0.0f) ||
        !(lastCalculatedTotalJourneySeconds < shipment_time::ONE_WEEK))
        return std::nullopt;
    std::optional<DateTime> latest;
    for (int i = 0; i < StopCount(); ++i) {
        // Cities are skipped here, so a mixed route still gets a time for its factories; a route
        // with no factory stop yields no value.
        if (ShipmentLocations::CityAt(stops[i].coord)) continue;
        const FactoryLocation* factory = ShipmentLocations::FactoryAt(stops[i].coord);
        if (!factory) continue;
        const DateTime t = GetTimeStopIsFull(*factory, i);
        if (!latest || t > *latest) latest = t;
    }
    return latest;
}

// Takes only the home and travel progress from the local route; the stops and calculated durations
// already in this object stay as they are.
void AutoShipmentRoute::Merge(const AutoShipmentRoute& local, const AutoShipmentRoute&) {
    homeLocation = local.homeLocation;
    positionData = local.positionData;
    nextStop = local.nextStop;
}

std::string AutoShipmentRoute::ToString() const {
    std::string list;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (i) list += ", ";
        // The numbered placeholders put the place first: 2 units of Coal at Mine print as
        // [Mine:2xCoal].
        list += fmt::format("[{2}:{0}x{1}]", stops[i].units, stops[i].cargo.name(),
                            ShipmentLocations::NameOf(stops[i].coord));
    }
    return fmt::format("{0} -> [{1}]", ShipmentLocations::NameOf(homeLocation), list);
}

}  // namespace sy
