#pragma once
// WorldMapShipmentVisualization: the world map's keeper of map trains. It makes one map train for every
// route driver of the shipment controller when the controller has built them, one more for each route
// added later, removes a route's train when the route goes, and sizes each train by the focus of its
// factory's lines: larger while its line is shown, small while another location is focused. One-off
// shipments get a map train while they run, ordered by the time they have left, the longest first; each
// frame every one-off train yields (moves on along its path) to the trains before it in that order.
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

#include "shipments/maptrains/world_map_shipment_train.h"

namespace engine {
class FieldReader;
}

namespace sy {

class AutoShipmentRoute;
class ShipmentInTransit;
class ShipmentTrain;
class ShipmentTransitHelper;
class WorldMapAutoShipmentTrain;
class WorldMapShipmentTrain;

class WorldMapShipmentVisualization : public SingletonBehaviour<WorldMapShipmentVisualization> {
  public:
    /// The bubbles stand over the locations' labels and under the map's screens and the edit mode.
    static constexpr int BUBBLE_SORTING_ORDER = 11;
    float focusedTrainSize = 1.2f;
    float unfocusedTrainSize = 0.2f;
    float defaultTrainSize = 1.0f;

    WorldMapShipmentVisualization() = default;
    WorldMapShipmentVisualization(const WorldMapShipmentVisualization& other)
        : SingletonBehaviour(other), hideDuringStates(other.hideDuringStates) {}

    /// Authored: "hideDuringStates": [{"state": NAME, "hideTrainModel", "hideHurryButton",
    /// "hideShipmentTime"}]: the states that hide parts of each one-off shipment's map train.
    void Read(const engine::FieldReader& r);
    std::vector<WorldMapShipmentTrain::HideTrainOnStateData> hideDuringStates;
    WorldMapShipmentVisualization& operator=(const WorldMapShipmentVisualization&) = delete;

    void CreateShipmentTrains();
    WorldMapAutoShipmentTrain* AddAutoShipmentTrain(ShipmentTransitHelper& driver);
    void RemoveAutoShipmentTrain(const AutoShipmentRoute& route);
    WorldMapAutoShipmentTrain* GetTrain(const ShipmentTransitHelper& driver) const;
    void FocusAutoShipmentTrain(const AutoShipmentRoute& route);
    void UnfocusAutoShipmentTrain(const AutoShipmentRoute& route);
    void NoFocusAutoShipmentTrain(const AutoShipmentRoute& route);
    std::vector<WorldMapAutoShipmentTrain*> activeAutoTrains() const;

    // One-off shipments.
    WorldMapShipmentTrain* AddShipmentTrain(ShipmentTrain& train);
    /// A map train already stands for that record's journey.
    bool IsShown(const ShipmentTrain& train) const;
    void HandleOnDeliveryOpened(ShipmentInTransit& shipment);
    void HandleOnDeliveryCompleted(ShipmentInTransit& shipment);
    void SortTrainOrder();
    /// Negative when a is shown before b: more time left first; invalid trains last.
    static int GetShortestJourney(const WorldMapShipmentTrain* a, const WorldMapShipmentTrain* b);
    bool AreAnyShipmentTrainsBroken() const;
    std::vector<WorldMapShipmentTrain*> GetActiveTrains() const;
    /// The overlay canvas the one-off trains' bubbles stand on (made on first use).
    engine::Transform* bubbleCanvas();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::vector<engine::Ref<WorldMapAutoShipmentTrain>> autoTrains_;
    std::vector<engine::Ref<WorldMapShipmentTrain>> trains_;
    std::vector<engine::Subscription> subscriptions_;
    engine::Ref<engine::GameObject> bubbleCanvas_;
};

}  // namespace sy
