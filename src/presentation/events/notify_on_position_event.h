#pragma once
// NotifyOnPositionEvent: a named event that also says where it happened: the callback receives the
// transform of the locomotive, carriage, sign or effect concerned, so a reaction plays at that place.
// Values are stored in assets; where a name is also a NotifyOnEvent name it has the same value and source.
#include <cstdint>
#include <functional>

#include "presentation/events/game_event_hook.h"

namespace engine {
class Transform;
}

namespace sy {

class NotifyOnPositionEvent : public GameEventHook {
  public:
    using Notify = std::function<void(engine::Transform&)>;

    enum class EventName : std::int32_t {
        None = -1,
        TrainDespawned = 90,
        TrainSpawned = 99,
        TrainEntering = 100,
        TrainExitCorrectTrack = 101,
        TrainExitWrongTrack = 102,
        TrainRestarted = 103,
        TrainStopped = 104,
        TrainBecameLate = 105,
        TrainCollision = 120,
        CarriageChangedTrack = 160,
        CarriageEnteredTrackConnection = 161,
        CarriageExitedTrackConnection = 162,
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
        OnTouchBeganOnTrain = 690,
        TrackHover = 700,
        TrackHoverCorrect = 701,
        TrackHoverIncorrect = 702,
        CollisionImminent = 800,
        CloseCollisionSparks = 810,
        SplashInWater = 818,
    };

    /// Stores both and subscribes to the name's source; an earlier subscription is not undone.
    void StartListening(EventName name, Notify callback);
    void StopListening();
    EventName listeningToEvent() const { return listeningToEvent_; }

  private:
    void Call(engine::Transform& where) const;

    Notify callback_;
    EventName listeningToEvent_ = EventName::None;
};

}  // namespace sy
