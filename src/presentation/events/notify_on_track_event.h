#pragma once
// NotifyOnTrackEvent: a named event that also says which track it concerns: the track a train entered
// from or leaves by, either end of a finalised connection, a sign's track or the hovered track.
// Values are stored in assets.
#include <cstdint>
#include <functional>

#include "presentation/events/game_event_ids.h"
#include "presentation/events/object_event_hook.h"

namespace sy {

class Track;

enum class NotifyOnTrackEventName : std::int32_t {
    None = -1,
    TrainSpawned = game_event_id::TrainSpawned,
    TrainEntering = game_event_id::TrainEntering,
    TrainExitCorrectTrack = game_event_id::TrainExitCorrectTrack,
    TrainExitWrongTrack = game_event_id::TrainExitWrongTrack,
    TrackConnectionFinalizedTo = game_event_id::TrackConnectionFinalized,
    TrackConnectionFinalizedFrom = game_event_id::TrackConnectionFinalizedFrom,
    TrackConnectionFinalizedToCorrect = game_event_id::TrackConnectionFinalizedCorrect,
    TrackConnectionFinalizedToIncorrect = game_event_id::TrackConnectionFinalizedIncorrect,
    TrackLollipopSwitchedOn = game_event_id::TrackLollipopSwitchedOn,
    TrackLollipopSwitchedOff = game_event_id::TrackLollipopSwitchedOff,
    TrackLollipopSuccess = game_event_id::TrackLollipopSuccess,
    TrackLollipopSuccessBig = game_event_id::TrackLollipopSuccessBig,
    TrackLollipopSuccessSmall = game_event_id::TrackLollipopSuccessSmall,
    TrackLollipopMISS = game_event_id::TrackLollipopMISS,
    TrackHover = game_event_id::TrackHover,
    TrackHoverCorrect = game_event_id::TrackHoverCorrect,
    TrackHoverIncorrect = game_event_id::TrackHoverIncorrect,
};

class NotifyOnTrackEvent : public ObjectEventHook<NotifyOnTrackEventName, Track&> {
  protected:
    bool Bind(EventName name, GameEventBinding& binding, const std::function<void(Track&)>& call) override;
};

}  // namespace sy
