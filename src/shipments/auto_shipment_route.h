#pragma once
// AutoShipmentRoute: the saved loop of one factory port slot. A train starts at its home city, visits the
// stops in order delivering units of a cargo at each, and returns home, again and again in real time. The
// route holds the loop's definition and the train's saved position; it checks its validity and fullness,
// builds the loop's path over the location network and forecasts when its stops will be full. Its route
// driver (ShipmentTransitHelper) moves it.
#include <optional>
#include <string>
#include <vector>

#include "shipments/shipment_save_records.h"
#include "worldmap/network/world_map_path_network_cache.h"

namespace sy {

class FactoryLocation;
class MapLocationFactory;
class MapTileLocation;

class AutoShipmentRoute : public AutoShipmentRouteRecord {
  public:
    AutoShipmentRoute() = default;
    AutoShipmentRoute(MapCoord home, std::vector<ShipmentStop> routeStops) {
        homeLocation = home;
        stops = std::move(routeStops);
    }

    // Not saved.
    float speedMultiplier = 1.0f;
    bool forceHidden = false;
    bool forceShow = false;
    float fillPercent = 1.0f;

    int StopCount() const { return static_cast<int>(stops.size()); }
    /// The train half-way through its home cell, entered at `utc`.
    void InitialisePosition(DateTime utc);
    /// The stop's cell; home for an index at or beyond the number of stops.
    MapCoord GetStopAt(int index) const;
    MapCoord NextStop() const { return GetStopAt(nextStop); }
    bool IsReturningHome() const { return nextStop >= StopCount(); }
    bool HasStop(MapCoord locationCell) const;
    MapLocationFactory* GetMapLocationFactory() const;
    /// Home, each stop's location, home again; null where no location stands.
    std::vector<MapTileLocation*> GetAllStops() const;

    // Validity.
    static bool IsStopValid(const ShipmentStop& stop);
    /// Rewrites stops of fewer than 1 unit to 1; false at the first invalid or repeated stop.
    bool RouteIsValid();
    bool IsValid();

    // Fullness.
    static bool IsStopFull(const ShipmentStop& stop);
    bool AreAllStopsFull() const;
    static void ForceFullSlot(const ShipmentStop& stop);

    // Loop path.
    /// The loop's hubs as registry indices (home, stops, home) and its tiles; empty when a leg has no path.
    WorldMapPathNetworkCache::NetworkPath GetNetworkPath() const;
    TileValue GetRouteTileValue() const;

    // Forecasts.
    DateTime GetTimeOfArrivalAtStop(int stopIndex) const;
    DateTime GetTimeStopIsFull(const FactoryLocation& factory, int stopIndex) const;
    std::optional<DateTime> GetTimeAllStopsAreFull() const;

    /// Takes home, position and next stop from the local copy.
    void Merge(const AutoShipmentRoute& local, const AutoShipmentRoute& server);
    std::string ToString() const;
};

}  // namespace sy
