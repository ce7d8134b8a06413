#pragma once
// ShipmentTransitHelper: the route driver. It moves the train of one automatic route through real (UTC)
// time: it keeps the loop's path over the location network and the cell path to the next stop, walks the
// train cell by cell by each cell's travel seconds, delivers at the stops, holds the train at home while
// every stop is full, and after an absence catches up whole loops, at most 101 a call. Everything it moves is
// stored in the route, so the next start continues where the train was. It is owned by the shipment
// controller, one per route; its one subscription (tile drags) ends with it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/shipment_pathing_helper.h"

namespace sy {

class MapTileLocation;
class TrackTilePiece;

class ShipmentTransitHelper {
  public:
    static engine::Event<AutoShipmentRoute&>& OnShipmentPathBroken();
    static engine::Event<AutoShipmentRoute&>& OnShipmentPathUpdated();
    static engine::Event<AutoShipmentRoute&, MapCoord>& OnMadeDeliveryStop();
    static engine::Event<ShipmentTransitHelper&>& OnRouteStopsAreFull();
    static engine::Event<AutoShipmentRoute&, MapCoord, MapCoord>& OnEnteredNewTile();
    static engine::Event<ShipmentTransitHelper&>& OnShipmentCargoVisibilityChanged();

    ShipmentTransitHelper(std::shared_ptr<AutoShipmentRoute> route, DateTime now);
    ShipmentTransitHelper(const ShipmentTransitHelper&) = delete;
    ShipmentTransitHelper& operator=(const ShipmentTransitHelper&) = delete;
    ~ShipmentTransitHelper() { Dispose(); }
    void Dispose() { dragSubscription_ = {}; }

    /// The per-frame step.
    void UpdateShipment(DateTime now);
    void SetTrainSpeedMultiplier(float multiplier, DateTime now);
    void SetTrainSpeedMultiplier(float multiplier);
    bool isCargoHidden() const { return cargoHidden_; }
    void SetCargoHidden(bool hidden);
    void PlaceTrainOnStep(int stepIndex);
    void RecalculatePath();
    void PutTrainOnHomeTile(DateTime utc) { route_->InitialisePosition(utc); }
    /// The build stamp: any value other than the registry's frame makes the next check rebuild.
    void ForceRebuild() { frameLastBuilt_ = FORCE_REBUILD; }

    AutoShipmentRoute& shipmentRoute() const { return *route_; }
    const std::shared_ptr<AutoShipmentRoute>& shipmentRoutePtr() const { return route_; }
    MapTileLocation* GetOriginLocation() const;
    MapCoord currentCoordinate() const { return route_->positionData->coord; }
    const TrackTilePosition& GetTilePosition() const { return *route_->positionData; }
    const WorldMapPathNetworkCache::NetworkPath& GetFullLoop() const { return fullLoopPath_; }
    const std::optional<std::vector<MapCoord>>& GetCachedPath() const { return cachedPath_; }
    int currentStepOnCachedPath() const { return currentStep_; }
    bool IsPathValid() const;
    bool HasPathToDestination() const { return cachedPath_.has_value(); }
    bool IsSpeedModified() const;
    std::vector<MapCoord> GetLockedTiles() const { return {currentCoordinate()}; }
    float GetTotalLoopTimeUnmultiplied() const;
    float GetLoopTime(const TileCounter& tiles) const;
    float GetTotalSecondCostForCell(MapCoord cell) const;
    TrackTilePiece* GetTileForCell(MapCoord cell) const;
    bool didStopBecauseDestinationsAreFull() const { return stoppedFull_; }
    float totalJourneyLoopTime() const { return totalJourneyLoopTime_; }
    std::string ToString() const;

    /// The whole loops one catch-up makes at most; a longer absence is spread over several frames.
    static constexpr int MAX_CATCH_UP_LOOPS = 101;

  private:
    static constexpr std::int64_t FORCE_REBUILD = -1;

    void CalculateFullLoop();
    void CalculateTimeBetweenStops();
    void CalculateImmediatePath();
    bool CheckAndUpdatePath();
    void StepJourney(DateTime now);
    void ReawakenJourney(DateTime now);
    /// Delivers at the stop the route heads for (not at home) and moves on.
    void MakeShipmentStop(DateTime timeOfStop, bool silent);
    void GotoNextStop();
    void HandleOnTilePieceFinishedDrag(TrackTilePiece& tile);
    void SetSidesFromPath(int index);

    std::shared_ptr<AutoShipmentRoute> route_;
    std::optional<std::vector<MapCoord>> cachedPath_;
    int currentStep_ = 0;
    float totalJourneyLoopTime_ = 0.0f;
    std::int64_t frameLastBuilt_ = FORCE_REBUILD;
    bool stoppedFull_ = false;
    DateTime lastCheckedTime_{};
    std::optional<ShipmentPathingHelper> pathToNextLocation_;
    WorldMapPathNetworkCache::NetworkPath fullLoopPath_;
    MapCoord lastVisitedCoord_{};
    bool cargoHidden_ = false;
    ShipmentPathingHelper::PathInfo allocFreePath_;
    engine::Subscription dragSubscription_;
};

}  // namespace sy
