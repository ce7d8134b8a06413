/*
 * Fills the shipment settings from the asset's fields, rejecting speeds that are not positive and
 * trains without an id, and answers lookups by scanning the lists in order. Callers reach the
 * settings through Get, which falls back to the header's initial values while no asset is loaded.
 * The lookups hand out pointers into the vectors, so a result must not outlive a change to them.
 */
#include "shipments/global_shipment_data.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(GlobalShipmentData);

void GlobalShipmentData::Read(const engine::FieldReader& r) {
    for (auto [key, field] :
         {std::pair{"returnJourneySpeed", &returnJourneySpeed}, std::pair{"hurryTripSpeed", &hurryTripSpeed},
          std::pair{"hurryReturnJourneySpeed", &hurryReturnJourneySpeed}}) {
        r.Read(key, *field);
        // Written as a negated comparison so that a NaN is rejected along with zero and negatives.
        if (!(*field > 0.0f)) r.Fail(key, "must be above 0, got " + std::to_string(*field));
    }
    for (const engine::FieldReader& t : r.Array("shipmentTrains")) {
        TrainInfo info;
        info.id = t.Get<std::string>("id");
        if (info.id.empty()) t.Fail("id", "a shipment train needs an id");
        t.Read("canHurryShipmentTrain", info.canHurryShipmentTrain);
        t.Read("followTrainPrefab", info.followTrainPrefab);
        // Repeated ids are kept; GetTrainWithID then finds the first of them.
        shipmentTrains.push_back(info);
    }
    r.Read("trainPurchaseItems", trainPurchaseItems);
    r.Read("hurryCostMatrix", hurryCostMatrix);
}

const GlobalShipmentData& GlobalShipmentData::Get() {
    static const GlobalShipmentData defaults;
    const GlobalShipmentData* loaded = instance();
    return loaded ? *loaded : defaults;
}

std::vector<std::string> GlobalShipmentData::deliveryTrainIds() const {
    std::vector<std::string> ids;
    for (const TrainInfo& t : shipmentTrains)
        ids.push_back(t.id);
    return ids;
}

const GlobalShipmentData::TrainInfo* GlobalShipmentData::GetTrainWithID(const std::string& id) const {
    for (const TrainInfo& t : shipmentTrains)
        if (t.id == id) return &t;
    return nullptr;
}

// Looks at the shop's list alone: an id found here is not checked against shipmentTrains.
const std::string* GlobalShipmentData::GetPurchasableTrainWithID(const std::string& id) const {
    for (const std::string& item : trainPurchaseItems)
        if (item == id) return &item;
    return nullptr;
}

}  // namespace sy
