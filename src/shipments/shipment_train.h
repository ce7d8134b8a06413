#pragma once
// Shipment trains: the saved record of each train (which one, whether bought, the journey it is on, where it
// last stopped) and the list of them in the save. The player-owned fleet is retired: the owned, waiting and
// active trains are always none, and the records never bought are dropped whenever the world map's
// locations are set up and whenever two saves are merged (a bought train is kept); records are still made
// on demand by id (the shop, the wandering shipments) and every record is advanced each frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/device/per_device_int.h"
#include "engine/event/event.h"
#include "shipments/shipment_in_transit.h"

namespace sy {

struct ShipmentTrainData;

class ShipmentTrain {
  public:
    static engine::Event<ShipmentTrain&>& OnPurchasedNewTrain();

    explicit ShipmentTrain(ShipmentTrainId trainId) : id(std::move(trainId)) {}
    ShipmentTrain(ShipmentTrainId trainId, const PerDeviceInt& purchased)
        : id(std::move(trainId)), numPurchased(purchased) {}

    ShipmentInTransit* Shipment() const { return currentActiveJourney.get(); }
    /// A new journey from `origin` with that data, entered at `startTime`; a running one is replaced.
    void StartShipment(MapCoord origin, std::shared_ptr<ShipmentData> data, DateTime startTime);
    /// Advances the journey; a delivered journey is dropped.
    void Update(DateTime now);
    bool HasShipment() const { return currentActiveJourney && !currentActiveJourney->IsCompleted(); }
    bool HasPurchased() const { return numPurchased.Value() > 0; }
    /// Buys the train once: true and OnPurchasedNewTrain the first time, false afterwards.
    bool UnlockTrain();
    bool CanAppearInFactory() const;
    void SetLastStoppedLocation(MapCoord cell) { lastStoppedCoord = cell; }
    MapCoord GetLastStoppedCoordinate() const { return lastStoppedCoord; }
    void GoFast(float speed) {
        if (currentActiveJourney) currentActiveJourney->timeRemainingMultiplier = 1.0f / speed;
    }
    /// Drops a journey that is not delivered and fails its checks.
    void ValidateData();
    std::string ToString() const;

    ShipmentTrainId id;
    PerDeviceInt numPurchased;
    std::shared_ptr<ShipmentInTransit> currentActiveJourney;
    MapCoord lastStoppedCoord = MapCoord::Invalid();
};

/// The save's list of shipment trains, as objects.
class ShipmentTrainRecords {
  public:
    std::vector<ShipmentTrain*> ActiveTrains() const { return {}; }
    /// The records whose journey is under way (a wandering trip, bought or not): the map draws a train for
    /// each, also for a trip the save brought back after a reload.
    std::vector<ShipmentTrain*> TrainsOnTheirWay() const {
        std::vector<ShipmentTrain*> out;
        for (const std::shared_ptr<ShipmentTrain>& t : trains)
            if (t && t->HasShipment()) out.push_back(t.get());
        return out;
    }
    std::vector<ShipmentTrain*> OwnedTrains() const { return {}; }
    std::vector<ShipmentTrain*> WaitingTrains() const { return {}; }
    int GetNumOwnedTrains() const { return 0; }
    int NumTrainsWaitingAtLocation(MapCoord) const { return 0; }
    /// Always none: no train waits (logged).
    ShipmentTrain* GetFirstTrainWaiting() const;
    /// The record with that id, made and appended when missing.
    ShipmentTrain& GetTrain(const std::string& id);
    bool UnlockTrain(const std::string& id) { return GetTrain(id).UnlockTrain(); }
    void UpdateTrains(DateTime now);
    /// The map's locations were set up, or two saves were merged: the records never bought go, the trains the
    /// player bought stay with their journeys.
    void VerifyTrains() { DropUnbought(); }
    void Merge() { DropUnbought(); }

    /// The records of the save's list; an entry that cannot be read is logged and left out.
    void Load(const ShipmentTrainData& saved);
    void Store(ShipmentTrainData& saved) const;

    std::vector<std::shared_ptr<ShipmentTrain>> trains;

  private:
    void DropUnbought() {
        std::erase_if(trains,
                      [](const std::shared_ptr<ShipmentTrain>& t) { return !t || !t->HasPurchased(); });
    }
};

/// Buying a shipment train in the shop: ownership is tested before anything is charged.
struct ShipmentTrainShop {
    /// False (logged, `charge` never called) for a train already bought; false when `charge` refuses;
    /// otherwise unlocks the train, writes the save at once and returns true.
    static bool BuyTrain(ShipmentTrainRecords& records, const std::string& id,
                         const std::function<bool()>& charge);
};

}  // namespace sy
