// Gives the factories of the world map their doors to the map's screens and tutorials, before the first
// scene loads: the location view's focus (and its focus events, passed on), the tutorial queue, and whether
// the player allowed notifications. The factories' own module sits below those screens and cannot name them.
#include "game/factory_map_services_link.h"

#include <memory>

#include "engine/app/application.h"
#include "mapscreens/states/state_location_detail.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "services/notification_controller.h"
#include "shipments/map/factory_map_services.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace {

void FillFactoryMapHooks() {
    FactoryMapServices::Hooks& h = FactoryMapServices::hooks();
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
    h.isMapTutorialQueuedOrRunning = [] { return State_MapTutorial::IsMapTutorialQueuedOrRunning(); };
    h.isTutorialCompleted = [](const std::string& t) {
        return TutorialsRoundLink::Instance().IsCompleted(t);
    };
    h.queueTutorial = [](const std::string& t) { TutorialsRoundLink::Instance().QueueTutorial(t); };
    h.setTutorialFlags = [](const std::string& t) {
        if (const std::shared_ptr<TutorialData> data = TutorialsRoundLink::Load(t)) data->SetTutorialFlags();
    };
    h.notificationsAllowed = [] { return NotificationController::HasRegisteredForNotifications(); };
}

/// The location view's focus events, heard for the whole run and raised again for the factories.
struct FocusRelay {
    engine::Subscription focused = State_LocationDetail::OnLocationFocused.Subscribe(
        [](MapTileLocation& l) { FactoryMapServices::OnLocationFocused().Invoke(l); });
    engine::Subscription unfocused = State_LocationDetail::OnLocationUnfocused.Subscribe(
        [](MapTileLocation& l) { FactoryMapServices::OnLocationUnfocused().Invoke(l); });
};

[[maybe_unused]] const bool kFactoryMapServicesLinked =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { FactoryMapServicesLink::Install(); });

}  // namespace

void FactoryMapServicesLink::Install() {
    FillFactoryMapHooks();
    static FocusRelay relay;
}
}  // namespace sy
