/*
 * Maps each track event name to its source and works out which track the event concerns: a train's
 * entrance or exit track, one end of a connection, a sign's track or the hovered one. The switch
 * works with a track pointer that may be null, and Bind wraps the caller's callback so that null
 * never reaches it. Cases can therefore pass on whatever they find without checking it. As with
 * the other hooks, handlers own copies of the callback because they outlive the call to Bind.
 */
#include "presentation/events/notify_on_track_event.h"

#include <utility>

#include "presentation/events/game_event_filters.h"
#include "round/assembly/round_context.h"
#include "round/feedback/signs/track_lollipop.h"
#include "track/connections/track_connection.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

using TrackEvent = NotifyOnTrackEvent::EventName;
using TrackCall = std::function<void(Track*)>;

// Null comes back both for a train without an entrance gate and for a gate whose track reference
// is empty; the wrapper made in Bind then drops the event.
Track* EntranceTrack(const Train& t) {
    const TrackGate* gate = t.GetEntranceGate();
    return gate ? gate->track.Get() : nullptr;
}

// The result tells whether the name has a source here, not whether a subscription was made: sign
// names return true without a round, too.
bool BindTrackSources(TrackEvent name, GameEventBinding& b, const TrackCall& call) {
    switch (name) {
        case TrackEvent::TrainSpawned:
            // Spawning and entering both report the track of the entrance gate, read when the
            // event is raised.
            b.On(b.RoundTrains().trains.OnTrainSpawned, [call](Train& t) { call(EntranceTrack(t)); });
            return true;
        case TrackEvent::TrainEntering:
            b.On(b.RoundTrains().trains.OnTrainBeganEntry, [call](Train& t) { call(EntranceTrack(t)); });
            return true;
        case TrackEvent::TrainExitCorrectTrack:
        case TrackEvent::TrainExitWrongTrack: {
            const bool onTarget = name == TrackEvent::TrainExitCorrectTrack;
            b.On(b.RoundTrains().trains.OnTrainBeganExit, [call, onTarget](Train& t) {
                // The comparison selects the exits: for the correct-track name onTarget is true
                // and only trains on their target pass, for the other name only those off it. The
                // track reported is the one being left by, not the entrance.
                if (t.IsOnTargetTrack() == onTarget) call(t.exitingTrack());
            });
            return true;
        }
        case TrackEvent::TrackConnectionFinalizedTo:
            // The To and From names share this event and differ only in the end they read, so
            // hooks for both names hear the same connection with different tracks.
            b.On(TrackConnection::OnFinalizedConnection,
                 [call](TrackConnection& c) { call(c.to().track.Get()); });
            return true;
        case TrackEvent::TrackConnectionFinalizedFrom:
            b.On(TrackConnection::OnFinalizedConnection,
                 [call](TrackConnection& c) { call(c.from().track.Get()); });
            return true;
        case TrackEvent::TrackConnectionFinalizedToCorrect:
            b.On(b.RoundTrains().trains.OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                // Correctness depends on the train, so this uses the trains' event instead of the
                // connection's own one. The destination end is reported.
                if (GameEventFilters::FinalizedCorrect(t, c)) call(c.to().track.Get());
            });
            return true;
        case TrackEvent::TrackConnectionFinalizedToIncorrect:
            b.On(b.RoundTrains().trains.OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                // Passing false keeps wildcard cases from being excluded; the position and train
                // hooks pass the same value, so a shared name filters alike in all three.
                if (GameEventFilters::FinalizedIncorrect(t, c, /*excludeWildcard=*/false))
                    call(c.to().track.Get());
            });
            return true;
        case TrackEvent::TrackLollipopSwitchedOn:
            if (b.round)
                b.On(b.round->signs().OnTurnedOn, [call](TrackLollipop& sign) { call(sign.track.Get()); });
            return true;
        case TrackEvent::TrackLollipopSwitchedOff:
            if (b.round)
                b.On(b.round->signs().OnTurnedOff, [call](TrackLollipop& sign) { call(sign.track.Get()); });
            return true;
        case TrackEvent::TrackLollipopSuccess:
        case TrackEvent::TrackLollipopSuccessBig:
        case TrackEvent::TrackLollipopSuccessSmall: {
            const TrackEvent which = name;
            if (b.round)
                b.On(b.round->signs().OnLollipopSpinSuccess,
                     [call, which](TrackLollipop& sign, Train&, Carriage&, bool big) {
                         // Any size passes for the plain name. Otherwise big must equal "the big
                         // name was asked for": a small spin under the small name is false ==
                         // false and reports the sign's track.
                         if (which == TrackEvent::TrackLollipopSuccess ||
                             big == (which == TrackEvent::TrackLollipopSuccessBig))
                             call(sign.track.Get());
                     });
            return true;
        }
        case TrackEvent::TrackLollipopMISS:
            if (b.round)
                b.On(b.round->signs().OnLollipopSpinMiss,
                     [call](TrackLollipop& sign, Train&) { call(sign.track.Get()); });
            return true;
        case TrackEvent::TrackHover:
            // The hovered track is passed on unfiltered; the two names below ask the filter about
            // train, track and heading first.
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train&, Track* track, Heading) { call(track); });
            return true;
        case TrackEvent::TrackHoverCorrect:
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverCorrect(t, track, h)) call(track);
            });
            return true;
        case TrackEvent::TrackHoverIncorrect:
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverIncorrect(t, track, h)) call(track);
            });
            return true;
        default:
            return false;
    }
}

}  // namespace

// Adapts a callback that takes a reference to the pointer form used by the switch. The null test
// here is the single place that protects the dereference, so a case must not bypass this wrapper.
bool NotifyOnTrackEvent::Bind(EventName name, GameEventBinding& binding,
                              const std::function<void(Track&)>& call) {
    // A train without a known track (not placed yet) has nothing to report.
    return BindTrackSources(name, binding, [call](Track* track) {
        if (track) call(*track);
    });
}

}  // namespace sy
