#pragma once
// Wandering shipments: shipment trains that make one-way trips between connected cities on their own, with
// a fixed cargo. Whenever the location registry is set up or the player's tutorial flags change, every
// record whose tutorial flags hold and whose train is idle starts one trip from where its train last
// stopped to another connected city.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "shipments/shipment_train.h"

namespace sy {

class CityLocation;

struct WanderingShipmentData {
    ShipmentTrainId shipmentTrain;
    Cargo cargoType;
    float speedMultiplier = 1.0f;
    std::vector<const CityLocation*> locationsAllowed;
    /// Every one of these tutorial flags must be set before trips start.
    TutorialCompleteFlags requiredFlags = TutorialCompleteFlags{};

    /// The allowed cities connected to the network now, in the order allowed.
    std::vector<const CityLocation*> AvailableLocations() const;
    bool CanStartShipment(TutorialCompleteFlags completed) const;
    const CityLocation* GetStartingLocation() const;
    /// A random available city other than the one on `cell` (any when no allowed city stands there).
    const CityLocation* GetNextLocation(MapCoord cell) const;
};

class WanderingShipmentScheduler : public SingletonBehaviour<WanderingShipmentScheduler> {
  public:
    static constexpr const char* kResourceName = "WanderingShipmentScheduler";
    /// Starts a trip: the shipment controller's start, which raises the delivery-opened event and saves.
    using StartTrip =
        std::function<void(ShipmentTrain&, MapCoord from, std::shared_ptr<ShipmentData>, DateTime)>;

    WanderingShipmentScheduler() = default;
    WanderingShipmentScheduler(const WanderingShipmentScheduler& other)
        : SingletonBehaviour(other),
          wanderingShipments(other.wanderingShipments),
          keepCities_(other.keepCities_) {}
    WanderingShipmentScheduler& operator=(const WanderingShipmentScheduler&) = delete;

    /// "wanderingShipments": [{"shipmentTrain", "cargoType", "speedMultiplier", "locationsAllowed": [city
    /// names], "requiredFlags": n}].
    void Read(const engine::FieldReader& r);

    /// One pass over the records with the trains of `trains`.
    static void CheckStartWanderingShipments(const std::vector<WanderingShipmentData>& records,
                                             ShipmentTrainRecords& trains, TutorialCompleteFlags flags,
                                             DateTime now, const StartTrip& start);
    static bool CanStartShipmentFromLocation(const WanderingShipmentData& record, MapCoord cell);
    void CheckStartWanderingShipments();

    std::vector<WanderingShipmentData> wanderingShipments;
    /// Where the trips' trains live and how a trip starts; by default this scheduler's own records.
    ShipmentTrainRecords* trains = &ownTrains_;
    StartTrip startTrip;
    /// Back to this scheduler's own records (when the records it was given go away).
    void UseOwnTrains() {
        trains = &ownTrains_;
        startTrip = {};
    }

  protected:
    void Start() override;

  private:
    ShipmentTrainRecords ownTrains_;
    std::vector<std::shared_ptr<CityLocation>> keepCities_;
    engine::Subscription initialised_, tutorials_;
};

}  // namespace sy
