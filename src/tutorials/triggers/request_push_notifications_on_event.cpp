/*
 * Waits for one named game event and answers it with a permission request or with a tutorial that
 * takes its place. The listener is built at start from the fields read earlier and is taken down
 * on destruction. The actual asking is done through hooks in the runners' events, so without those
 * events, or with a hook left unset, the handler gives up and returns false.
 */
#include "tutorials/triggers/request_push_notifications_on_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "presentation/events/notify_on_event.h"
#include "round/assembly/round_context.h"
#include "tiles/map_context.h"
#include "tutorials/links/tile_tutorials_link.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_COMPONENT(RequestPushNotificationsOnEvent);

RequestPushNotificationsOnEvent::RequestPushNotificationsOnEvent() = default;
// The listener is not copied: a copy builds its own in Start. The runnerEvents pointer is copied,
// so both then use the same hooks, which this class does not own.
RequestPushNotificationsOnEvent::RequestPushNotificationsOnEvent(const RequestPushNotificationsOnEvent& other)
    : engine::Behaviour(other),
      eventName(other.eventName),
      timeBetween(other.timeBetween),
      noteType(other.noteType),
      conditionMustBeSet(other.conditionMustBeSet),
      playTutorialInsteadOfRequesting(other.playTutorialInsteadOfRequesting),
      runnerEvents(other.runnerEvents) {}
// Defined here, where NotifyOnEvent is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
RequestPushNotificationsOnEvent::~RequestPushNotificationsOnEvent() = default;

// The span in seconds. With 1 day, 2 hours and 30 minutes: (24 + 2) * 60 + 30 = 1590 minutes,
// times 60 = 95400. Widening days first makes the whole sum 64-bit, so a large number of days does
// not overflow an int.
std::int64_t RequestPushNotificationsOnEvent::minTimeBetweenRequests() const {
    return ((static_cast<std::int64_t>(timeBetween.days) * 24 + timeBetween.hours) * 60 +
            timeBetween.minutes) *
           60;
}

void RequestPushNotificationsOnEvent::Read(const engine::FieldReader& r) {
    // The field is a plain int because the header cannot name an enum nested in a class it only
    // forward-declares; the typed local is there for ReadName.
    auto event = static_cast<NotifyOnEvent::EventName>(eventName);
    NotifyOnEvent::ReadName(r, "eventName", event);
    eventName = static_cast<int>(event);
    if (r.Has("timeBetween")) {
        const engine::FieldReader t = r.Child("timeBetween");
        t.Read("days", timeBetween.days);
        t.Read("hours", timeBetween.hours);
        t.Read("minutes", timeBetween.minutes);
        if (timeBetween.days < 0 || timeBetween.hours < 0 || timeBetween.minutes < 0)
            r.Fail("timeBetween", "days, hours and minutes must be 0 or more");
    }
    r.Read("noteType", noteType);
    if (noteType != 0 && noteType != 1) r.Fail("noteType", "wants 0 (ports) or 1 (objectives)");
    if (r.Has("conditionMustBeSet")) conditionMustBeSet.Read(r.Child("conditionMustBeSet"));
    r.Read("playTutorialInsteadOfRequesting", playTutorialInsteadOfRequesting);
}

void RequestPushNotificationsOnEvent::Start() {
    // Events handed in beforehand win; the scene's link is only asked when there are none.
    if (!runnerEvents)
        if (TutorialsRoundLink* tutorials = TutorialsRoundLink::Of(*this))
            runnerEvents = &tutorials->runnerEvents();
    notify_ = std::make_unique<NotifyOnEvent>();
    notify_->SetHost(*this);
    notify_->ListenInRound(RoundContext::Of(*this));
    notify_->StartListening(static_cast<NotifyOnEvent::EventName>(eventName), [this] { HandleEvent(); });
}

void RequestPushNotificationsOnEvent::OnDestroy() {
    if (notify_) notify_->StopListening();
    notify_.reset();
}

bool RequestPushNotificationsOnEvent::HandleEvent() {
    if (!runnerEvents || !conditionMustBeSet.CheckCondition()) return false;
    // The hook is tested for being set before it is called with the minimum age in seconds.
    if (!runnerEvents->notificationsMayBeRequested ||
        !runnerEvents->notificationsMayBeRequested(minTimeBetweenRequests()))
        return false;
    if (playTutorialInsteadOfRequesting.empty()) {
        if (!runnerEvents->requestNotifications) return false;
        runnerEvents->requestNotifications(noteType);
        return true;
    }
    // Reached only when a tutorial replaces the request; a plain request is made even while a
    // tutorial is queued.
    if (TutorialQueue::HasTutorialQueued() ||
        MapContext::IsMapTutorialQueuedOrRunningOn(MapContext::Of(*this)))
        return false;
    return TileTutorialsLink::QueueIfNew(playTutorialInsteadOfRequesting);
}

}  // namespace sy
