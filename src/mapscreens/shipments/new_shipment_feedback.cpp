/*
 * Queues shipment routes and plays the new-route steps for them one at a time. A route moves from
 * pending_ to showing_ when Update finds the map free, RunEffects awaits the steps, and EndState
 * clears isRunning_ so that a later Update can take the next one. Both members hold raw pointers,
 * so the controller's removal event has to clear a route from them. Restore undoes the hidden,
 * stopped state whether the steps finished or the component is destroyed first.
 */
#include "mapscreens/shipments/new_shipment_feedback.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "mapscreens/effects/map_effect_utils.h"
#include "mapscreens/effects/read_map_effect_steps.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_transit_helper.h"

namespace sy {

SY_REGISTER_COMPONENT(NewShipmentFeedback);

// Copies only what Read fills in; the queue, the running routine, the subscriptions and the
// manager reference belong to one instance and start empty in the copy.
NewShipmentFeedback::NewShipmentFeedback(const NewShipmentFeedback& other)
    : Behaviour(other),
      activeState(other.activeState),
      showOverState(other.showOverState),
      newRouteEffects(other.newRouteEffects) {}

void NewShipmentFeedback::Read(const engine::FieldReader& r) {
    r.Read("activeState", activeState.name);
    r.Read("showOverState", showOverState.name);
    ReadMapEffectSteps(r, "newRouteEffects", newRouteEffects);
}

void NewShipmentFeedback::Start() {
    manager_ = GetComponent<LocationLevelUpManager>();
    if (LocationLevelUpManager* manager = manager_.Get()) {
        subscriptions_ += manager->OnRoutesLeftUnshown.Subscribe(
            [this](const std::vector<ShipmentTransitHelper*>& routes) { QueueRoutes(routes); });
    } else {
        engine::Log::Error(this,
                           "NewShipmentFeedback: no LocationLevelUpManager on its object; new routes "
                           "that no level-up shows are not shown");
    }
    // A removed route must leave the queue and showing_ at once, before anything uses the pointer
    // again.
    subscriptions_ += ShipmentController::OnRouteDriverRemoved().Subscribe(
        [this](ShipmentTransitHelper& route) { Forget(&route); });
}

void NewShipmentFeedback::OnDestroy() {
    subscriptions_.Clear();
    // The routine is stopped before the routes are restored, so no further step can change them
    // afterwards.
    if (routine_.IsSet()) engine::StopRoutine(routine_);
    routine_ = {};
    // A route taken but never shown must not stay stopped and unseen.
    for (ShipmentTransitHelper* route : pending_)
        Restore(*route);
    pending_.clear();
    if (showing_) Restore(*showing_);
    showing_ = nullptr;
}

void NewShipmentFeedback::QueueRoutes(const std::vector<ShipmentTransitHelper*>& routes) {
    for (ShipmentTransitHelper* route : routes) {
        // The route being shown has already left pending_, so it needs its own check against being
        // queued again.
        if (!route || route == showing_) continue;
        if (std::find(pending_.begin(), pending_.end(), route) != pending_.end()) continue;
        pending_.push_back(route);
    }
}

void NewShipmentFeedback::Forget(const ShipmentTransitHelper* route) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), route), pending_.end());
    if (showing_ == route) showing_ = nullptr;
}

// Tested before each route, not once per batch: with A and B queued, B waits until A's run has
// ended and the map is free again.
bool NewShipmentFeedback::CanShowNow() const {
    if (isRunning_ || pending_.empty()) return false;
    if (const LocationLevelUpManager* manager = manager_.Get())
        if (manager->isLevelingUp() || manager->WantsToShowLevelUp()) return false;
    // With no state named, the queue and level-up checks above are the only conditions.
    if (showOverState.name.empty()) return true;
    // Only over that state itself, not over a window or mode opened above it.
    const SimpleState* over = showOverState.state();
    return over && showOverState.IsActive() && over->focused();
}

void NewShipmentFeedback::Update() {
    if (!CanShowNow()) return;
    ShipmentTransitHelper* route = pending_.front();
    pending_.erase(pending_.begin());
    // The steps work with the same services as the level-up's, filled at its start.
    if (const LocationLevelUpManager* manager = manager_.Get()) context = manager->context;
    // Sets isRunning_ before the state opens, which keeps CanShowNow false until EndState.
    PrepareToShow();
    if (!activeState.name.empty()) activeState.ActivateState();
    ShowNewRouteAnimation(*route);
}

void NewShipmentFeedback::ShowNewRouteAnimation(ShipmentTransitHelper& route) {
    if (routine_.IsSet()) engine::StopRoutine(routine_);
    showing_ = &route;
    routine_ = engine::StartRoutine(*this, RunEffects(&route));
}

engine::Routine NewShipmentFeedback::RunEffects(ShipmentTransitHelper* route) {
    for (const auto& step : newRouteEffects) {
        // Forget clears showing_ when the route is removed, so the remaining steps are skipped.
        // From then on the pointer is only compared, not followed.
        if (showing_ != route) break;  // the route went meanwhile
        co_await MapEffectUtils::RunEffect(step, context, route);
    }
    if (showing_ == route) {
        Restore(*route);
        // Cleared only after a completed show; from here the route's visibility no longer depends
        // on being forced.
        route->shipmentRoute().forceShow = false;
    }
    showing_ = nullptr;
    routine_ = {};
    EndState();
}

// Sets every value the steps may have left changed, so it works after any step or none: a fill of
// 1.0 draws the whole route and a multiplier of 1.0 is normal speed.
void NewShipmentFeedback::Restore(ShipmentTransitHelper& route) const {
    if (WorldMapShipmentVisualization* trains = context.trains.Get())
        if (WorldMapAutoShipmentTrain* train = trains->GetTrain(route); train && train->isInvisible())
            train->Reveal();
    route.shipmentRoute().forceHidden = false;
    route.shipmentRoute().fillPercent = 1.0f;
    if (route.isCargoHidden()) route.SetCargoHidden(false);
    if (route.IsSpeedModified()) route.SetTrainSpeedMultiplier(1.0f);
}

void NewShipmentFeedback::EndState() {
    isRunning_ = false;
    // Pops only while its own state is active; otherwise the pop could close a state that
    // something else opened.
    if (IsActive())
        if (StateManager* states = StateManager::instance()) states->PopState();
}

}  // namespace sy
