#pragma once
// One-off shipments. ShipmentData says what is shipped and where to; ShipmentInTransit is the journey of
// a shipment train from a cell to that destination over the player's track, in real (UTC) time: where the
// train is, since when, how fast, and how much time is left. Each update recomputes the position from the
// stored entry time and the current time, so the journey also moves while the game is closed; the first
// update after an absence spends the whole elapsed time at once, cell by cell. On arrival the cargo becomes
// waiting cargo of the destination city.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "shipments/shipment_pathing_helper.h"
#include "shipments/shipment_save_records.h"

namespace sy {

class CityLocation;
class MapTileLocation;

class ShipmentData : public ShipmentDataRecord {
  public:
    ShipmentData() = default;
    ShipmentData(MapCoord to, std::optional<Cargo> carried) {
        destination = to;
        cargo = std::move(carried);
    }
    bool HasCargo() const { return cargo && cargo->IsValid(); }
    bool RequiresReturnToFactory() const { return !oneWayShipment; }
    void SetOneWayShipment(bool oneWay) { oneWayShipment = oneWay; }
    /// The city on the destination cell (cities first), else null.
    CityLocation* toCity() const;
    MapTileLocation* GetDestination() const;
    bool IsValidDelivery() const;
    bool IsDestinationFull() const;
    std::string ToString() const;
};

class ShipmentInTransit {
  public:
    struct ShipmentDataSnapshot {
        ShipmentInTransit* shipment = nullptr;
        MapCoord coord;
        CompassDirection coordEntry = CompassDirection::NORTH;
        DateTime timeEnteredUTC;
        void Apply() const;
    };

    static engine::Event<ShipmentInTransit&>& OnHurriedShipment();
    static engine::Event<ShipmentInTransit&>& OnCompletedJourney();
    static engine::Event<ShipmentInTransit&>& OnShipmentPathBroken();
    static engine::Event<ShipmentInTransit&>& OnShipmentPathUpdated();
    static engine::Event<ShipmentInTransit&, MapCoord, CompassDirection>& OnEnteredNewTile();

    ShipmentInTransit(MapCoord start, std::shared_ptr<ShipmentData> data, DateTime startTime);
    /// A journey read from the save (its path is searched on its first update).
    explicit ShipmentInTransit(const ShipmentInTransitRecord& saved);
    ShipmentInTransitRecord ToRecord() const;

    void CalculatePath();
    bool CheckAndUpdatePath();
    void UpdateShipment(DateTime now);
    void UpdateJourney(DateTime now);
    void HurryFinishShipment(float hurrySpeed, DateTime now);

    DateTime ArrivalTimeUtc() const;
    TimeSpan TimeRemaining(DateTime now) const { return ArrivalTimeUtc() - now; }
    bool HasBeenHurried() const { return timeRemainingMultiplier < 1.0f; }
    void SetSpeed(float speed) { timeRemainingMultiplier = 1.0f / speed; }
    bool IsCompleted() const { return deliveredCargo; }
    bool HasCargo() const { return shipmentData->HasCargo(); }
    bool HasPathToDestination() const { return cachedPath.has_value(); }
    MapTileLocation* GetOriginLocation() const;
    TrackTilePosition GetTilePosition() const;
    std::vector<MapCoord> GetRemainingPath() const;
    std::vector<MapCoord> GetLockedTiles() const { return {lastVisitedCoord}; }
    /// Repairs a loaded journey; false when it has no valid destination.
    bool Validate();
    ShipmentDataSnapshot GetSnapshot() {
        return {this, lastVisitedCoord, lastVisitedCoordEntryDirection, lastTileEntryTimeUTC};
    }
    void LoadFromSnapshot(const ShipmentDataSnapshot& s);
    /// Same object, or the same shipment data.
    bool Equals(const ShipmentInTransit& other) const {
        return this == &other || (shipmentData && shipmentData == other.shipmentData);
    }
    std::string ToString() const;

    std::shared_ptr<ShipmentData> shipmentData;
    MapCoord origin;
    MapCoord lastVisitedCoord;
    CompassDirection lastVisitedCoordEntryDirection = CompassDirection::NORTH;
    CompassDirection lastDirectionTravelledIn = CompassDirection::SOUTH;
    DateTime lastTileEntryTimeUTC;
    float timeRemainingMultiplier = 1.0f;
    bool deliveredCargo = false;
    /// Seconds at multiplier 1, from `lastTileEntryTimeUTC`.
    float remainingJourneyTime = 0.0f;
    bool hasLeftOrigin = false;
    std::optional<std::vector<MapCoord>> cachedPath;
    int currentStepOnCachedPath = 0;
    float percentOfCurrentTilePassed = 0.0f;

  private:
    static constexpr std::int64_t NOT_BUILT = -1;
    float CellTravelTime(MapCoord cell) const;

    std::optional<ShipmentPathingHelper> pathHelper_;
    ShipmentPathingHelper::PathInfo stackAllocPath_;
    std::int64_t frameLastBuilt_ = NOT_BUILT;
};

}  // namespace sy
