#pragma once
// NotifyOnPositionEvent: a named event that also says where it happened: the callback receives the
// transform of the locomotive, carriage, sign or effect concerned, so a reaction plays at that place.
// Values are stored in assets; where a name is also a NotifyOnEvent name it has the same value and source.
#include <cstdint>
#include <functional>

#include "presentation/events/game_event_ids.h"
#include "presentation/events/object_event_hook.h"

namespace engine {
class Transform;
}

namespace sy {

enum class NotifyOnPositionEventName : std::int32_t {
    None = -1,
    TrainDespawned = game_event_id::TrainDespawned,
    TrainSpawned = game_event_id::TrainSpawned,
    TrainEntering = game_event_id::TrainEntering,
    TrainExitCorrectTrack = game_event_id::TrainExitCorrectTrack,
    TrainExitWrongTrack = game_event_id::TrainExitWrongTrack,
    TrainRestarted = game_event_id::TrainRestarted,
    TrainStopped = game_event_id::TrainStopped,
    TrainBecameLate = game_event_id::TrainBecameLate,
    TrainCollision = game_event_id::TrainCollision,
    CarriageChangedTrack = game_event_id::CarriageChangedTrack,
    CarriageEnteredTrackConnection = game_event_id::CarriageEnteredTrackConnection,
    CarriageExitedTrackConnection = game_event_id::CarriageExitedTrackConnection,
    TrackConnectionFinalized = game_event_id::TrackConnectionFinalized,
    TrackConnectionFinalizedCorrect = game_event_id::TrackConnectionFinalizedCorrect,
    TrackConnectionFinalizedIncorrect = game_event_id::TrackConnectionFinalizedIncorrect,
    TrackLollipopSwitchedOn = game_event_id::TrackLollipopSwitchedOn,
    TrackLollipopSwitchedOff = game_event_id::TrackLollipopSwitchedOff,
    TrackLollipopSuccess = game_event_id::TrackLollipopSuccess,
    TrackLollipopSuccessBig = game_event_id::TrackLollipopSuccessBig,
    TrackLollipopSuccessSmall = game_event_id::TrackLollipopSuccessSmall,
    TrackLollipopMISS = game_event_id::TrackLollipopMISS,
    PickedUpToken = game_event_id::PickedUpToken,
    OnStarCollected = game_event_id::OnStarCollected,
    OnTouchBeganOnTrain = game_event_id::OnTouchBeganOnTrain,
    TrackHover = game_event_id::TrackHover,
    TrackHoverCorrect = game_event_id::TrackHoverCorrect,
    TrackHoverIncorrect = game_event_id::TrackHoverIncorrect,
    CollisionImminent = game_event_id::CollisionImminent,
    CloseCollisionSparks = game_event_id::CloseCollisionSparks,
    SplashInWater = game_event_id::SplashInWater,
};

class NotifyOnPositionEvent : public ObjectEventHook<NotifyOnPositionEventName, engine::Transform&> {
  protected:
    bool Bind(EventName name, GameEventBinding& binding,
              const std::function<void(engine::Transform&)>& call) override;
};

}  // namespace sy
