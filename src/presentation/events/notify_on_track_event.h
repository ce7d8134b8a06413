#pragma once
// NotifyOnTrackEvent: a named event that also says which track it concerns: the track a train entered
// from or leaves by, either end of a finalised connection, a sign's track or the hovered track.
// Values are stored in assets.
#include <cstdint>
#include <functional>

#include "presentation/events/game_event_hook.h"

namespace sy {

class Track;

class NotifyOnTrackEvent : public GameEventHook {
  public:
    using Notify = std::function<void(Track&)>;

    enum class EventName : std::int32_t {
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

    /// Stores both and subscribes to the name's source; an earlier subscription is not undone.
    void StartListening(EventName name, Notify callback);
    void StopListening();
    EventName listeningToEvent() const { return listeningToEvent_; }

  private:
    void Call(Track* track) const;

    Notify callback_;
    EventName listeningToEvent_ = EventName::None;
};

}  // namespace sy
