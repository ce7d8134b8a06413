#pragma once
// GlobalShipmentData: the shipment settings (data/shipments/GlobalShipmentData.json): the speeds of
// return trips and hurried journeys, the catalogue of shipment trains and the trains the shop sells.
#include <string>
#include <vector>

#include "core/singletons/singleton_scriptable_object.h"
#include "worldmap/tile_counter.h"

namespace sy {

class GlobalShipmentData : public SingletonScriptableObject<GlobalShipmentData> {
  public:
    static constexpr const char* kResourceName = "shipments/GlobalShipmentData";

    struct TrainInfo {
        std::string id;
        bool canHurryShipmentTrain = false;
        /// The bubble that follows the train's one-off journeys on the map; empty for none.
        std::string followTrainPrefab;
        bool CanHurry() const { return canHurryShipmentTrain; }
    };

    void Read(const engine::FieldReader& r) override;

    /// The settings asset, or defaults when it is missing (logged by the loader).
    static const GlobalShipmentData& Get();

    float returnJourneySpeed = 3.0f;
    float hurryTripSpeed = 5.0f;
    float hurryReturnJourneySpeed = 3.0f;
    /// The price of hurrying a journey by the time it has left (a CurrencyTimeMatrix's resource path).
    std::string hurryCostMatrix = "economy/hurry_price";
    std::vector<TrainInfo> shipmentTrains;
    /// The ids of the trains the shop sells.
    std::vector<std::string> trainPurchaseItems;

    std::vector<std::string> deliveryTrainIds() const;
    const TrainInfo* GetTrainWithID(const std::string& id) const;
    /// The shop's entry for that train: its id, or null when the shop does not sell it.
    const std::string* GetPurchasableTrainWithID(const std::string& id) const;
    static float GetSecondsForPath(const TileCounter& tiles) { return tiles.totalSeconds(); }
};

}  // namespace sy
