/*
 * Keeps the shipment trains as objects, moves them in and out of the save, and handles their
 * purchase. Load turns each saved entry into a ShipmentTrain with its journey and Store writes the
 * list back; in between, UpdateTrains advances the journeys. GetTrain makes a record for an
 * unknown id, so a record alone does not mean ownership: the purchase count does.
 */
#include "shipments/shipment_train.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "playerdata/save/player_data_store.h"
#include "shipments/global_shipment_data.h"
#include "shipments/shipment_locations.h"
#include "shipments/static_event.h"

namespace sy {

namespace {
/// A train's saved members.
struct ShipmentTrainRecord {
    ShipmentTrainId id;
    PerDeviceInt numPurchased;
    std::optional<ShipmentInTransitRecord> currentActiveJourney;
    MapCoord lastStoppedCoord = MapCoord::Invalid();
    static constexpr auto Fields() {
        using T = ShipmentTrainRecord;
        return std::tuple{SavedField("id", &T::id), SavedField("numPurchased", &T::numPurchased),
                          SavedField("currentActiveJourney", &T::currentActiveJourney),
                          SavedField("lastStoppedCoord", &T::lastStoppedCoord)};
    }
};
}  // namespace

SY_SHIPMENTS_STATIC_EVENT(ShipmentTrain, OnPurchasedNewTrain, ShipmentTrain&)

void ShipmentTrain::StartShipment(MapCoord origin, std::shared_ptr<ShipmentData> data, DateTime startTime) {
    currentActiveJourney = std::make_shared<ShipmentInTransit>(origin, std::move(data), startTime);
}

// A journey that completes inside UpdateShipment stays until the next call drops it; HasShipment
// already answers false for it in the meantime.
void ShipmentTrain::Update(DateTime now) {
    if (!currentActiveJourney) return;
    if (currentActiveJourney->IsCompleted())
        currentActiveJourney.reset();
    else
        currentActiveJourney->UpdateShipment(now);
}

bool ShipmentTrain::UnlockTrain() {
    if (HasPurchased()) return false;
    numPurchased.SetValue(numPurchased.Value() + 1);
    // Raised after the count has gone from 0 to 1, so listeners already see the train as
    // purchased.
    shipments::RaiseIfHeard(OnPurchasedNewTrain(), *this);
    return true;
}

bool ShipmentTrain::CanAppearInFactory() const {
    return GlobalShipmentData::Get().GetPurchasableTrainWithID(id.id) != nullptr;
}

void ShipmentTrain::ValidateData() {
    // A completed journey is not checked here; Update drops it.
    if (currentActiveJourney && !currentActiveJourney->IsCompleted() && !currentActiveJourney->Validate())
        currentActiveJourney.reset();
}

std::string ShipmentTrain::ToString() const {
    return fmt::format("[id[{0}] task:{1}]", id.id,
                       currentActiveJourney ? currentActiveJourney->ToString() : "null");
}

ShipmentTrain* ShipmentTrainRecords::GetFirstTrainWaiting() const {
    std::string list;
    for (std::size_t i = 0; i < trains.size(); ++i)
        list += (i ? ", " : "") + trains[i]->ToString();
    engine::Log::Info("All trains are active [{0}]", "[" + list + "]");
    return nullptr;
}

// The reference is to an object held by shared pointer, so it survives growth of the list, but not
// the removal of the record: one made here is unbought and goes with the next VerifyTrains or
// Merge. With duplicate ids the first record is returned.
ShipmentTrain& ShipmentTrainRecords::GetTrain(const std::string& id) {
    for (const auto& t : trains)
        if (t->id.id == id) return *t;
    trains.push_back(std::make_shared<ShipmentTrain>(ShipmentTrainId{id}));
    return *trains.back();
}

void ShipmentTrainRecords::UpdateTrains(DateTime now) {
    for (std::size_t i = 0; i < trains.size(); ++i)
        trains[i]->Update(now);
}

void ShipmentTrainRecords::Load(const ShipmentTrainData& saved) {
    trains.clear();
    for (std::size_t i = 0; i < saved.trains.size(); ++i) {
        // A fresh record for each entry, so nothing read from one train carries over to the next.
        ShipmentTrainRecord r;
        try {
            SaveCodec<ShipmentTrainRecord>::Read(saved.trains[i].json, r);
        } catch (const SaveReadError& e) {
            engine::Log::Error("shipmentTrains.trains[{0}] unreadable ({1}); left out", i, e.what());
            continue;
        }
        auto train = std::make_shared<ShipmentTrain>(r.id, r.numPurchased);
        train->lastStoppedCoord = r.lastStoppedCoord;
        if (r.currentActiveJourney)
            train->currentActiveJourney = std::make_shared<ShipmentInTransit>(*r.currentActiveJourney);
        // Must follow the rebuilding of the journey. A journey that fails is dropped alone; the
        // train keeps its purchase count and last stop.
        train->ValidateData();
        trains.push_back(std::move(train));
    }
}

void ShipmentTrainRecords::Store(ShipmentTrainData& saved) const {
    saved.trains.clear();
    for (const auto& t : trains) {
        // The values are matched to the record's members by position, so their order must follow
        // the declaration.
        ShipmentTrainRecord r{t->id, t->numPurchased, std::nullopt, t->lastStoppedCoord};
        if (t->currentActiveJourney) r.currentActiveJourney = t->currentActiveJourney->ToRecord();
        saved.trains.push_back({SaveCodec<ShipmentTrainRecord>::Write(r)});
    }
}

bool ShipmentTrainShop::BuyTrain(ShipmentTrainRecords& records, const std::string& id,
                                 const std::function<bool()>& charge) {
    // The record is made even if the purchase then fails; it stays in the list as unbought.
    ShipmentTrain& train = records.GetTrain(id);
    if (train.HasPurchased()) {
        engine::Log::Error("Purchased an already purchased train");
        return false;
    }
    // An empty `charge` counts as accepted. Charging comes before unlocking, so a refusal leaves
    // the train unbought.
    if (charge && !charge()) return false;
    train.UnlockTrain();
    // Without an initialised progression nothing is written, yet the purchase stands in memory and
    // true is returned.
    if (PlayerProgression::IsInitialised())
        if (PlayerProgression* progression = PlayerProgression::instance()) progression->SaveImmediately();
    return true;
}

}  // namespace sy
