/*
 * Turns events of the shipment controller and the connections highlighter into map train objects
 * under this transform. Awake subscribes, and the callbacks add, remove, resize or reorder entries
 * in two lists, autoTrains_ for route drivers and trains_ for one-off journeys. Both lists hold
 * Refs that can come back null, so a train is looked up with Get() and tested before it is used.
 * CreateShipmentTrains fills both lists from the controller's present state and skips what is
 * already shown, so it may run more than once. The order of trains_ carries meaning:
 * SortTrainOrder sets it and Update places the trains by it.
 */
#include "shipments/maptrains/world_map_shipment_visualization.h"

#include "engine/assets/field_reader.h"

#include <algorithm>

#include "core/time/zintu_time.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/events/base_raycaster.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/factory_connections_highlighter.h"
#include "shipments/map_location_factory.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_train.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapShipmentVisualization);

// Entries are appended, so reading a second time would add to the list rather than replace it.
// AddShipmentTrain copies the list into each new train, so trains made earlier do not see later
// entries.
void WorldMapShipmentVisualization::Read(const engine::FieldReader& r) {
    for (const engine::FieldReader& e : r.Array("hideDuringStates")) {
        WorldMapShipmentTrain::HideTrainOnStateData d;
        d.stateRef.name = e.Get<std::string>("state");
        e.Read("hideTrainModel", d.hideTrainModel);
        e.Read("hideHurryButton", d.hideHurryButton);
        e.Read("hideShipmentTime", d.hideShipmentTime);
        hideDuringStates.push_back(std::move(d));
    }
}

void WorldMapShipmentVisualization::Awake() {
    SingletonBehaviour::Awake();
    subscriptions_.push_back(
        ShipmentController::OnInitialised().Subscribe([this] { CreateShipmentTrains(); }));
    subscriptions_.push_back(ShipmentController::OnRouteDriverAdded().Subscribe(
        [this](ShipmentTransitHelper& d) { AddAutoShipmentTrain(d); }));
    // The route is passed on instead of the driver, because a map train is found by the route it
    // shows.
    subscriptions_.push_back(ShipmentController::OnRouteDriverRemoved().Subscribe(
        [this](ShipmentTransitHelper& d) { RemoveAutoShipmentTrain(d.shipmentRoute()); }));
    subscriptions_.push_back(ShipmentController::OnDeliveryOpened().Subscribe(
        [this](ShipmentInTransit& s) { HandleOnDeliveryOpened(s); }));
    subscriptions_.push_back(ShipmentController::OnDeliveryCompleted().Subscribe(
        [this](ShipmentInTransit& s) { HandleOnDeliveryCompleted(s); }));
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

// An empty autoTrains_ is taken as the sign that the controller's announcement has not been
// handled here. If it was handled but there were no routes, the extra call adds nothing twice.
void WorldMapShipmentVisualization::Start() {
    // A controller that built its drivers before this object woke has announced them already.
    if (const ShipmentController* c = ShipmentController::instance();
        c && c->initialised() && autoTrains_.empty())
        CreateShipmentTrains();
}

void WorldMapShipmentVisualization::OnDestroy() {
    // The callbacks capture this, so they are dropped before the base class takes the object down.
    subscriptions_.clear();
    SingletonBehaviour::OnDestroy();
}

void WorldMapShipmentVisualization::CreateShipmentTrains() {
    ShipmentController* c = ShipmentController::instance();
    if (!c) return;
    // A trip under way when the map was left (after every round) is drawn again where it has got to.
    for (ShipmentTrain* t : c->Trains().TrainsOnTheirWay())
        if (!IsShown(*t)) AddShipmentTrain(*t);
    // AddShipmentTrain only appends, so one sort after the loop puts all the new trains in their
    // places.
    SortTrainOrder();
    for (const auto& d : c->ActiveShipmentRoutes())
        if (!GetTrain(*d)) AddAutoShipmentTrain(*d);
}

// Does not look for an existing train of the same route, which is why CreateShipmentTrains asks
// GetTrain first.
WorldMapAutoShipmentTrain* WorldMapShipmentVisualization::AddAutoShipmentTrain(
    ShipmentTransitHelper& driver) {
    engine::GameObject& go = engine::GameObject::Create("RouteTrain", &transform());
    auto& train = go.AddComponent<WorldMapAutoShipmentTrain>();
    train.scale = defaultTrainSize;
    autoTrains_.emplace_back(train);
    train.SetShipmentTrain(driver);
    return &train;
}

// A route is matched by its address, not its contents, so the caller must pass the very object the
// train holds.
void WorldMapShipmentVisualization::RemoveAutoShipmentTrain(const AutoShipmentRoute& route) {
    for (auto it = autoTrains_.begin(); it != autoTrains_.end(); ++it) {
        WorldMapAutoShipmentTrain* t = it->Get();
        if (!t || t->route().get() != &route) continue;
        t->Cleanup();
        engine::Destroy(&t->gameObject());
        // Erasing invalidates the iterator, so the method returns at once and removes at most one
        // train per call.
        autoTrains_.erase(it);
        return;
    }
}

// The route pointers are compared, so a train is found by its route even when it was made from
// another driver object.
WorldMapAutoShipmentTrain* WorldMapShipmentVisualization::GetTrain(
    const ShipmentTransitHelper& driver) const {
    for (const auto& r : autoTrains_)
        if (WorldMapAutoShipmentTrain* t = r.Get(); t && t->route() == driver.shipmentRoutePtr()) return t;
    return nullptr;
}

// Here active means that the Ref still resolves; the object's own active flag is not asked. The
// raw pointers are for use at once, as a train may be destroyed later.
std::vector<WorldMapAutoShipmentTrain*> WorldMapShipmentVisualization::activeAutoTrains() const {
    std::vector<WorldMapAutoShipmentTrain*> out;
    for (const auto& r : autoTrains_)
        if (WorldMapAutoShipmentTrain* t = r.Get()) out.push_back(t);
    return out;
}

// The three focus methods work alike: the new scale is set first, so it is already in place when
// the train is told of the change. Trains of other routes are left alone and keep their size until
// an event names their own route.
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

// The journey is compared, not the train record, so a record that has gone on to a new journey
// counts as not yet shown.
bool WorldMapShipmentVisualization::IsShown(const ShipmentTrain& train) const {
    for (const auto& r : trains_)
        if (const WorldMapShipmentTrain* t = r.Get(); t && t->GetShipmentData() == train.currentActiveJourney)
            return true;
    return false;
}

// The hiding rules are copied in before SetShipmentTrain, so the train has them when it takes up
// its journey. The new train goes to the end of trains_, and the caller must run SortTrainOrder
// afterwards.
WorldMapShipmentTrain* WorldMapShipmentVisualization::AddShipmentTrain(ShipmentTrain& train) {
    engine::GameObject& go = engine::GameObject::Create("ShipmentTrain", &transform());
    auto& shown = go.AddComponent<WorldMapShipmentTrain>();
    shown.hideDuringStates = hideDuringStates;
    trains_.emplace_back(shown);
    shown.SetShipmentTrain(train);
    return &shown;
}

void WorldMapShipmentVisualization::HandleOnDeliveryOpened(ShipmentInTransit& shipment) {
    const ShipmentController* c = ShipmentController::instance();
    if (ShipmentTrain* t = c ? c->GetTrainForShipment(shipment) : nullptr)
        AddShipmentTrain(*t);
    else
        engine::Log::Error(this, "NO ShipmentTrain found for shipment in HandleOnDeliveryOpened({0})",
                           shipment.ToString());
    SortTrainOrder();
}

// Removal leaves the other trains in their relative order, so no sort follows. Their numbers are
// not closed up either: after the middle one of 0, 1, 2 goes, 0 and 2 remain until the next
// SortTrainOrder.
void WorldMapShipmentVisualization::HandleOnDeliveryCompleted(ShipmentInTransit& shipment) {
    for (auto it = trains_.begin(); it != trains_.end(); ++it) {
        WorldMapShipmentTrain* t = it->Get();
        if (!t || !t->GetShipmentData() || !t->GetShipmentData()->Equals(shipment)) continue;
        engine::Destroy(&t->gameObject());
        trains_.erase(it);
        return;
    }
}

int WorldMapShipmentVisualization::GetShortestJourney(const WorldMapShipmentTrain* a,
                                                      const WorldMapShipmentTrain* b) {
    const bool aBad = !a || !a->GetShipmentData(), bBad = !b || !b->GetShipmentData();
    // Two invalid trains tie, and a single one loses to a valid train, so the result stays
    // consistent whichever way round the pair is given.
    if (aBad || bBad) {
        engine::Log::Error("Some Map Trains are INVALID {0} or {1}",
                           aBad ? std::string("null") : a->GetShipmentData()->ToString(),
                           bBad ? std::string("null") : b->GetShipmentData()->ToString());
        return aBad == bBad ? 0 : (aBad ? 1 : -1);
    }
    // The clock is read once, so both journeys are measured at the same instant.
    const DateTime now = ZintuTime::UtcNow();
    const auto left = [now](const WorldMapShipmentTrain* t) {
        return t->GetShipmentData()->TimeRemaining(now);
    };
    const TimeSpan la = left(a), lb = left(b);
    // With 90 seconds left for a and 30 for b, lb is less than la and the result is -1, which puts
    // a first.
    return lb > la ? 1 : (lb < la ? -1 : 0);
}

void WorldMapShipmentVisualization::SortTrainOrder() {
    // Dead Refs go first, so the comparison meets no null trains. A train without shipment data
    // can still reach it and is sorted to the end.
    std::erase_if(trains_, [](const auto& r) { return !r.Get(); });
    // Only a negative result counts as before, so a tie is false both ways, as the sort requires.
    // Being stable, it leaves trains with equal times in the order they had.
    std::stable_sort(trains_.begin(), trains_.end(),
                     [](const auto& a, const auto& b) { return GetShortestJourney(a.Get(), b.Get()) < 0; });
    // Number 0 goes to the first train in the list, the one with the most time left, which is also
    // the first that Update places.
    for (std::size_t i = 0; i < trains_.size(); ++i)
        if (WorldMapShipmentTrain* t = trains_[i].Get()) t->SetOrdering(static_cast<int>(i));
}

// The canvas is held by a Ref, so if it has been destroyed the next call makes a new one.
engine::Transform* WorldMapShipmentVisualization::bubbleCanvas() {
    if (engine::GameObject* canvas = bubbleCanvas_.Get()) return &canvas->transform();
    engine::GameObject& canvas = engine::GameObject::Create("ShipmentTrainBubbles", &transform());
    canvas.layer = engine::ui::UI_LAYER;
    canvas.AddComponent<engine::ui::Canvas>().sortingOrder = BUBBLE_SORTING_ORDER;
    canvas.AddComponent<engine::ui::CanvasScaler>();
    canvas.AddComponent<engine::ui::GraphicRaycaster>();
    bubbleCanvas_ = canvas;
    return &canvas.transform();
}

void WorldMapShipmentVisualization::Update() {
    // The trains placed so far this frame, in order: each yields to those before it.
    std::vector<WorldMapShipmentTrain*> placed;
    placed.reserve(trains_.size());
    const float dt = engine::Time::deltaTime();
    for (const auto& r : trains_) {
        WorldMapShipmentTrain* t = r.Get();
        if (!t) continue;
        // The first train gets an empty list and yields to none, and the third gets the two before
        // it. Null Refs are skipped above, so FixPosition never receives a null train.
        t->FixPosition(placed, dt);
        placed.push_back(t);
    }
}

// Only one-off trains are asked; trains on automatic routes do not count here.
bool WorldMapShipmentVisualization::AreAnyShipmentTrainsBroken() const {
    return std::any_of(trains_.begin(), trains_.end(), [](const auto& r) {
        const WorldMapShipmentTrain* t = r.Get();
        return t && t->IsPathBroken();
    });
}

// The list is built afresh on each call and follows the order of trains_.
std::vector<WorldMapShipmentTrain*> WorldMapShipmentVisualization::GetActiveTrains() const {
    std::vector<WorldMapShipmentTrain*> out;
    for (const auto& r : trains_)
        if (WorldMapShipmentTrain* t = r.Get()) out.push_back(t);
    return out;
}

}  // namespace sy
