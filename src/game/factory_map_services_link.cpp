// Gives the factories of the world map their doors to the map's screens and tutorials once the World scene
// has loaded: the location view's focus (and its focus events, passed on), the tutorial queue, and whether
// the player allowed notifications. The factories' own module sits below those screens and cannot name them.
#include "game/factory_map_services_link.h"

#include <memory>

#include "engine/object/world.h"
#include "mapscreens/states/popups/state_show_popup_base.h"
#include "mapscreens/states/state_location_detail.h"
#include "presentation/map/world_map_location_displays.h"
#include "services/notification_controller.h"
#include "shipments/map/factory_reselection_guards.h"
#include "shipments/map/world_map_factories.h"
#include "shipments/map_location_factory.h"
#include "tiles/map_context.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace {

void FillFactoryMapHooks(FactoryMapHooks& h, MapContext& context) {
    h.hasLocationView = [] { return State_LocationDetail::instance() != nullptr; };
    h.focusedLocation = []() -> MapTileLocation* {
        const State_LocationDetail* detail = State_LocationDetail::instance();
        return detail ? detail->focusedLocation() : nullptr;
    };
    h.clearFocus = [] {
        if (State_LocationDetail* detail = State_LocationDetail::instance()) detail->ClearFocus();
    };
    // The map has no camera controller to fly to a location; focusing it is what the player sees.
    h.goToLocation = [](MapTileLocation& location) {
        if (State_LocationDetail* detail = State_LocationDetail::instance())
            detail->FocusOnMapLocation(location);
    };
    h.isTutorialQueued = [] { return TutorialQueue::HasTutorialQueued(); };
    h.isMapTutorialQueuedOrRunning = [map = engine::Ref<MapContext>(&context)] {
        return MapContext::IsMapTutorialQueuedOrRunningOn(map.Get());
    };
    h.isTutorialCompleted = [](const std::string& t) { return TutorialsRoundLink::IsCompletedByName(t); };
    h.queueTutorial = [](const std::string& t) { TutorialsRoundLink::QueueByName(t); };
    h.setTutorialFlags = [](const std::string& t) {
        if (const std::shared_ptr<TutorialData> data = TutorialsRoundLink::Load(t)) data->SetTutorialFlags();
    };
    h.notificationsAllowed = [] { return NotificationController::HasRegisteredForNotifications(); };
}

}  // namespace

void FactoryMapServicesLink::Install(MapContext& context) {
    FactoryMapHooks& hooks = context.factoryHooks;
    FillFactoryMapHooks(hooks, context);
    // The location view's focus changes, raised again for the factories of this map.
    context.links += State_LocationDetail::OnLocationFocused.Subscribe(
        [&hooks](MapTileLocation& l) { hooks.locationFocused.Invoke(l); });
    context.links += State_LocationDetail::OnLocationUnfocused.Subscribe(
        [&hooks](MapTileLocation& l) { hooks.locationUnfocused.Invoke(l); });
    for (WorldMapFactories* placer : engine::FindObjectsOfType<WorldMapFactories>(true))
        placer->JoinMap(context);
    for (MapLocationFactory* factory : engine::FindObjectsOfType<MapLocationFactory>(true))
        factory->JoinMap(context);
    for (LocationReselectionGuard* guard : engine::FindObjectsOfType<LocationReselectionGuard>(true))
        guard->JoinMap(context);
    for (WorldMapLocationDisplays* displays : engine::FindObjectsOfType<WorldMapLocationDisplays>(true))
        displays->JoinMap(context);
    for (State_ShowPopupBase* popup : engine::FindObjectsOfType<State_ShowPopupBase>(true))
        popup->JoinMap(context);
}

}  // namespace sy
