// The notifications the game places when it goes to the background, from the shipped schedule: their
// texts come translated from the localisation (never as keys), the factory notes name the factory, and a
// player who has not allowed notifications gets none; the next Christmas objective's note carries the
// series' own texts in the player's language, and a series with no objective waiting places none. A malformed
// schedule is logged with its field and places nothing.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/settings/settings.h"
#include "game/map_notifications_link.h"
#include "objectives/custom/custom_objective_distributor.h"
#include "services/android_notifications.h"
#include "services/notification_controller.h"
#include "services/notification_schedule.h"
#include "support/engine_fixture.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace sy;

// Each test runs against state shared by the whole process: settings, platform services, resource
// root, current language and the list of placed notes. SetUp replaces these and TearDown clears
// what would otherwise carry over, so a new test that touches further shared state has to undo it
// as well.
class NotificationScheduleTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Settings::Main().Load(settingsFolder.path() / "settings.json");
        engine::PlatformServices::SetNotifications(notifications);
        // The root has to be set before the next line, which finds the localisation by its
        // resource name.
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        asset = engine::Resources::Load<Localisation>(Localisation::kResourceName);
        ASSERT_TRUE(asset);
        Localisation::SetCurrentForTest(asset);
        AndroidNotifications::ResetRun();
        MapNotificationsLink::Install();
    }
    void TearDown() override {
        MapNotificationsLink::Uninstall();
        AndroidNotifications::ResetRun();
        Localisation::SetCurrentForTest(nullptr);
        engine::Settings::Main().DeleteAll();
        // The keys are deleted while the settings still stand on the test's own file; then they
        // move to a path under a folder that this fixture never creates.
        engine::Settings::Main().Load(settingsFolder.path() / "gone" / "settings.json");
        EngineTest::TearDown();
        engine::PlatformServices::Reset();
    }
    // Builds a controller on the named schedule. The object is inactive while the component is
    // added, so the schedule name is in place before the component first becomes active.
    NotificationController& Controller(const std::string& schedule) {
        engine::GameObject& go = engine::GameObject::Create("NotificationController");
        go.SetActive(false);
        auto& c = go.AddComponent<NotificationController>();
        c.schedule = schedule;
        go.SetActive(true);
        return c;
    }
    // Title and body are joined in the order the notes were scheduled, so one comparison covers
    // texts, count and order.
    static std::vector<std::string> Placed() {
        std::vector<std::string> out;
        for (const auto& n : AndroidNotifications::scheduledNotifications())
            out.push_back(n.alertAction + " | " + n.alertBody);
        return out;
    }

    testing_support::TempDir settingsFolder;
    std::shared_ptr<Localisation> asset;
    std::shared_ptr<engine::RecordingNotificationService> notifications =
        std::make_shared<engine::RecordingNotificationService>();
};

TEST_F(NotificationScheduleTest, TheRemindersArePlacedInThePlayersLanguageOnlyWhenAllowed) {
    NotificationController& controller = Controller(NotificationSchedule::kResourceName);
    // Both parts are needed: they stay empty when the schedule can't be read, and the tests call
    // through them.
    ASSERT_TRUE(controller.shipmentNotifications && controller.objectiveNotifications);
    controller.ScheduleAllNotifications();
    EXPECT_TRUE(Placed().empty()) << "not allowed yet";

    // The controller made before the permission is used again, so the permission has to count at
    // the time of scheduling, not of creation.
    NotificationController::SetAndroidHasEnabledNotifications(true);
    for (const auto& [language, title] : {std::pair{LanguageId::English, "Your railway misses you"},
                                          std::pair{LanguageId::German, "Deine Eisenbahn vermisst dich"}}) {
        SCOPED_TRACE(title);
        ASSERT_TRUE(asset->SetLang(language));
        // Drops the notes of the pass before; without it the German pass would count the English
        // ones too.
        AndroidNotifications::ResetRun();
        controller.ScheduleAllNotifications();
        const std::vector<std::string> placed = Placed();
        ASSERT_EQ(placed.size(), 2u) << "the two reminders (no factory, no objective system here)";
        for (const std::string& p : placed) {
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the note begins with the title.
            EXPECT_EQ(p.rfind(title, 0), 0u) << p;
            EXPECT_EQ(p.find("UI_"), std::string::npos) << p;
        }
        const auto& notes = AndroidNotifications::scheduledNotifications();
        // Indexing is covered by the size check above; the second reminder must come more than 72
        // hours after the first.
        EXPECT_GT(notes[1].fireDate, notes[0].fireDate + std::chrono::hours(24 * 3));
    }
}

TEST_F(NotificationScheduleTest, TheFactoryNotesNameTheFirstAndTheLastFullFactory) {
    NotificationController& controller = Controller(NotificationSchedule::kResourceName);
    const DateTime now = AndroidNotifications::DeviceNow().ToUniversalTime();
    // The order is deliberately not by time: Mons fills after 9 hours but stands before Köln with
    // 2. The first note must still name Köln and the last Mons. Bruges is earliest of all, but its
    // event is only a first slot filling, so it gets no note.
    std::vector<FactoryEventForecast> events = {
        {FactoryEventForecast::Type::LocationFull, now + std::chrono::hours(9), "Mons"},
        {FactoryEventForecast::Type::LocationFull, now + std::chrono::hours(2), "Köln"},
        {FactoryEventForecast::Type::FactoryFirstSlotFull, now + std::chrono::hours(1), "Bruges"},
    };
    // Notifications were never allowed in this test, yet notes are expected: the call goes
    // straight to the shipment part and not through ScheduleAllNotifications.
    controller.shipmentNotifications->DoShipmentNotifications(events);
    EXPECT_EQ(Placed(),
              (std::vector<std::string>{
                  "Köln is full | Cargo is piling up in Köln. Send a train to clear it!",
                  "Every factory is full | Mons has run out of room too. Your trains are waiting for "
                  "their cargo!"}));
    // Full within the gap of each other: only the last note.
    AndroidNotifications::ResetRun();
    // Mons now fills one hour after Köln instead of seven, which is close enough for the first
    // note to be left out.
    events[0].utcTime = now + std::chrono::hours(3);
    controller.shipmentNotifications->DoShipmentNotifications(events);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].rfind("Every factory is full", 0), 0u);
}

TEST_F(NotificationScheduleTest, TheNextEventObjectiveIsAnnouncedWithItsSeriesTextsInThePlayersLanguage) {
    NotificationController& controller = Controller(NotificationSchedule::kResourceName);
    const auto series =
        engine::Resources::Load<objectives::CustomObjectiveDistributor>("objectives/ChristmasSeries");
    ASSERT_TRUE(series);
    ASSERT_TRUE(series->scheduleNotifications);
    const DateTime now = AndroidNotifications::DeviceNow().ToUniversalTime();
    for (const auto& [language, expected] :
         {std::pair{
              LanguageId::English,
              "A Christmas delivery is ready | A new festive objective waits on your map. Tap to play."},
          std::pair{LanguageId::French,
                    "Une livraison de Noël est prête | Un nouvel objectif de fête vous "
                    "attend sur la carte. Touchez pour jouer."}}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(asset->SetLang(language));
        AndroidNotifications::ResetRun();
        // Built anew in each pass, after SetLang, because GetString puts finished text into the
        // state; a state made before the loop would keep one language for both passes.
        ObjectiveNotificationState state;
        ObjectiveNotificationState::CustomDistributor waiting{
            true, now + std::chrono::hours(5), Localisation::GetString(series->notificationAction),
            Localisation::GetString(series->notificationBody)};
        // Differs from the waiting series only in having no time, and goes first in the list, so a
        // scheduler that stopped at it would miss the one behind it.
        ObjectiveNotificationState::CustomDistributor none = waiting;
        none.earliestObjectiveTime.reset();  // a series with no objective waiting
        state.customDistributors = {none, waiting};
        controller.objectiveNotifications->ScheduleCustomObjectiveNotifications(state);
        EXPECT_EQ(Placed(), std::vector<std::string>{expected});
    }
}

TEST_F(NotificationScheduleTest, AMalformedScheduleIsLoggedWithItsFieldAndPlacesNothing) {
    // The log must name minTimePolicy, which sits inside a note inside a list, so the error has to
    // come from the nested field and not just from the file.
    data().Write("services/BrokenSchedule.json", R"({"type": "NotificationSchedule", "shipments": {
        "longTermNotes": [{"dayXDaysLater": 1, "dayXnoteTime": {"hour": 18},
            "dayXNotification": {"minTimePolicy": 5}}]}})");
    // Moves the root from the shipped data to the test's folder, where the name without its
    // extension finds the file just written. The localisation was loaded in SetUp and is still
    // held.
    engine::Resources::SetRoot(data().path());
    // Capturing starts before the controller is made, since the schedule is read while it is being
    // set up.
    engine::LogCapture log;
    NotificationController& controller = Controller("services/BrokenSchedule");
    EXPECT_FALSE(controller.shipmentNotifications);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "minTimePolicy"), 1);
    // Without permission the list would be empty anyway, as the first test shows; allowing it
    // leaves the broken schedule as the reason.
    NotificationController::SetAndroidHasEnabledNotifications(true);
    controller.ScheduleAllNotifications();
    EXPECT_TRUE(Placed().empty());
}

}  // namespace
