#include "shipments/maptrains/world_map_shipment_visualization.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/factory_connections_highlighter.h"
#include "shipments/map_location_factory.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapShipmentVisualization);

void WorldMapShipmentVisualization::Awake() {
    SingletonBehaviour::Awake();
    subscriptions_.push_back(
        ShipmentController::OnInitialised().Subscribe([this] { CreateShipmentTrains(); }));
    subscriptions_.push_back(ShipmentController::OnRouteDriverAdded().Subscribe(
        [this](ShipmentTransitHelper& d) { AddAutoShipmentTrain(d); }));
    subscriptions_.push_back(ShipmentController::OnRouteDriverRemoved().Subscribe(
        [this](ShipmentTransitHelper& d) { RemoveAutoShipmentTrain(d.shipmentRoute()); }));
    subscriptions_.push_back(FactoryConnectionsHighlighter::OnRouteTrainFocus().Subscribe(
        [this](AutoShipmentRoute& r, FactoryConnectionsHighlighter::TrainFocus how) {
            using F = FactoryConnectionsHighlighter::TrainFocus;
            if (how == F::FOCUSED)
                FocusAutoShipmentTrain(r);
            else if (how == F::UNFOCUSED)
                UnfocusAutoShipmentTrain(r);
            else
                NoFocusAutoShipmentTrain(r);
        }));
}

void WorldMapShipmentVisualization::Start() {
    // A controller that built its drivers before this object woke has announced them already.
    if (const ShipmentController* c = ShipmentController::instance();
        c && c->initialised() && autoTrains_.empty())
        CreateShipmentTrains();
}

void WorldMapShipmentVisualization::OnDestroy() {
    subscriptions_.clear();
    SingletonBehaviour::OnDestroy();
}

void WorldMapShipmentVisualization::CreateShipmentTrains() {
    const ShipmentController* c = ShipmentController::instance();
    if (!c) return;
    for (const auto& d : c->ActiveShipmentRoutes())
        if (!GetTrain(*d)) AddAutoShipmentTrain(*d);
}

WorldMapAutoShipmentTrain* WorldMapShipmentVisualization::AddAutoShipmentTrain(
    ShipmentTransitHelper& driver) {
    engine::GameObject& go = engine::GameObject::Create("RouteTrain", &transform());
    auto& train = go.AddComponent<WorldMapAutoShipmentTrain>();
    train.scale = defaultTrainSize;
    autoTrains_.emplace_back(train);
    train.SetShipmentTrain(driver);
    return &train;
}

void WorldMapShipmentVisualization::RemoveAutoShipmentTrain(const AutoShipmentRoute& route) {
    for (auto it = autoTrains_.begin(); it != autoTrains_.end(); ++it) {
        WorldMapAutoShipmentTrain* t = it->Get();
        if (!t || t->route().get() != &route) continue;
        t->Cleanup();
        engine::Destroy(&t->gameObject());
        autoTrains_.erase(it);
        return;
    }
}

WorldMapAutoShipmentTrain* WorldMapShipmentVisualization::GetTrain(
    const ShipmentTransitHelper& driver) const {
    for (const auto& r : autoTrains_)
        if (WorldMapAutoShipmentTrain* t = r.Get(); t && t->route() == driver.shipmentRoutePtr()) return t;
    return nullptr;
}

std::vector<WorldMapAutoShipmentTrain*> WorldMapShipmentVisualization::activeAutoTrains() const {
    std::vector<WorldMapAutoShipmentTrain*> out;
    for (const auto& r : autoTrains_)
        if (WorldMapAutoShipmentTrain* t = r.Get()) out.push_back(t);
    return out;
}

void WorldMapShipmentVisualization::FocusAutoShipmentTrain(const AutoShipmentRoute& route) {
    for (WorldMapAutoShipmentTrain* t : activeAutoTrains())
        if (t->route().get() == &route) {
            t->scale = focusedTrainSize;
            t->OnFocused();
        }
}

void WorldMapShipmentVisualization::UnfocusAutoShipmentTrain(const AutoShipmentRoute& route) {
    for (WorldMapAutoShipmentTrain* t : activeAutoTrains())
        if (t->route().get() == &route) {
            t->scale = unfocusedTrainSize;
            t->OnUnfocused();
        }
}

void WorldMapShipmentVisualization::NoFocusAutoShipmentTrain(const AutoShipmentRoute& route) {
    for (WorldMapAutoShipmentTrain* t : activeAutoTrains())
        if (t->route().get() == &route) {
            t->scale = defaultTrainSize;
            t->OnNoFocus();
        }
}

}  // namespace sy
