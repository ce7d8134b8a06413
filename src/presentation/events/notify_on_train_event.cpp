/*
 * Maps each train event name to its source and hands the train concerned to the callback. Most
 * events carry the train or lead to it through an engine or a collision record; for connections,
 * switched signs and stars, which carry none, the train closest to the place is looked up when the
 * event is raised. The callback takes a pointer, and several of these paths can deliver null, so a
 * receiver has to check it. Bind only forwards to the switch, whose result says whether the name
 * has a source.
 */
#include "presentation/events/notify_on_train_event.h"

#include "round/assembly/round_context.h"
#include "round/pickups/pickup.h"
#include "round/stars/star_power_controller.h"
#include "round/stars/train_star_object.h"

#include <utility>

#include "engine/object/transform.h"
#include "presentation/events/game_event_filters.h"
#include "round/feedback/signs/track_lollipop.h"
#include "track/connections/track_connection.h"
#include "track/track.h"
#include "trains/components/crash/near_miss_tracker.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_container.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

using TrainEvent = NotifyOnTrainEvent::EventName;
using TrainCall = std::function<void(Train*)>;

// Gives null when there is no trains container. The answer is a choice by distance at the moment
// of the call, not a record of which train caused the event.
Train* ClosestTrainTo(const engine::Vector3& position) {
    const TrainsContainer* trains = TrainsContainer::instance();
    return trains ? trains->GetTrainClosestTo(position) : nullptr;
}

// True means that the name is handled, even where a missing round leaves nothing subscribed.
// Handlers copy the callback because they run long after this returns.
bool BindTrainSources(TrainEvent name, GameEventBinding& b, const TrainCall& call) {
    switch (name) {
        case TrainEvent::TrainDespawned:
            // The pointer refers to a train about to be destroyed, so a receiver must finish with
            // it during the call.
            b.On(b.RoundTrains().trains.OnTrainWillBeDestroyed, [call](Train& t) { call(&t); });
            return true;
        case TrainEvent::TrainSpawned:
            b.On(b.RoundTrains().trains.OnTrainSpawned, [call](Train& t) { call(&t); });
            return true;
        case TrainEvent::TrainEntering:
            b.On(b.RoundTrains().trains.OnTrainBeganEntry, [call](Train& t) { call(&t); });
            return true;
        case TrainEvent::TrainExitCorrectTrack:
        case TrainEvent::TrainExitWrongTrack: {
            const bool onTarget = name == TrainEvent::TrainExitCorrectTrack;
            b.On(b.RoundTrains().trains.OnTrainBeganExit, [call, onTarget](Train& t) {
                // Reports a train only if its being on target agrees with the name: for the
                // wrong-track name onTarget is false, so a train on its target gives true == false
                // and is skipped.
                if (t.IsOnTargetTrack() == onTarget) call(&t);
            });
            return true;
        }
        case TrainEvent::TrainStarted:
            b.On(b.RoundTrains().parts.OnTrainRestarted, [call](TrainEngine& e) {
                // A restart for which the filter finds no train is dropped here, whereas the stop
                // case below passes the lookup's result on unchecked.
                if (Train* t = GameEventFilters::RestartedTrain(e)) call(t);
            });
            return true;
        case TrainEvent::TrainStopped:
            b.On(b.RoundTrains().parts.OnTrainStopped,
                 [call](TrainEngine& e) { call(GameEventFilters::EngineTrain(e)); });
            return true;
        case TrainEvent::TrainCollision:
            // The collision record holds a reference to the train, and its result goes to the
            // callback even if it is null.
            b.On(b.RoundTrains().crashes.OnTrainCollision,
                 [call](const TrainCollisionData& d) { call(d.train.Get()); });
            return true;
        case TrainEvent::TrackConnectionFinalized:
            // The connection's own event names no train, so the one nearest to the starting end
            // stands for it. The correct and incorrect names use an event that carries the train
            // and need no such lookup.
            b.On(TrackConnection::OnFinalizedConnection,
                 [call](TrackConnection& c) { call(ClosestTrainTo(c.from().Position())); });
            return true;
        case TrainEvent::TrackConnectionFinalizedCorrect:
            b.On(b.RoundTrains().trains.OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                if (GameEventFilters::FinalizedCorrect(t, c)) call(&t);
            });
            return true;
        case TrainEvent::TrackConnectionFinalizedIncorrect:
            b.On(b.RoundTrains().trains.OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                // With false for excludeWildcard, wildcard cases are not left out of the incorrect
                // ones.
                if (GameEventFilters::FinalizedIncorrect(t, c, /*excludeWildcard=*/false)) call(&t);
            });
            return true;
        case TrainEvent::TrackLollipopSwitchedOn:
            if (b.round)
                b.On(b.round->signs().OnTurnedOn,
                     [call](TrackLollipop& sign) { call(ClosestTrainTo(sign.transform().position())); });
            return true;
        case TrainEvent::TrackLollipopSwitchedOff:
            if (b.round)
                b.On(b.round->signs().OnTurnedOff,
                     [call](TrackLollipop& sign) { call(ClosestTrainTo(sign.transform().position())); });
            return true;
        case TrainEvent::TrackLollipopSuccess:
        case TrainEvent::TrackLollipopSuccessBig:
        case TrainEvent::TrackLollipopSuccessSmall: {
            const TrainEvent which = name;
            if (b.round)
                b.On(b.round->signs().OnLollipopSpinSuccess,
                     [call, which](TrackLollipop&, Train& t, Carriage&, bool big) {
                         // For the small name the right-hand side is false, so a spin with big ==
                         // false passes and a big one does not. The plain name skips the size
                         // test.
                         if (which == TrainEvent::TrackLollipopSuccess ||
                             big == (which == TrainEvent::TrackLollipopSuccessBig))
                             call(&t);
                     });
            return true;
        }
        case TrainEvent::TrackLollipopMISS:
            if (b.round)
                b.On(b.round->signs().OnLollipopSpinMiss, [call](TrackLollipop&, Train& t) { call(&t); });
            return true;
        case TrainEvent::TrackHover:
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track*, Heading) { call(&t); });
            return true;
        case TrainEvent::TrackHoverCorrect:
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track* track, Heading h) {
                // The track and heading serve only the filter; the callback receives just the
                // train.
                if (GameEventFilters::HoverCorrect(t, track, h)) call(&t);
            });
            return true;
        case TrainEvent::TrackHoverIncorrect:
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverIncorrect(t, track, h)) call(&t);
            });
            return true;
        case TrainEvent::CollisionImminent:
            // Only the first of the two trains is reported, as in the position hook, so the second
            // must not be expected from this call.
            b.On(b.RoundTrains().crashes.OnCollisionImminent, [call](Train& first, Train&) { call(&first); });
            return true;
        case TrainEvent::PickedUpToken:
            if (b.round) b.On(b.round->pickups().OnPickedUpToken, [call](Train& t, Pickup&) { call(&t); });
            return true;
        case TrainEvent::OnStarCollected:
            if (b.round)
                b.On(b.round->stars().OnStarCollected, [call](TrainStarObject* star) {
                    // A null star is skipped, but a star with no train to be found still calls
                    // back, with null.
                    if (star) call(ClosestTrainTo(star->transform().position()));
                });
            return true;
        default:
            // TrainBecameLate, OnStarsLost and OnDayTimeExtended have no source.
            return false;
    }
}

}  // namespace

// Unlike the track hook, this passes the callback on without a null filter, so "no train found"
// reaches the receiver as a null pointer.
bool NotifyOnTrainEvent::Bind(EventName name, GameEventBinding& binding,
                              const std::function<void(Train*)>& call) {
    return BindTrainSources(name, binding, call);
}

}  // namespace sy
