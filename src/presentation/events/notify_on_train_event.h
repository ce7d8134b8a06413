#pragma once
// NotifyOnTrainEvent: a named event that also says which train it concerns. For events of places (a
// connection, a sign, a star) it is the live train closest to that place, which is no train when none is
// alive: receivers accept null. Values are stored in assets.
#include <cstdint>
#include <functional>

#include "presentation/events/game_event_ids.h"
#include "presentation/events/object_event_hook.h"

namespace sy {

class Train;

enum class NotifyOnTrainEventName : std::int32_t {
    None = -1,
    TrainDespawned = game_event_id::TrainDespawned,
    TrainSpawned = game_event_id::TrainSpawned,
    TrainEntering = game_event_id::TrainEntering,
    TrainExitCorrectTrack = game_event_id::TrainExitCorrectTrack,
    TrainExitWrongTrack = game_event_id::TrainExitWrongTrack,
    TrainStarted = game_event_id::TrainRestarted,
    TrainStopped = game_event_id::TrainStopped,
    TrainBecameLate = game_event_id::TrainBecameLate,
    TrainCollision = game_event_id::TrainCollision,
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
    OnStarsLost = game_event_id::OnStarBarReset,
    OnDayTimeExtended = game_event_id::OnStarPowerFilled,
    TrackHover = game_event_id::TrackHover,
    TrackHoverCorrect = game_event_id::TrackHoverCorrect,
    TrackHoverIncorrect = game_event_id::TrackHoverIncorrect,
    CollisionImminent = game_event_id::CollisionImminent,
};

class NotifyOnTrainEvent : public ObjectEventHook<NotifyOnTrainEventName, Train*> {
  protected:
    bool Bind(EventName name, GameEventBinding& binding, const std::function<void(Train*)>& call) override;
};

}  // namespace sy
