#pragma once
// WorldMapShipmentVisualization: the world map's keeper of route trains. It makes one map train for every
// route driver of the shipment controller when the controller has built them, one more for each route
// added later, removes a route's train when the route goes, and sizes each train by the focus of its
// factory's lines: larger while its line is shown, small while another location is focused.
#include <vector>

#include "core/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"

namespace sy {

class AutoShipmentRoute;
class ShipmentTransitHelper;
class WorldMapAutoShipmentTrain;

class WorldMapShipmentVisualization : public SingletonBehaviour<WorldMapShipmentVisualization> {
  public:
    float focusedTrainSize = 1.2f;
    float unfocusedTrainSize = 0.2f;
    float defaultTrainSize = 1.0f;

    WorldMapShipmentVisualization() = default;
    WorldMapShipmentVisualization(const WorldMapShipmentVisualization& other) : SingletonBehaviour(other) {}
    WorldMapShipmentVisualization& operator=(const WorldMapShipmentVisualization&) = delete;

    void CreateShipmentTrains();
    WorldMapAutoShipmentTrain* AddAutoShipmentTrain(ShipmentTransitHelper& driver);
    void RemoveAutoShipmentTrain(const AutoShipmentRoute& route);
    WorldMapAutoShipmentTrain* GetTrain(const ShipmentTransitHelper& driver) const;
    void FocusAutoShipmentTrain(const AutoShipmentRoute& route);
    void UnfocusAutoShipmentTrain(const AutoShipmentRoute& route);
    void NoFocusAutoShipmentTrain(const AutoShipmentRoute& route);
    std::vector<WorldMapAutoShipmentTrain*> activeAutoTrains() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::vector<engine::Ref<WorldMapAutoShipmentTrain>> autoTrains_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace sy
