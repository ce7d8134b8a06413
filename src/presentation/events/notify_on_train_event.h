#pragma once
// NotifyOnTrainEvent: a named event that also says which train it concerns. For events of places (a
// connection, a sign, a star) it is the live train closest to that place, which is no train when none is
// alive: receivers accept null. Values are stored in assets.
#include <cstdint>
#include <functional>

#include "presentation/events/game_event_hook.h"

namespace sy {

class Train;

class NotifyOnTrainEvent : public GameEventHook {
  public:
    using Notify = std::function<void(Train*)>;

    enum class EventName : std::int32_t {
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

    /// Stores both and subscribes to the name's source; an earlier subscription is not undone.
    void StartListening(EventName name, Notify callback);
    void StopListening();
    EventName listeningToEvent() const { return listeningToEvent_; }

  private:
    void Call(Train* train) const;

    Notify callback_;
    EventName listeningToEvent_ = EventName::None;
};

}  // namespace sy
