/*
 * Maps each position event name to the train, track connection, sign, zone, pickup or star event
 * behind it, and reduces that event's arguments to one transform for the callback. Bind hands over
 * to a single switch, which subscribes through the binding and reports whether the name has a
 * source. Events about a train go through AtLocomotive, which drops those without a locomotive,
 * while carriages, signs, splines, splashes and stars supply their own transform. The handlers run
 * after Bind has returned, so they hold copies of the callback and of the flags they need.
 */
#include "presentation/events/notify_on_position_event.h"

#include "round/assembly/round_context.h"
#include "round/pickups/pickup.h"
#include "round/stars/star_power_controller.h"
#include "round/stars/train_star_object.h"

#include <utility>

#include "engine/spline/spline.h"
#include "presentation/events/game_event_filters.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/zones/carriage_splash_trigger.h"
#include "track/connections/track_connection.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/components/crash/near_miss_tracker.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

using PositionEvent = NotifyOnPositionEvent::EventName;
using PositionCall = std::function<void(engine::Transform&)>;

/// The locomotive's transform, when the train has one.
void AtLocomotive(const Train* train, const PositionCall& call) {
    // Handlers pass on trains found through an engine or a collision record without checking them,
    // so null is accepted here and simply produces no call.
    if (!train) return;
    if (Carriage* loco = train->Locomotive()) call(loco->transform());
}

// Returns true for each name handled here, even when there is no round and nothing was subscribed;
// false means only that the name has no source. A new name needs a case here as well as an enum
// member.
bool BindPositionSources(PositionEvent name, GameEventBinding& b, const PositionCall& call) {
    switch (name) {
        case PositionEvent::TrainDespawned:
            // The transform is read while the event is being raised, so the callback gets a
            // reference into a train that is about to go and should not keep it.
            b.On(b.RoundTrains().trains.OnTrainWillBeDestroyed, [call](Train& t) { AtLocomotive(&t, call); });
            return true;
        case PositionEvent::TrainSpawned:
            b.On(b.RoundTrains().trains.OnTrainSpawned, [call](Train& t) { AtLocomotive(&t, call); });
            return true;
        case PositionEvent::TrainEntering:
            b.On(b.RoundTrains().trains.OnTrainBeganEntry, [call](Train& t) { AtLocomotive(&t, call); });
            return true;
        case PositionEvent::TrainExitCorrectTrack:
        case PositionEvent::TrainExitWrongTrack: {
            // One exit event serves both names. With the wrong-track name onTarget is false, so a
            // train off its target gives false == false and is reported, and a train on its target
            // is not.
            const bool onTarget = name == PositionEvent::TrainExitCorrectTrack;
            b.On(b.RoundTrains().trains.OnTrainBeganExit, [call, onTarget](Train& t) {
                if (t.IsOnTargetTrack() == onTarget) AtLocomotive(&t, call);
            });
            return true;
        }
        case PositionEvent::TrainRestarted:
            // The restart and stop events carry an engine, so a filter helper finds its train
            // first; the two cases use different helpers and are not interchangeable.
            b.On(b.RoundTrains().parts.OnTrainRestarted,
                 [call](TrainEngine& e) { AtLocomotive(GameEventFilters::RestartedTrain(e), call); });
            return true;
        case PositionEvent::TrainStopped:
            b.On(b.RoundTrains().parts.OnTrainStopped,
                 [call](TrainEngine& e) { AtLocomotive(GameEventFilters::EngineTrain(e), call); });
            return true;
        case PositionEvent::TrainCollision:
            b.On(b.RoundTrains().crashes.OnTrainCollision,
                 [call](const TrainCollisionData& d) { AtLocomotive(d.train.Get(), call); });
            return true;
        case PositionEvent::CarriageChangedTrack:
            // This name makes two subscriptions, so a carriage that enters a connection and later
            // leaves it calls back twice, each time with its own transform. The two names below
            // take one half each.
            b.On(b.RoundTrains().parts.OnCarriageEnteredConnection,
                 [call](Carriage& c) { call(c.transform()); });
            b.On(b.RoundTrains().parts.OnCarriageExitedConnection,
                 [call](Carriage& c) { call(c.transform()); });
            return true;
        case PositionEvent::CarriageEnteredTrackConnection:
            b.On(b.RoundTrains().parts.OnCarriageEnteredConnection,
                 [call](Carriage& c) { call(c.transform()); });
            return true;
        case PositionEvent::CarriageExitedTrackConnection:
            b.On(b.RoundTrains().parts.OnCarriageExitedConnection,
                 [call](Carriage& c) { call(c.transform()); });
            return true;
        case PositionEvent::TrackConnectionFinalized:
            // The spline's nodes are points of its object, so the spline's own transform stands for them.
            b.On(TrackConnection::OnFinalizedConnection, [call](TrackConnection& c) {
                // A connection without a spline has no place to report and is skipped.
                if (engine::Spline* s = c.spline()) call(s->transform());
            });
            return true;
        case PositionEvent::TrackConnectionFinalizedCorrect:
            // Uses the event that carries the train as well as the connection, because the filter
            // has to judge the pair. The place reported is therefore the locomotive, not the
            // spline as for the unfiltered name.
            b.On(b.RoundTrains().trains.OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                if (GameEventFilters::FinalizedCorrect(t, c)) AtLocomotive(&t, call);
            });
            return true;
        case PositionEvent::TrackConnectionFinalizedIncorrect:
            b.On(b.RoundTrains().trains.OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                if (GameEventFilters::FinalizedIncorrect(t, c, /*excludeWildcard=*/false))
                    AtLocomotive(&t, call);
            });
            return true;
        case PositionEvent::TrackLollipopSwitchedOn:
            // Signs belong to the round, so without one there is nothing to subscribe to, yet the
            // name still counts as handled. The zone, pickup and star cases follow the same
            // pattern.
            if (b.round)
                b.On(b.round->signs().OnTurnedOn, [call](TrackLollipop& sign) { call(sign.transform()); });
            return true;
        case PositionEvent::TrackLollipopSwitchedOff:
            if (b.round)
                b.On(b.round->signs().OnTurnedOff, [call](TrackLollipop& sign) { call(sign.transform()); });
            return true;
        case PositionEvent::TrackLollipopSuccess:
        case PositionEvent::TrackLollipopSuccessBig:
        case PositionEvent::TrackLollipopSuccessSmall: {
            const PositionEvent which = name;
            if (b.round)
                b.On(b.round->signs().OnLollipopSpinSuccess,
                     [call, which](TrackLollipop&, Train& t, Carriage&, bool big) {
                         // The plain success name takes every spin. For the small name the inner
                         // test is false, so only big == false matches; for the big name it is
                         // true, so only big == true does.
                         if (which == PositionEvent::TrackLollipopSuccess ||
                             big == (which == PositionEvent::TrackLollipopSuccessBig))
                             AtLocomotive(&t, call);
                     });
            return true;
        }
        case PositionEvent::TrackLollipopMISS:
            if (b.round)
                b.On(b.round->signs().OnLollipopSpinMiss,
                     [call](TrackLollipop&, Train& t) { AtLocomotive(&t, call); });
            return true;
        case PositionEvent::OnTouchBeganOnTrain:
            // The touch id and the touched point are dropped: the reaction plays at the
            // locomotive, wherever on the train the finger landed.
            b.On(b.RoundTrains().trains.OnTouchBeganOnTrain,
                 [call](Train& t, int, const engine::Vector3&) { AtLocomotive(&t, call); });
            return true;
        case PositionEvent::TrackHover:
            b.On(b.RoundTrains().trains.OnTrackHover,
                 [call](Train& t, Track*, Heading) { AtLocomotive(&t, call); });
            return true;
        case PositionEvent::TrackHoverCorrect:
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track* track, Heading h) {
                // The filter sees the hovered track and heading, but the place reported is still
                // the train's.
                if (GameEventFilters::HoverCorrect(t, track, h)) AtLocomotive(&t, call);
            });
            return true;
        case PositionEvent::TrackHoverIncorrect:
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverIncorrect(t, track, h)) AtLocomotive(&t, call);
            });
            return true;
        case PositionEvent::CollisionImminent:
            // Two trains are involved and only the first one's locomotive is reported, so one
            // event gives at most one call.
            b.On(b.RoundTrains().crashes.OnCollisionImminent,
                 [call](Train& first, Train&) { AtLocomotive(&first, call); });
            return true;
        case PositionEvent::SplashInWater:
            // The event already carries the effect's transform, so it is passed on unchanged.
            if (b.round)
                b.On(b.round->zones().OnSplashParticlesCreated, [call](engine::Transform& t) { call(t); });
            return true;
        case PositionEvent::PickedUpToken:
            // Reported at the locomotive that took the token, not at the pickup.
            if (b.round)
                b.On(b.round->pickups().OnPickedUpToken,
                     [call](Train& t, Pickup&) { AtLocomotive(&t, call); });
            return true;
        case PositionEvent::OnStarCollected:
            if (b.round)
                b.On(b.round->stars().OnStarCollected, [call](TrainStarObject* star) {
                    // The event passes a pointer, and a null star is ignored. The place is the
                    // star itself, unlike the token case above.
                    if (star) call(star->transform());
                });
            return true;
        default:
            // Sparks join when they are built; TrainBecameLate has no source.
            return false;
    }
}

}  // namespace

// The callback already takes a transform reference, so it is passed on as it is; missing places
// have been dropped before it is called.
bool NotifyOnPositionEvent::Bind(EventName name, GameEventBinding& binding,
                                 const std::function<void(engine::Transform&)>& call) {
    return BindPositionSources(name, binding, call);
}

}  // namespace sy
