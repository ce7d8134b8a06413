#pragma once
// RequestPushNotificationsOnEvent: when a named game event happens, the flag condition holds, the device is
// not registered for notifications and the last request is older than `timeBetween`, asks the player for
// permission to send notes of a kind (0 ports, 1 objectives), or, with `playTutorialInsteadOfRequesting`,
// queues that tutorial instead when nothing is queued and no map tutorial runs (otherwise the event is
// let go). The first request ever is not held back (the last request then counts as 1 January 2000).
//
// Fields (scene): "eventName" (a named game event, by name or number), "timeBetween" ({"days", "hours",
// "minutes"}), "noteType" (0 | 1), "conditionMustBeSet" (a tutorial flag condition),
// "playTutorialInsteadOfRequesting" (a tutorial's resource path, optional).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "playerdata/records/tutorial_flag_condition.h"

namespace sy {

class NotifyOnEvent;
struct TutorialRunnerEvents;

class RequestPushNotificationsOnEvent : public engine::Behaviour {
  public:
    struct TimeBetweenRequests {
        int days = 0;
        int hours = 0;
        int minutes = 0;
    };

    int eventName = -1;
    TimeBetweenRequests timeBetween;
    int noteType = 0;
    TutorialFlagCondition conditionMustBeSet;
    std::string playTutorialInsteadOfRequesting;
    /// The runners' events whose notification hooks it uses; when not handed any, at start those of the
    /// tutorials its scene's context was given (none without: it requests nothing).
    TutorialRunnerEvents* runnerEvents = nullptr;

    RequestPushNotificationsOnEvent();
    RequestPushNotificationsOnEvent(const RequestPushNotificationsOnEvent& other);
    ~RequestPushNotificationsOnEvent() override;

    std::int64_t minTimeBetweenRequests() const;
    void Read(const engine::FieldReader& r);
    /// The event happened: requests (or queues the tutorial) when the conditions allow; true when it did.
    bool HandleEvent();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<NotifyOnEvent> notify_;
};

}  // namespace sy
