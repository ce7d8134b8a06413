#include "game/map_notifications_link.h"

#include "engine/app/application.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "services/notification_controller.h"
#include "ui/windows/simple_state.h"

namespace sy {

void MapNotificationsLink::Install() {
    // Lives as long as the process.
    static engine::Subscription queueStarted;
    if (!queueStarted.IsActive())
        queueStarted = MapStateEventController::OnQueueStarted.Subscribe(
            [] { NotificationController::ClearAllNotifications(); });
}

namespace {

[[maybe_unused]] const bool kMapNotificationsLinked =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { MapNotificationsLink::Install(); });

}  // namespace
}  // namespace sy
