// While the player looks at the map no notification should be waiting: when the map's event queue
// starts, every scheduled local notification is cleared.
#include "engine/app/application.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "services/notification_controller.h"
#include "ui/windows/simple_state.h"

namespace sy {
namespace {

[[maybe_unused]] const bool kRegistered = engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) {
    // Lives as long as the process: installed once, at start-up.
    static engine::Subscription queueStarted;
    queueStarted = MapStateEventController::OnQueueStarted.Subscribe(
        [] { NotificationController::ClearAllNotifications(); });
});

}  // namespace
}  // namespace sy
