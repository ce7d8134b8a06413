#pragma once
// NotifyOnPositionEvent: a named event that also says where it happened: the callback receives the
// transform of the locomotive, carriage, sign or effect concerned, so a reaction plays at that place.
// Values are stored in assets; where a name is also a NotifyOnEvent name it has the same value and source.
#include <cstdint>
#include <functional>

#include "presentation/events/object_event_hook.h"

namespace engine {
class Transform;
}

namespace sy {

enum class NotifyOnPositionEventName : std::int32_t {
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

class NotifyOnPositionEvent : public ObjectEventHook<NotifyOnPositionEventName, engine::Transform&> {
  protected:
    bool Bind(EventName name, GameEventBinding& binding,
              const std::function<void(engine::Transform&)>& call) override;
};

}  // namespace sy
