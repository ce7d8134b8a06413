#include "presentation/events/notify_on_track_event.h"

#include <utility>

#include "presentation/events/game_event_filters.h"
#include "round/feedback/signs/track_lollipop.h"
#include "track/track.h"
#include "track/track_connection.h"
#include "track/track_gate.h"
#include "trains/train.h"
#include "trains/train_controller.h"

namespace sy {
namespace {

using E = NotifyOnTrackEvent::EventName;
using Call = std::function<void(Track*)>;

Track* EntranceTrack(const Train& t) {
    const TrackGate* gate = t.GetEntranceGate();
    return gate ? gate->track.Get() : nullptr;
}

bool BindSources(E name, GameEventBinding& b, const Call& call) {
    switch (name) {
        case E::TrainSpawned:
            b.On(Train::OnTrainSpawned, [call](Train& t) { call(EntranceTrack(t)); });
            return true;
        case E::TrainEntering:
            b.On(Train::OnTrainBeganEntry, [call](Train& t) { call(EntranceTrack(t)); });
            return true;
        case E::TrainExitCorrectTrack:
        case E::TrainExitWrongTrack: {
            const bool onTarget = name == E::TrainExitCorrectTrack;
            b.On(Train::OnTrainBeganExit, [call, onTarget](Train& t) {
                if (t.IsOnTargetTrack() == onTarget) call(t.exitingTrack());
            });
            return true;
        }
        case E::TrackConnectionFinalizedTo:
            b.On(TrackConnection::OnFinalizedConnection,
                 [call](TrackConnection& c) { call(c.to().track.Get()); });
            return true;
        case E::TrackConnectionFinalizedFrom:
            b.On(TrackConnection::OnFinalizedConnection,
                 [call](TrackConnection& c) { call(c.from().track.Get()); });
            return true;
        case E::TrackConnectionFinalizedToCorrect:
            b.On(TrainController::OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                if (GameEventFilters::FinalizedCorrect(t, c)) call(c.to().track.Get());
            });
            return true;
        case E::TrackConnectionFinalizedToIncorrect:
            b.On(TrainController::OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                if (GameEventFilters::FinalizedIncorrect(t, c, /*excludeWildcard=*/false))
                    call(c.to().track.Get());
            });
            return true;
        case E::TrackLollipopSwitchedOn:
            b.On(TrackLollipop::OnTurnedOn, [call](TrackLollipop& sign) { call(sign.track.Get()); });
            return true;
        case E::TrackLollipopSwitchedOff:
            b.On(TrackLollipop::OnTurnedOff, [call](TrackLollipop& sign) { call(sign.track.Get()); });
            return true;
        case E::TrackLollipopSuccess:
        case E::TrackLollipopSuccessBig:
        case E::TrackLollipopSuccessSmall: {
            const E which = name;
            b.On(TrackLollipop::OnLollipopSpinSuccess,
                 [call, which](TrackLollipop& sign, Train&, Carriage&, bool big) {
                     if (which == E::TrackLollipopSuccess || big == (which == E::TrackLollipopSuccessBig))
                         call(sign.track.Get());
                 });
            return true;
        }
        case E::TrackLollipopMISS:
            b.On(TrackLollipop::OnLollipopSpinMiss,
                 [call](TrackLollipop& sign, Train&) { call(sign.track.Get()); });
            return true;
        case E::TrackHover:
            b.On(TrainController::OnTrackHover, [call](Train&, Track* track, Heading) { call(track); });
            return true;
        case E::TrackHoverCorrect:
            b.On(TrainController::OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverCorrect(t, track, h)) call(track);
            });
            return true;
        case E::TrackHoverIncorrect:
            b.On(TrainController::OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverIncorrect(t, track, h)) call(track);
            });
            return true;
        default:
            return false;
    }
}

}  // namespace

bool NotifyOnTrackEvent::Bind(EventName name, GameEventBinding& binding,
                              const std::function<void(Track&)>& call) {
    // A train without a known track (not placed yet) has nothing to report.
    return BindSources(name, binding, [call](Track* track) {
        if (track) call(*track);
    });
}

}  // namespace sy
