#pragma once
// ShipmentController: the world map's one owner of what travels between locations in real time. Each frame
// it advances the saved shipment trains and then every route driver (one per automatic route of a connected
// factory); it builds the drivers when the location registry has its first connections and keeps them in
// step with the routes factories gain and lose; while the layout editor is open it keeps snapshots so that
// leaving it can report new port slots and keys, and an undo can put shipments back; and it raises the
// delivery events the rest of the game listens to.
//
// A driver whose route goes away while it is being advanced (its path broke during its own step) is
// retired, not destroyed, and freed after the frame's loop.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "shipments/factory_snapshot.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_train.h"
#include "shipments/shipment_transit_helper.h"

namespace sy {

class FactoryLocation;
class MapLocationFactory;
class MapTileLocation;

class ShipmentController : public SingletonBehaviour<ShipmentController> {
  public:
    using Driver = ShipmentTransitHelper;
    using DriverList = std::vector<Driver*>;

    static engine::Event<ShipmentInTransit&>& OnDeliveryOpened();
    static engine::Event<ShipmentInTransit&>& OnDeliveryArrived();
    static engine::Event<ShipmentInTransit&>& OnDeliveryCompleted();
    static engine::Event<>& OnInitialised();
    /// The factory, the new routes beyond its most connections ever, the other new routes.
    static engine::Event<MapLocationFactory&, const DriverList&, const DriverList&>& OnNewPortSlotsAdded();
    static engine::Event<MapLocationFactory&, const FactorySnapshot&>& OnNewFactoryKeyUnlocked();
    /// A new driver was made for a route added while the map runs (the train visualisation shows it).
    static engine::Event<Driver&>& OnRouteDriverAdded();
    /// A driver is about to go (its route was removed).
    static engine::Event<Driver&>& OnRouteDriverRemoved();

    ShipmentController() = default;
    ShipmentController(const ShipmentController& other) : SingletonBehaviour(other) {}
    ShipmentController& operator=(const ShipmentController&) = delete;
    ~ShipmentController() override;

    /// While this answers true nothing moves (the UI states that hold the map still); set from above.
    std::function<bool()> blockUpdate;

    const std::vector<std::unique_ptr<Driver>>& ActiveShipmentRoutes() const { return routes_; }
    ShipmentTrainRecords& Trains() { return trains_; }
    std::vector<ShipmentInTransit*> ActiveShipments() const;
    bool initialised() const { return initialised_; }
    bool IsEditorOpen() const { return shipmentsBeforeUndo_.has_value(); }

    // One-off shipments.
    bool CanStartShipment(const ShipmentData* data) const;
    void StartShipment(MapCoord origin, std::shared_ptr<ShipmentData> data);
    void StartShipmentWithTrain(MapCoord origin, std::shared_ptr<ShipmentData> data, ShipmentTrain& train,
                                DateTime startTime);
    int GetCurrentNumberOfOpenDeliveries() const { return static_cast<int>(ActiveShipments().size()); }
    ShipmentTrain* GetTrainForShipment(const ShipmentInTransit& shipment) const;
    void SaveDeliveries();

    // Route queries.
    Driver* GetRouteForShipment(const AutoShipmentRoute& route) const;
    Driver* GetRouteFromFactoryToCity(const MapLocationFactory& factory, const MapTileLocation& city) const;
    DriverList GetRoutesToLocation(MapCoord locationCell) const;

    // Undo support.
    void AddUndoSnapshot(ShipmentInTransit& shipment);
    void RemoveFromUndoList(const ShipmentInTransit& shipment);

    /// The frame step (also called by Update).
    void UpdateShipments();
    /// Builds the drivers from the registry's connected factories (once per registry initialisation).
    void HandleWorldMapLocationsOnInitialised();
    /// Longer loops first; loops within 0.005 s compare equal.
    static int CompareRouteDistance(const Driver& a, const Driver& b);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void InitialiseAutoRoutes();
    void AddDriver(std::shared_ptr<AutoShipmentRoute> route, bool announce);
    void HandleOnTrainRoutesAdded(FactoryLocation& factory, AutoShipmentRoute& route);
    void HandleOnTrainRouteRemoved(FactoryLocation& factory, AutoShipmentRoute& route);
    void HandleOnShipmentPathBroken(AutoShipmentRoute& route);
    void HandleOnFactoryShipmentRoutesUpdated(MapLocationFactory& factory);
    void HandleOnEnterEditLayoutMode();
    void HandleOnExitEditLayoutMode();
    void HandleOnMapPressedUndo();
    void HandleOnShipmentCompletedJourney(ShipmentInTransit& shipment);
    static void RecordKeys(const FactorySnapshot& snapshot);

    std::vector<std::unique_ptr<Driver>> routes_;
    std::vector<std::unique_ptr<Driver>> retired_;
    std::optional<std::vector<ShipmentInTransit::ShipmentDataSnapshot>> shipmentsBeforeUndo_;
    struct FactoryRecord {
        engine::Ref<MapLocationFactory> factory;
        FactorySnapshot snapshot;
    };
    const FactoryRecord* RecordOf(const MapLocationFactory& factory) const;
    std::vector<FactoryRecord> factorySnapshotWhenEnteringEditMode_;
    DriverList shipmentRoutesBeforeEditMode_;
    ShipmentTrainRecords trains_;
    bool initialised_ = false;
    bool updating_ = false;
    std::vector<engine::Subscription> subscriptions_;
    std::vector<engine::Subscription> factorySubscriptions_;
};

}  // namespace sy
