// Opening the map clears the notifications that wait on the device.
#include <gtest/gtest.h>

#include "game/map_notifications_link.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "services/android_notifications.h"
#include "services/services_fixture.h"
#include "ui/windows/simple_state.h"

namespace {

using MapNotificationsLinkTest = services_test::ServicesTest;

TEST_F(MapNotificationsLinkTest, TheMapQueueStartingClearsEveryNotification) {
    sy::AndroidNotifications::ResetRun();
    sy::MapNotificationsLink::Install();
    sy::MapNotificationsLink::Install();
    const int before = notifications->CancelAllCalls();
    sy::MapStateEventController::OnQueueStarted.Invoke();
    EXPECT_EQ(notifications->CancelAllCalls(), before + 1);
    sy::AndroidNotifications::ResetRun();
}

}  // namespace
