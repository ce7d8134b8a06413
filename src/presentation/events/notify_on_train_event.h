#pragma once
// NotifyOnTrainEvent: a named event that also says which train it concerns. For events of places (a
// connection, a sign, a star) it is the live train closest to that place, which is no train when none is
// alive: receivers accept null. Values are stored in assets.
#include <cstdint>
#include <functional>

#include "presentation/events/object_event_hook.h"

namespace sy {

class Train;

enum class NotifyOnTrainEventName : std::int32_t {
    None = -1,
    TrainDespawned = 90,
    TrainSpawned = 99,
    TrainEntering = 100,
    TrainExitCorrectTrack = 101,
    TrainExitWrongTrack = 102,
    TrainStarted = 103,
    TrainStopped = 104,
    TrainBecameLate = 105,
    TrainCollision = 120,
    TrackConnectionFinalized = 200,
    TrackConnectionFinalizedCorrect = 206,
    TrackConnectionFinalizedIncorrect = 207,
    TrackLollipopSwitchedOn = 210,
    TrackLollipopSwitchedOff = 211,
    TrackLollipopSuccess = 212,
    TrackLollipopSuccessBig = 213,
    TrackLollipopSuccessSmall = 214,
    TrackLollipopMISS = 220,
    PickedUpToken = 300,
    OnStarCollected = 500,
    OnStarsLost = 501,
    OnDayTimeExtended = 502,
    TrackHover = 700,
    TrackHoverCorrect = 701,
    TrackHoverIncorrect = 702,
    CollisionImminent = 800,
};

class NotifyOnTrainEvent : public ObjectEventHook<NotifyOnTrainEventName, Train*> {
  protected:
    bool Bind(EventName name, GameEventBinding& binding, const std::function<void(Train*)>& call) override;
};

}  // namespace sy
