#pragma once
// The saved forms of the shipments: a train's place on the track, a route's stops, an automatic route, a
// one-off journey and a shipment train. They are written into the save's factory progress and shipment
// train records through the save's codec (each lists its JSON members once, in `Fields()`).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "playerdata/map_coord.h"
#include "playerdata/records/other_save_records.h"
#include "playerdata/records/tile_save_records.h"
#include "playerdata/save/save_codec.h"

namespace sy {

/// A train's place on the track: cell, entry and exit sides, fraction of the cell passed, UTC entry time.
struct TrackTilePosition {
    MapCoord coord;
    CompassDirection entryDirection = CompassDirection::NORTH;
    CompassDirection exitDirection = CompassDirection::NORTH;
    float percentOnTile = 0.0f;
    DateTime utc{TimeSpan{0}, DateTimeKind::Utc};

    TrackTilePosition() = default;
    TrackTilePosition(MapCoord c, CompassDirection entry, CompassDirection exit, float pc, DateTime time)
        : coord(c), entryDirection(entry), exitDirection(exit), percentOnTile(pc), utc(time) {}
    friend bool operator==(const TrackTilePosition&, const TrackTilePosition&) = default;
    static constexpr auto Fields() {
        using T = TrackTilePosition;
        return std::tuple{SavedField("coord", &T::coord),
                          SavedField("entr", "entryDirection", &T::entryDirection),
                          SavedField("exit", "exitDirection", &T::exitDirection),
                          SavedField("pc", "percentOnTile", &T::percentOnTile), SavedField("utc", &T::utc)};
    }
};

/// One stop of an automatic route: its cell, the cargo delivered there and the units per visit.
struct ShipmentStop {
    MapCoord coord;
    Cargo cargo;
    std::int32_t units = 1;
    friend bool operator==(const ShipmentStop&, const ShipmentStop&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("coord", &ShipmentStop::coord),
                          SavedField("cargo", &ShipmentStop::cargo),
                          SavedField("units", &ShipmentStop::units)};
    }
};

/// The saved members of an automatic route (the behaviour is AutoShipmentRoute's).
struct AutoShipmentRouteRecord {
    MapCoord homeLocation;
    std::vector<ShipmentStop> stops;
    std::optional<TrackTilePosition> positionData;
    std::int32_t nextStop = 0;
    float lastCalculatedTotalJourneySeconds = 0.0f;
    float secondsToNextStopFromCurrentCellPositionData = 0.0f;
    std::optional<std::vector<float>> secondsToEachStop;

    friend bool operator==(const AutoShipmentRouteRecord&, const AutoShipmentRouteRecord&) = default;
    static constexpr auto Fields() {
        using R = AutoShipmentRouteRecord;
        return std::tuple{
            SavedField("homeLocation", &R::homeLocation),
            SavedField("stops", &R::stops),
            SavedField("positionData", &R::positionData),
            SavedField("nextStop", &R::nextStop),
            SavedField("lastCalculatedTotalJourneySeconds", &R::lastCalculatedTotalJourneySeconds),
            SavedField("secondsToNextStopFromCurrentCellPositionData",
                       &R::secondsToNextStopFromCurrentCellPositionData),
            SavedField("secondsToEachStop", &R::secondsToEachStop)};
    }
};

/// What a one-off shipment carries and where to.
struct ShipmentDataRecord {
    MapCoord destination;
    std::optional<Cargo> cargo;
    bool oneWayShipment = false;
    friend bool operator==(const ShipmentDataRecord&, const ShipmentDataRecord&) = default;
    static constexpr auto Fields() {
        using S = ShipmentDataRecord;
        return std::tuple{SavedField("destination", &S::destination), SavedField("cargo", &S::cargo),
                          SavedField("oneWayShipment", &S::oneWayShipment)};
    }
};

/// The saved members of a one-off journey.
struct ShipmentInTransitRecord {
    ShipmentDataRecord shipmentData;
    MapCoord origin;
    MapCoord lastVisitedCoord;
    CompassDirection lastVisitedCoordEntryDirection = CompassDirection::NORTH;
    CompassDirection lastDirectionTravelledIn = CompassDirection::SOUTH;
    DateTime lastTileEntryTimeUTC{TimeSpan{0}, DateTimeKind::Utc};
    float timeRemainingMultiplier = 1.0f;
    bool deliveredCargo = false;
    /// Seconds at multiplier 1.
    float remainingJourneyTime = 0.0f;
    bool hasLeftOrigin = false;
    friend bool operator==(const ShipmentInTransitRecord&, const ShipmentInTransitRecord&) = default;
    static constexpr auto Fields() {
        using S = ShipmentInTransitRecord;
        return std::tuple{SavedField("shipmentData", &S::shipmentData),
                          SavedField("origin", &S::origin),
                          SavedField("lastVisitedCoord", &S::lastVisitedCoord),
                          SavedField("lastVisitedCoordEntryDirection", &S::lastVisitedCoordEntryDirection),
                          SavedField("lastDirectionTravelledIn", &S::lastDirectionTravelledIn),
                          SavedField("lastTileEntryTimeUTC", &S::lastTileEntryTimeUTC),
                          SavedField("timeRemainingMultiplier", &S::timeRemainingMultiplier),
                          SavedField("deliveredCargo", &S::deliveredCargo),
                          SavedField("remainingJourneyTime", &S::remainingJourneyTime),
                          SavedField("hasLeftOrigin", &S::hasLeftOrigin)};
    }
};

struct ShipmentTrainId {
    std::string id;
    friend bool operator==(const ShipmentTrainId&, const ShipmentTrainId&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("id", &ShipmentTrainId::id)}; }
};

}  // namespace sy
