/*
 * Turns configured records into one-way train trips. Read fills the records, Start subscribes to
 * two events, and both lead to the same pass, which asks a record for its two cities and hands the
 * trip to the start callback, or starts it on the train directly when none is set. The trains
 * themselves carry whether they are busy and where they last stopped, so a repeated pass skips
 * those already under way.
 */
#include "shipments/wandering_shipment_scheduler.h"

#include "core/containers/list_utils.h"
#include "core/time/zintu_time.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/save/active_save.h"
#include "round/cargo/cargo.h"
#include "shipments/shipment_locations.h"
#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(WanderingShipmentScheduler);

std::vector<const CityLocation*> WanderingShipmentData::AvailableLocations() const {
    std::vector<const CityLocation*> out;
    for (const CityLocation* c : locationsAllowed)
        if (c && c->IsConnectedToNetwork()) out.push_back(c);
    return out;
}

bool WanderingShipmentData::CanStartShipment(TutorialCompleteFlags completed) const {
    const auto need = static_cast<std::int32_t>(requiredFlags);
    // A trip needs two connected cities, one to leave and one to reach. The required bits must all
    // be present: with need 6, completed 7 gives 7 & 6 = 6 and passes, while completed 4 gives 4
    // and fails.
    return AvailableLocations().size() > 1 && (static_cast<std::int32_t>(completed) & need) == need;
}

const CityLocation* WanderingShipmentData::GetStartingLocation() const {
    return ListUtils::RandomItem(AvailableLocations());
}

const CityLocation* WanderingShipmentData::GetNextLocation(MapCoord cell) const {
    const std::vector<const CityLocation*> available = AvailableLocations();
    // The search covers the unconnected cities too, so a train standing in a city that lost its
    // connection is still matched; the pick itself comes from the connected ones.
    for (const CityLocation* c : locationsAllowed)
        if (c && c->coordinate == cell) return ListUtils::RandomItemNot(available, c);
    return ListUtils::RandomItem(available);
}

void WanderingShipmentScheduler::Read(const engine::FieldReader& r) {
    for (const engine::FieldReader& w : r.Array("wanderingShipments")) {
        WanderingShipmentData d;
        d.shipmentTrain.id = w.Get<std::string>("shipmentTrain");
        d.cargoType = cargo::Make(w.Get<std::string>("cargoType"));
        w.Read("speedMultiplier", d.speedMultiplier);
        // The negated test refuses NaN along with zero and negative speeds.
        if (!(d.speedMultiplier > 0.0f)) w.Fail("speedMultiplier", "must be above 0");
        d.requiredFlags = static_cast<TutorialCompleteFlags>(w.Get<std::int32_t>("requiredFlags", 0));
        for (const std::string& name : w.Get<std::vector<std::string>>("locationsAllowed", {})) {
            auto city = CityLocation::LoadCity(name);
            if (!city) w.Fail("locationsAllowed", "no city '" + name + "'");
            d.locationsAllowed.push_back(city.get());
            // The record holds a raw pointer, so the shared pointer is kept here to keep the city
            // alive; the raw one is taken above, before the move empties this one.
            keepCities_.push_back(std::move(city));
        }
        wanderingShipments.push_back(std::move(d));
    }
}

void WanderingShipmentScheduler::Start() {
    initialised_ = WorldMapLocations::OnInitialised().Subscribe([this] { CheckStartWanderingShipments(); });
    tutorials_ = TutorialProgressData::OnTutorialProgressDataChanged.Subscribe(
        [this](TutorialProgressData&, TutorialCompleteFlags) { CheckStartWanderingShipments(); });
}

void WanderingShipmentScheduler::CheckStartWanderingShipments() {
    PlayerDataStore* save = ActiveSave();
    // With no active save no flag counts as set, so only records that require none can start.
    const TutorialCompleteFlags flags = save ? save->GetTutorialProgress().flags() : TutorialCompleteFlags{};
    CheckStartWanderingShipments(wanderingShipments, *trains, flags, ZintuTime::UtcNow(), startTrip);
}

bool WanderingShipmentScheduler::CanStartShipmentFromLocation(const WanderingShipmentData& record,
                                                              MapCoord cell) {
    const CityLocation* city = ShipmentLocations::CityAt(cell);
    if (!city) return true;
    if (const auto* waiting = city->WaitingCargo())
        for (const WaitingPlayableCargo& w : *waiting)
            if (w.cargo && *w.cargo == record.cargoType) return false;
    return true;
}

void WanderingShipmentScheduler::CheckStartWanderingShipments(
    const std::vector<WanderingShipmentData>& records, ShipmentTrainRecords& trains,
    TutorialCompleteFlags flags, DateTime now, const StartTrip& start) {
    for (const WanderingShipmentData& record : records) {
        if (!record.CanStartShipment(flags)) continue;
        ShipmentTrain& train = trains.GetTrain(record.shipmentTrain.id);
        if (train.HasShipment()) continue;
        MapCoord from = train.GetLastStoppedCoordinate();
        // A train that has no last stop yet begins its first trip in a random connected city.
        if (from == MapCoord::Invalid()) {
            const CityLocation* first = record.GetStartingLocation();
            if (!first) continue;
            from = first->coordinate;
        }
        if (!CanStartShipmentFromLocation(record, from)) continue;
        const CityLocation* to = record.GetNextLocation(from);
        if (!to) continue;
        if (!train.HasPurchased()) train.UnlockTrain();
        auto data = std::make_shared<ShipmentData>(to->coordinate, record.cargoType);
        data->SetOneWayShipment(true);
        if (start) {
            start(train, from, data, now);
        } else {
            train.StartShipment(from, data, now);
            ShipmentLocations::RequestSave(SavePriority::PRIORITY_LOW);
        }
        // The speed is set on the journey, so this has to follow the start; the test covers a
        // start that left no journey.
        if (train.currentActiveJourney) train.currentActiveJourney->SetSpeed(record.speedMultiplier);
    }
}

}  // namespace sy
