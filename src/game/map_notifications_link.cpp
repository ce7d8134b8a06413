/*
 * Connects the local notifications to the game. Install subscribes to the map's queue start and to
 * quitting, and fills three callbacks through which the notification code asks for texts, factory
 * events and the objective state. The answers are worked out at the moment of asking, so they
 * follow the current language and game state. Uninstall empties the callbacks again.
 */
#include "game/map_notifications_link.h"

#include "engine/app/application.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "objectives/custom/custom_objective_distributor.h"
#include "objectives/objective_system_manager.h"
#include "services/notification_controller.h"
#include "services/notification_settings.h"
#include "shipments/factory_location.h"
#include "shipments/shipment_events.h"
#include "ui/localisation/language/localisation.h"
#include "ui/windows/simple_state.h"

namespace sy {

// Translates each shipment event into the notifications' own type, in the same order and without
// dropping any.
std::vector<FactoryEventForecast> MapNotificationsLink::FactoryForecast() {
    std::vector<FactoryEventForecast> out;
    for (const ShipmentEvents::ShipmentEvent& e : ShipmentEvents::GetShipmentEventsForFactory()) {
        FactoryEventForecast f;
        switch (e.eventType) {
            case ShipmentEvents::EventType::LocationFull:
                f.type = FactoryEventForecast::Type::LocationFull;
                break;
            case ShipmentEvents::EventType::FactoryFirstSlotFull:
                f.type = FactoryEventForecast::Type::FactoryFirstSlotFull;
                break;
            // Event types without a counterpart still go into the list, marked Other, so the
            // result has as many entries as the source.
            default:
                f.type = FactoryEventForecast::Type::Other;
                break;
        }
        f.utcTime = e.eventTime;
        // An event without a location keeps an empty display name. With one, the localised noun is
        // used if it exists, else the object's raw name.
        if (e.location) {
            const std::string name = e.location->name();
            f.locationDisplayName =
                Localisation::HasNounString(name) ? Localisation::GetNounString(name) : name;
        }
        out.push_back(std::move(f));
    }
    return out;
}

void MapNotificationsLink::Install() {
    // Lives as long as the process.
    static engine::Subscription queueStarted;
    // The guards keep a repeated call from subscribing twice, while the three callbacks below are
    // simply assigned again.
    if (!queueStarted.IsActive())
        queueStarted = MapStateEventController::OnQueueStarted.Subscribe(
            [] { NotificationController::ClearAllNotifications(); });
    // Quitting is the player leaving as much as minimising is: the reminders are scheduled either way.
    static engine::Subscription quitting;
    if (!quitting.IsActive())
        quitting = engine::Application::quitting().Subscribe(
            [] { NotificationController::OnApplicationWillQuit(); });
    NotificationSettings::textOf = [](const std::string& key) -> std::optional<std::string> {
        // An unknown key gives nullopt, so the caller can tell a missing text from a real one.
        if (!Localisation::HasString(key)) return std::nullopt;
        return Localisation::GetString(key);
    };
    ShipmentNotifications::forecastEvents = [] { return FactoryForecast(); };
    ObjectiveSystemNotifications::objectiveState = []() -> std::optional<ObjectiveNotificationState> {
        const objectives::ObjectiveSystemManager* system = objectives::ObjectiveSystemManager::instance();
        // Without an objective system there is no state at all, which differs from a state saying
        // that the objectives are not full.
        if (!system) return std::nullopt;
        ObjectiveNotificationState state;
        state.objectivesFull = system->AreObjectivesFull();
        state.utcTimeObjectivesWillBeFull = system->GetUTCTimeObjectivesWillBeFull();
        // Each event series that asks for it, with its next objective (a series without one places none).
        for (const auto& series : system->GetCustomDistributors()) {
            if (!series || !series->scheduleNotifications) continue;
            ObjectiveNotificationState::CustomDistributor d;
            d.scheduleNotifications = true;
            // A series with no next objective is still added, with its time left at the default.
            if (const auto* next = series->GetEarliestAvailableObjective())
                d.earliestObjectiveTime = next->objectiveBecomesAvailableUTC;
            d.notificationAction = Localisation::GetString(series->notificationAction);
            d.notificationBody = Localisation::GetString(series->notificationBody);
            state.customDistributors.push_back(std::move(d));
        }
        return state;
    };
}

// Clears the callbacks but keeps the two subscriptions, so a later Install has only the callbacks
// to fill.
void MapNotificationsLink::Uninstall() {
    NotificationSettings::textOf = nullptr;
    ShipmentNotifications::forecastEvents = nullptr;
    ObjectiveSystemNotifications::objectiveState = nullptr;
}
}  // namespace sy
