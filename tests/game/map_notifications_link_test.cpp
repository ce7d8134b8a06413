// Opening the map clears the notifications that wait on the device; quitting schedules the reminders, as
// minimising does.
#include <gtest/gtest.h>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/app/application.h"
#include "engine/object/game_object.h"
#include "game/map_notifications_link.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "playerdata/player_progression.h"
#include "services/android_notifications.h"
#include "services/notification_controller.h"
#include "services/services_fixture.h"
#include "services/shipment_notifications.h"
#include "ui/windows/simple_state.h"

namespace {

using MapNotificationsLinkTest = services_test::ServicesTest;

// Install is called twice on purpose, and the count is taken after both calls. One queue start
// must then add exactly one cancel-all, so a second Install must not subscribe the handler again.
TEST_F(MapNotificationsLinkTest, TheMapQueueStartingClearsEveryNotification) {
    sy::AndroidNotifications::ResetRun();
    sy::MapNotificationsLink::Install();
    sy::MapNotificationsLink::Install();
    const int before = notifications->CancelAllCalls();
    sy::MapStateEventController::OnQueueStarted.Invoke();
    EXPECT_EQ(notifications->CancelAllCalls(), before + 1);
    sy::AndroidNotifications::ResetRun();
}

// The same event is raised twice with only the permission changed in between. The first quit
// places nothing, the second places one reminder, so the permission is read at each quit rather
// than once at Init.
TEST_F(MapNotificationsLinkTest, QuittingSchedulesTheRemindersOfAPlayerWhoAllowedThem) {
    // A clock fixed by hand keeps the result independent of the hour at which the test happens to
    // run.
    sy::ZintuTime::SetClock(std::make_shared<sy::ManualUnbiasedClock>(
        sy::DateTime::FromCivil(2024, 6, 1, 12, 0, 0, sy::DateTimeKind::Utc)));
    sy::AndroidNotifications::ResetRun();
    sy::MapNotificationsLink::Install();
    sy::NotificationSettings::textOf = {};  // the note's texts as they are, not looked up
    engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
    sy::NotificationController::Init();
    sy::NotificationController* controller = sy::NotificationController::instance();
    ASSERT_NE(controller, nullptr);
    sy::NotificationSettings note;
    note.android_noteAction = "Miss";
    note.android_noteBody = "you";
    // The list holds a single note, so the expected count of 1 below shows that this note was
    // placed and placed once.
    auto shipments = std::make_shared<sy::ShipmentNotifications>();
    shipments->longTermNotes.push_back({note, 1, sy::LocalTime(10, 0, 0)});
    controller->shipmentNotifications = shipments;

    // Raising the event directly runs the link's handler without ending the process, which is why
    // it can be raised again below.
    engine::Application::quitting().Invoke();
    EXPECT_TRUE(notifications->Placed().empty()) << "nothing before the player allowed notifications";
    sy::NotificationController::SetAndroidHasEnabledNotifications(true);
    engine::Application::quitting().Invoke();
    EXPECT_EQ(notifications->Placed().size(), 1u) << "the reminder is placed as the game quits";
    sy::MapNotificationsLink::Uninstall();
    sy::AndroidNotifications::ResetRun();
}

}  // namespace
