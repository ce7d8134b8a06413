#pragma once
// NewShipmentFeedback: shows the birth of a shipment route that the level-up sequence will not show: a
// route made while the map is not being edited, or the new routes of a commit that came while a blocking
// window was open (the level-up manager drops those). Without it such a route's train stays unseen and
// stopped, its cargo hidden. It sits next to the scene's LocationLevelUpManager, takes the routes the
// manager hands over, and once the map is browsed and no level-up is due it shows its state and runs its
// steps for each route in turn (the same new-shipment steps the level-up uses), then pops its state.
// Whatever the steps did, a shown route ends visible, running at normal speed with its cargo showing.
//
// Fields (World scene): "activeState" (the state shown while the steps run), "showOverState" (the state
// that must be the focused one before it shows, usually the map's browsing state), "newRouteEffects"
// (resource paths of the steps, run in that order).
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "mapscreens/effects/map_effect_context.h"
#include "mapscreens/effects/timed_map_effect.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
}

namespace sy {

class LocationLevelUpManager;
class ShipmentTransitHelper;

class NewShipmentFeedback : public engine::Behaviour {
  public:
    NewShipmentFeedback() = default;
    NewShipmentFeedback(const NewShipmentFeedback& other);
    NewShipmentFeedback& operator=(const NewShipmentFeedback&) = delete;

    void Read(const engine::FieldReader& r);

    SimpleStateRef activeState;
    SimpleStateRef showOverState;
    std::vector<std::shared_ptr<NewShipmentEffect>> newRouteEffects;

    /// The map's services handed to the steps; taken from the level-up manager next to it at the start.
    MapEffectContext context;

    bool isRunning() const { return isRunning_; }
    /// Its state is the active one.
    bool IsActive() const { return !activeState.name.empty() && activeState.IsActive(); }
    /// Routes waiting to be shown.
    std::size_t pendingRoutes() const { return pending_.size(); }

    /// Takes routes to show once the map allows; a route already waiting or showing is not taken twice.
    void QueueRoutes(const std::vector<ShipmentTransitHelper*>& routes);
    void PrepareToShow() { isRunning_ = true; }
    /// Runs every step with the route, one after another, then ends the state.
    void ShowNewRouteAnimation(ShipmentTransitHelper& route);
    void EndState();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine RunEffects(ShipmentTransitHelper* route);
    void Forget(const ShipmentTransitHelper* route);
    void Restore(ShipmentTransitHelper& route) const;
    bool CanShowNow() const;

    engine::Ref<LocationLevelUpManager> manager_;
    std::vector<ShipmentTransitHelper*> pending_;
    ShipmentTransitHelper* showing_ = nullptr;
    engine::RoutineHandle routine_;
    bool isRunning_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
