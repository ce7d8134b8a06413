#pragma once
// NotifyOnTrackEvent: a named event that also says which track it concerns: the track a train entered
// from or leaves by, either end of a finalised connection, a sign's track or the hovered track.
// Values are stored in assets.
#include <cstdint>
#include <functional>

#include "presentation/events/object_event_hook.h"

namespace sy {

class Track;

enum class NotifyOnTrackEventName : std::int32_t {
    None = -1,
    TrainSpawned = 99,
    TrainEntering = 100,
    TrainExitCorrectTrack = 101,
    TrainExitWrongTrack = 102,
    TrackConnectionFinalizedTo = 200,
    TrackConnectionFinalizedFrom = 201,
    TrackConnectionFinalizedToCorrect = 206,
    TrackConnectionFinalizedToIncorrect = 207,
    TrackLollipopSwitchedOn = 210,
    TrackLollipopSwitchedOff = 211,
    TrackLollipopSuccess = 212,
    TrackLollipopSuccessBig = 213,
    TrackLollipopSuccessSmall = 214,
    TrackLollipopMISS = 220,
    TrackHover = 700,
    TrackHoverCorrect = 701,
    TrackHoverIncorrect = 702,
};

class NotifyOnTrackEvent : public ObjectEventHook<NotifyOnTrackEventName, Track&> {
  protected:
    bool Bind(EventName name, GameEventBinding& binding, const std::function<void(Track&)>& call) override;
};

}  // namespace sy
