#include "presentation/events/notify_on_train_event.h"

#include "round/pickups/pickup.h"
#include "round/stars/star_power_controller.h"
#include "round/stars/train_star_object.h"

#include <utility>

#include "engine/object/transform.h"
#include "presentation/events/game_event_filters.h"
#include "round/feedback/signs/track_lollipop.h"
#include "track/track.h"
#include "track/track_connection.h"
#include "trains/components/near_miss_tracker.h"
#include "trains/components/train_engine.h"
#include "trains/train.h"
#include "trains/train_collision.h"
#include "trains/train_collision_data.h"
#include "trains/train_controller.h"
#include "trains/trains_container.h"

namespace sy {
namespace {

using E = NotifyOnTrainEvent::EventName;
using Call = std::function<void(Train*)>;

Train* ClosestTrainTo(const engine::Vector3& position) {
    const TrainsContainer* trains = TrainsContainer::instance();
    return trains ? trains->GetTrainClosestTo(position) : nullptr;
}

bool BindSources(E name, GameEventBinding& b, const Call& call) {
    switch (name) {
        case E::TrainDespawned:
            b.On(Train::OnTrainWillBeDestroyed, [call](Train& t) { call(&t); });
            return true;
        case E::TrainSpawned:
            b.On(Train::OnTrainSpawned, [call](Train& t) { call(&t); });
            return true;
        case E::TrainEntering:
            b.On(Train::OnTrainBeganEntry, [call](Train& t) { call(&t); });
            return true;
        case E::TrainExitCorrectTrack:
        case E::TrainExitWrongTrack: {
            const bool onTarget = name == E::TrainExitCorrectTrack;
            b.On(Train::OnTrainBeganExit, [call, onTarget](Train& t) {
                if (t.IsOnTargetTrack() == onTarget) call(&t);
            });
            return true;
        }
        case E::TrainStarted:
            b.On(TrainEngine::StaticOnTrainRestarted, [call](TrainEngine& e) {
                if (Train* t = GameEventFilters::RestartedTrain(e)) call(t);
            });
            return true;
        case E::TrainStopped:
            b.On(TrainEngine::StaticOnTrainStopped,
                 [call](TrainEngine& e) { call(GameEventFilters::EngineTrain(e)); });
            return true;
        case E::TrainCollision:
            b.On(TrainCollision::OnTrainCollision,
                 [call](const TrainCollisionData& d) { call(d.train.Get()); });
            return true;
        case E::TrackConnectionFinalized:
            b.On(TrackConnection::OnFinalizedConnection,
                 [call](TrackConnection& c) { call(ClosestTrainTo(c.from().Position())); });
            return true;
        case E::TrackConnectionFinalizedCorrect:
            b.On(TrainController::OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                if (GameEventFilters::FinalizedCorrect(t, c)) call(&t);
            });
            return true;
        case E::TrackConnectionFinalizedIncorrect:
            b.On(TrainController::OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                if (GameEventFilters::FinalizedIncorrect(t, c, /*excludeWildcard=*/false)) call(&t);
            });
            return true;
        case E::TrackLollipopSwitchedOn:
            b.On(TrackLollipop::OnTurnedOn,
                 [call](TrackLollipop& sign) { call(ClosestTrainTo(sign.transform().position())); });
            return true;
        case E::TrackLollipopSwitchedOff:
            b.On(TrackLollipop::OnTurnedOff,
                 [call](TrackLollipop& sign) { call(ClosestTrainTo(sign.transform().position())); });
            return true;
        case E::TrackLollipopSuccess:
        case E::TrackLollipopSuccessBig:
        case E::TrackLollipopSuccessSmall: {
            const E which = name;
            b.On(TrackLollipop::OnLollipopSpinSuccess,
                 [call, which](TrackLollipop&, Train& t, Carriage&, bool big) {
                     if (which == E::TrackLollipopSuccess || big == (which == E::TrackLollipopSuccessBig))
                         call(&t);
                 });
            return true;
        }
        case E::TrackLollipopMISS:
            b.On(TrackLollipop::OnLollipopSpinMiss, [call](TrackLollipop&, Train& t) { call(&t); });
            return true;
        case E::TrackHover:
            b.On(TrainController::OnTrackHover, [call](Train& t, Track*, Heading) { call(&t); });
            return true;
        case E::TrackHoverCorrect:
            b.On(TrainController::OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverCorrect(t, track, h)) call(&t);
            });
            return true;
        case E::TrackHoverIncorrect:
            b.On(TrainController::OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverIncorrect(t, track, h)) call(&t);
            });
            return true;
        case E::CollisionImminent:
            b.On(TrainCollisionWarningEvents::OnCollisionImminent,
                 [call](Train& first, Train&) { call(&first); });
            return true;
        case E::PickedUpToken:
            b.On(Pickup::OnPickedUpToken, [call](Train& t, Pickup&) { call(&t); });
            return true;
        case E::OnStarCollected:
            b.On(StarPowerController::OnStarCollected, [call](TrainStarObject* star) {
                if (star) call(ClosestTrainTo(star->transform().position()));
            });
            return true;
        default:
            // TrainBecameLate, OnStarsLost and OnDayTimeExtended have no source.
            return false;
    }
}

}  // namespace

bool NotifyOnTrainEvent::Bind(EventName name, GameEventBinding& binding,
                              const std::function<void(Train*)>& call) {
    return BindSources(name, binding, call);
}

}  // namespace sy
