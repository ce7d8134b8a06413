#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "services/android_notifications.h"
#include "services/notification_controller.h"
#include "services_fixture.h"

using namespace sy;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;

namespace {

// Noon, which leaves room on both sides: a time of day such as 9:00 has already passed and 18:00
// is still to come.
const DateTime NOW = DateTime::FromCivil(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);

class NotificationsTest : public services_test::ServicesTest {
  protected:
    // The old zone is read before it is overwritten, and `tzset` makes the C library take up the
    // new one before the services start. Without a fixed zone the time-of-day tests would depend
    // on the machine. With `textOf` empty, titles and bodies are used as written instead of as
    // lookup keys.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        setenv("TZ", "UTC0", 1);  // local time is UTC: moments read plainly
        tzset();
        ServicesTest::SetUp();
        clock = std::make_shared<ManualUnbiasedClock>(NOW);
        ZintuTime::SetClock(clock);
        AndroidNotifications::ResetRun();
        NotificationSettings::textOf = {};
    }
    // The static sources are emptied because a test may have installed a lambda that refers to its
    // own local variables, which are gone by now. The zone comes back last, and `tzset` must
    // follow in either branch or the library would keep using UTC.
    void TearDown() override {
        AndroidNotifications::ResetRun();
        ShipmentNotifications::forecastEvents = {};
        ObjectiveSystemNotifications::objectiveState = {};
        ServicesTest::TearDown();
        if (oldTz_) {
            setenv("TZ", oldTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // Builds settings with a chosen minimum delay. Placeholders such as {0} are filled from the
    // arguments given when sending, and the sound name is mixed case with an extension so that its
    // conversion can be checked.
    static NotificationSettings Note(int minMinutes, BeforeMinTimePolicy policy, std::string title = "Full!",
                                     std::string body = "{0} is full") {
        NotificationSettings s;
        s.minimimMinutesInFuture = minMinutes;
        s.minTimePolicy = policy;
        s.android_noteAction = std::move(title);
        s.android_noteBody = std::move(body);
        s.notificationSoundFileName = "Factory_Full.wav";
        return s;
    }

    std::shared_ptr<ManualUnbiasedClock> clock;
    // Empty when TZ was not set at all, which tells TearDown to remove the variable and not to set
    // it to nothing.
    std::optional<std::string> oldTz_;
};

TEST_F(NotificationsTest, MinimumDelayAndSkippingTable) {
    using P = BeforeMinTimePolicy;
    struct Case {
        const char* name;
        int minMinutes;
        P policy;
        minutes dueIn;
        std::optional<minutes> placedIn;  // nothing: not placed
    };
    // With a 10 minute minimum, a note due in 3 minutes is moved to 10 or dropped, depending on
    // the policy; one due in exactly 10 is early enough under either. A past moment is dropped
    // even under the delaying policy, so the check for the past comes before the minimum is
    // applied.
    const Case cases[] = {
        {"soon enough, delayed", 10, P::DELAY_BY_MINUTES, minutes(3), minutes(10)},
        {"soon enough, skipped", 10, P::SKIP_NOTIFICATION, minutes(3), std::nullopt},
        {"exactly the minimum", 10, P::SKIP_NOTIFICATION, minutes(10), minutes(10)},
        {"later than the minimum", 10, P::DELAY_BY_MINUTES, minutes(90), minutes(90)},
        {"no minimum", 0, P::SKIP_NOTIFICATION, minutes(1), minutes(1)},
        {"in the past, delayed", 10, P::DELAY_BY_MINUTES, minutes(-5), std::nullopt},
        {"in the past, skipped", 10, P::SKIP_NOTIFICATION, minutes(-5), std::nullopt},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty list, so element 0 is that row's own note.
        notifications->Clear();
        Note(c.minMinutes, c.policy).SendNotificationAtUTC(NOW + c.dueIn, {"Mons"});
        if (!c.placedIn) {
            EXPECT_TRUE(notifications->Placed().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(notifications->Placed().size(), 1u) << c.name;
        EXPECT_EQ(notifications->Placed()[0].delay, milliseconds(*c.placedIn)) << c.name;
    }
    // The log is not cleared between rows: the two past rows give one warning each, while skipping
    // a note that is merely too soon adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "scheduled in the past"), 2);
}

TEST_F(NotificationsTest, PlacedNotificationCarriesTheFormattedTexts) {
    Note(0, BeforeMinTimePolicy::DELAY_BY_MINUTES, "<b>Full!</b>", "{0} is <i>full</i>")
        .SendNotificationAtUTC(NOW + hours(2), {"Mons"});
    ASSERT_EQ(notifications->Placed().size(), 1u);
    const engine::PlacedNotification& n = notifications->Placed()[0];
    EXPECT_EQ(n.title, "Full!");
    EXPECT_EQ(n.body, "Mons is full");
    // The settings name Factory_Full.wav, so the file name is lower-cased and loses its extension.
    EXPECT_EQ(n.sound, "factory_full");
    EXPECT_EQ(n.icon, "notify_icon_big");
    EXPECT_EQ(n.id, 1);
    // Red, green and blue take one byte each: 130 * 65536 + 180 * 256 + 252 = 8566012.
    EXPECT_EQ(n.colour, 130u * 65536 + 180 * 256 + 252);
}

// The corrected time is one hour behind the device, so "corrected now plus an hour" equals the
// device's present moment. Compared directly with the device clock it would give a delay of 0; the
// moment has to be shifted to device time first to give the full hour.
TEST_F(NotificationsTest, MomentsOfTheCorrectedClockFireByTheDeviceClock) {
    clock->SetOffsetSeconds(3600);  // the device runs an hour fast
    Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION).SendNotificationAtUTC(ZintuTime::UtcNow() + hours(1));
    ASSERT_EQ(notifications->Placed().size(), 1u);
    EXPECT_EQ(notifications->Placed()[0].delay, milliseconds(hours(1)));
}

TEST_F(NotificationsTest, UnknownTextsDropTheNotification) {
    // Once a lookup is installed, title and body are keys. The first note below has a good title
    // and a bad body, the second the reverse, so one failing text is enough to drop a note.
    NotificationSettings::textOf = [](const std::string& key) -> std::optional<std::string> {
        if (key == "Known") return "text";
        return std::nullopt;
    };
    Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION, "Known", "Missing").SendNotificationAtUTC(NOW + hours(1));
    Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION, "", "Known").SendNotificationAtUTC(NOW + hours(1));
    EXPECT_TRUE(notifications->Placed().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Notification ignored - invalid strings"), 2);
}

TEST_F(NotificationsTest, FirstAndLastFactoryFullTable) {
    using T = FactoryEventForecast::Type;
    struct Case {
        const char* name;
        // Copied to `notifyWhenPartiallyFull`, which lets a first slot filling up count as the
        // first event.
        bool partial;
        std::vector<FactoryEventForecast> events;
        std::vector<std::string> bodies;  // placed, in order
    };
    // The first note is sent only if it precedes the last by enough: 4 hours is too close, 5 is
    // enough. The second row lists the later event first, so the choice goes by time and not by
    // position. With partial fills counted, 30 minutes and 6 hours are 5.5 hours apart and both
    // are sent. A partial fill never serves as the last event, so alone it sends nothing.
    const Case cases[] = {
        {"4 h apart: only the last",
         false,
         {{T::LocationFull, NOW + hours(1), "Mons"}, {T::LocationFull, NOW + hours(5), "Ghent"}},
         {"last Ghent"}},
        {"5 h apart: both",
         false,
         {{T::LocationFull, NOW + hours(6), "Ghent"}, {T::LocationFull, NOW + hours(1), "Mons"}},
         {"first Mons", "last Ghent"}},
        {"partial fill ignored",
         false,
         {{T::FactoryFirstSlotFull, NOW + minutes(30), "Namur"}, {T::LocationFull, NOW + hours(5), "Ghent"}},
         {"last Ghent"}},
        {"partial fill counts",
         true,
         {{T::FactoryFirstSlotFull, NOW + minutes(30), "Namur"}, {T::LocationFull, NOW + hours(6), "Ghent"}},
         {"first Namur", "last Ghent"}},
        {"only partial fills: nothing", true, {{T::FactoryFirstSlotFull, NOW + hours(1), "Namur"}}, {}},
        {"other events ignored", false, {{T::Other, NOW + hours(1), "Bruges"}}, {}},
    };
    for (const Case& c : cases) {
        notifications->Clear();
        ShipmentNotifications s;
        s.notifyWhenPartiallyFull = c.partial;
        // The two settings have different bodies, so the recorded text shows which of them was
        // used as well as for which place.
        s.firstFactoryFullNotification = Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION, "F", "first {0}");
        s.lastFactoryFullNotification = Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION, "L", "last {0}");
        s.DoShipmentNotifications(c.events);
        std::vector<std::string> bodies;
        for (const auto& n : notifications->Placed())
            bodies.push_back(n.body);
        EXPECT_EQ(bodies, c.bodies) << c.name;
    }
}

// The wait runs to the next occurrence of the time of day, then whole days are added. At noon,
// 9:00 is 12 + 9 = 21 hours away, and 18:00 two days later is 6 + 48 = 54. These figures hold
// because the fixture makes local time equal to UTC.
TEST_F(NotificationsTest, LongTermNoteTable) {
    struct Case {
        int daysLater;
        LocalTime at;
        hours placedIn;
    };
    // Now is 12:00.
    const Case cases[] = {
        {0, LocalTime(9, 0, 0), hours(21)},   // already past today: tomorrow
        {0, LocalTime(18, 0, 0), hours(6)},   // later today
        {2, LocalTime(18, 0, 0), hours(54)},  // two days after that
        {-1, LocalTime(18, 0, 0), hours(6)},  // negative days add nothing
    };
    for (const Case& c : cases) {
        notifications->Clear();
        ShipmentNotifications s;
        s.DoDaysLayerNotification(c.daysLater, c.at,
                                  Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION, "T", "B"));
        ASSERT_EQ(notifications->Placed().size(), 1u) << c.daysLater;
        EXPECT_EQ(notifications->Placed()[0].delay, milliseconds(c.placedIn)) << c.daysLater;
    }
}

TEST_F(NotificationsTest, ObjectiveNotificationsFollowTheObjectiveSystem) {
    ObjectiveSystemNotifications o;
    o.objectiveNotifications = Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION, "Objectives", "All full");
    o.customObjectiveNotifications = Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION, "{0}", "{1}");
    o.ScheduleObjectiveNotifications();
    EXPECT_TRUE(notifications->Placed().empty()) << "no objective system: nothing";

    ObjectiveNotificationState state;
    state.utcTimeObjectivesWillBeFull = NOW + hours(3);
    // Only entries marked true compete, and the earliest wins. "Unscheduled" is earliest at 1 hour
    // but marked false; "Event" and "Tie" share 4 hours, and the one listed first is taken.
    state.customDistributors = {{true, NOW + hours(8), "Late", "l"},
                                {false, NOW + hours(1), "Unscheduled", "u"},
                                {true, NOW + hours(4), "Event", "e"},
                                {true, NOW + hours(4), "Tie", "t"}};
    // The lambda captures `state` by reference, so the change to `objectivesFull` further down
    // reaches the scheduler without installing a new source.
    ObjectiveSystemNotifications::objectiveState = [&] { return std::optional(state); };
    o.ScheduleObjectiveNotifications();
    ASSERT_EQ(notifications->Placed().size(), 2u);
    // The general note comes first in the list, at the moment the objectives fill up, and the
    // custom one follows it.
    EXPECT_EQ(notifications->Placed()[0].delay, milliseconds(hours(3)));
    EXPECT_EQ(notifications->Placed()[1].title, "Event");

    notifications->Clear();
    state.objectivesFull = true;
    o.ScheduleObjectiveNotifications();
    EXPECT_TRUE(notifications->Placed().empty()) << "all slots full: the custom note is skipped too";
}

// Both notes are built with the same argument, 1, yet the saved list reads [1,2]: the id is handed
// out when scheduling. The list is kept in the settings, so it outlives `ResetRun` and lets a
// later run cancel each id by name. Clearing also makes one cancel-all call and then saves an
// empty list.
TEST_F(NotificationsTest, BridgeRemembersQueueIdsAndClearsThemInTheNextRun) {
    for (int i = 0; i < 2; ++i) {
        AndroidNotifications::LocalNotification n(1);
        n.fireDate = AndroidNotifications::DeviceNow() + std::chrono::seconds(100);
        AndroidNotifications::ScheduleNotification(n);
    }
    EXPECT_EQ(engine::Settings::Main().GetString(AndroidNotifications::SAVED_NOTIFS_KEY), "[1,2]");
    AndroidNotifications::ResetRun();  // a new run cancels what the last one placed
    AndroidNotifications::ClearNotifications();
    EXPECT_EQ(notifications->Cancelled(), (std::vector<int>{1, 2}));
    EXPECT_EQ(notifications->CancelAllCalls(), 1);
    EXPECT_EQ(engine::Settings::Main().GetString(AndroidNotifications::SAVED_NOTIFS_KEY), "[]");
}

TEST_F(NotificationsTest, BridgeEdgeCases) {
    AndroidNotifications::LocalNotification soon(1);
    soon.fireDate = AndroidNotifications::DeviceNow() + milliseconds(1900);
    // The delay is cut to whole seconds, not rounded: 1900 ms becomes 1000.
    EXPECT_EQ(soon.GetFireDelay(), 1000);
    soon.alertBackingColor = {130, 180, 252, 255};
    // The fourth colour component, 255, does not enter the packed number.
    EXPECT_EQ(soon.GetColor(), 130 * 65536 + 180 * 256 + 252);

    AndroidNotifications::LocalNotification past(1);
    // A moment equal to now already counts as past; the delay must be greater than zero.
    past.fireDate = AndroidNotifications::DeviceNow();
    AndroidNotifications::ScheduleNotification(past);
    EXPECT_TRUE(notifications->Placed().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "skipped because it's in scheduled the past"), 1);

    // An unreadable saved list yields no ids to cancel one by one, but the cancel-all call is
    // still made.
    engine::Settings::Main().SetString(AndroidNotifications::SAVED_NOTIFS_KEY, "{broken");
    AndroidNotifications::ClearNotifications();
    EXPECT_TRUE(notifications->Cancelled().empty());
    EXPECT_EQ(notifications->CancelAllCalls(), 1);
}

// Adds a ready controller to the notification fixture. Its single long-term note is the only thing
// it can place, as no forecast or objective source is installed.
class NotificationControllerTest : public NotificationsTest {
  protected:
    void SetUp() override {
        NotificationsTest::SetUp();
        engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        NotificationController::Init();
        controller = NotificationController::instance();
        controller->notificationRequestTitle = "Allow?";
        controller->notificationRequestCancel = "No";
        controller->notificationRequestAccept = "Yes";
        controller->portNotificationRequestMessage = "<b>Ports</b>";
        controller->objectiveNotificationRequestMessage = "Objectives";
        auto shipments = std::make_shared<ShipmentNotifications>();
        shipments->longTermNotes.push_back(
            {Note(0, BeforeMinTimePolicy::SKIP_NOTIFICATION, "Miss", "you"), 1, LocalTime(10, 0, 0)});
        controller->shipmentNotifications = shipments;
    }
    // Points at the controller that `Init` created; it is null until SetUp has run, and the
    // fixture does not own it.
    NotificationController* controller = nullptr;
};

TEST_F(NotificationControllerTest, NothingIsPlacedAtPauseUntilThePlayerAllowedIt) {
    eng().SetApplicationPaused(true);
    EXPECT_TRUE(notifications->Placed().empty());
    // The application must be active again before the second pause, so that the pause takes place
    // anew with the permission given.
    eng().SetApplicationPaused(false);
    NotificationController::SetAndroidHasEnabledNotifications(true);
    eng().SetApplicationPaused(true);
    EXPECT_EQ(notifications->Placed().size(), 1u);
    // Compared as a difference, because earlier steps may already have cleared notifications.
    const int clearsBefore = notifications->CancelAllCalls();
    eng().SetApplicationPaused(false);
    EXPECT_EQ(notifications->CancelAllCalls(), clearsBefore + 1) << "everything is cleared when active";
}

// The clock moves between question and answer to tell the two moments apart: asked at 17:00,
// declined at 17:01, and 17:01 is what gets stored. Button 0 is the refusal. The markup in the
// port message is gone by the time it reaches the dialog.
TEST_F(NotificationControllerTest, DecliningStoresTheRejectionAndTheRequestTime) {
    clock->Advance(hours(5));
    controller->PerformRequestNotifications(NotificationController::NotificationType::PORT_NOTIFICATION);
    ASSERT_EQ(dialogs->Requests().size(), 1u);
    EXPECT_EQ(dialogs->Requests()[0].message, "Ports");
    clock->Advance(minutes(1));
    dialogs->AnswerNext(0);
    EXPECT_TRUE(NotificationController::UserRejectedNotificationRequest());
    EXPECT_FALSE(NotificationController::AndroidHasEnabledNotifications());
    EXPECT_EQ(NotificationController::TimeLastRequestedNotifications(), NOW + hours(5) + minutes(1));
    // A forced request no longer asks a player who declined; the request button still does.
    controller->ForceRequestNotifications(NotificationController::NotificationType::OBJECTIVE_NOTIFICATION);
    EXPECT_EQ(dialogs->Requests().size(), 1u);
}

// Starts from a stored refusal to show that `PerformRequestNotifications` asks regardless of it,
// unlike the forced request. Accepting then sets the permission, erases the refusal and raises the
// event once.
TEST_F(NotificationControllerTest, AcceptingEnablesAndClearsTheRejection) {
    NotificationController::SetUserRejectedNotificationRequest(true);
    int enabled = 0;
    auto s = NotificationController::OnNotificationsEnabled.Subscribe([&] { ++enabled; });
    controller->PerformRequestNotifications(NotificationController::NotificationType::OBJECTIVE_NOTIFICATION);
    dialogs->AnswerNext(1);
    EXPECT_TRUE(NotificationController::AndroidHasEnabledNotifications());
    EXPECT_FALSE(NotificationController::UserRejectedNotificationRequest());
    EXPECT_EQ(enabled, 1);
}

TEST_F(NotificationControllerTest, SevenDaysSinceTheLastRequest) {
    // 24 * 7 = 168 hours is exactly the limit and not yet enough; one more second passes it.
    NotificationController::SetTimeLastRequestedNotifications(NOW - hours(24 * 7));
    EXPECT_FALSE(NotificationController::HasBeenSevenDaysSinceLastRequest());
    clock->Advance(std::chrono::seconds(1));
    EXPECT_TRUE(NotificationController::HasBeenSevenDaysSinceLastRequest());
}

}  // namespace
