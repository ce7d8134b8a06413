/*
 * Each update looks along the train's coming path, first for a blockage, then for other trains. A
 * blockage stops the engine at once; a train in front only sets a speed limit, which the engine
 * then obeys by braking. The limit is lifted when an update finds no train at any of the probed
 * points.
 */
#include "trains/components/driving/train_look_ahead.h"

#include "engine/log/log.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_control.h"
#include "trains/data/component_look_ahead_data.h"
#include "trains/train.h"
#include "trains/trains_container.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainLookAhead);

void TrainLookAhead::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    owner_ = dynamic_cast<Train*>(&host);
    data = std::dynamic_pointer_cast<ComponentLookAheadData>(d);
    if (!data) {
        engine::Log::Error(
            "TrainLookAhead attached with data that is not ComponentLookAheadData ({0}); it only "
            "stops at closed exits",
            d ? d->name : std::string("none"));
    }
}

bool TrainLookAhead::IsBlocked() const {
    if (!owner_) return false;
    float blockPosition = 0.0f;
    // Without data the default distance of 10 still lets the train stop at blockages.
    const float distance = data ? data->brokenTrackStopDistance : DEFAULT_BROKEN_TRACK_STOP_DISTANCE;
    return owner_->trackHistory().IsBlocked(distance, blockPosition);
}

void TrainLookAhead::TrainUpdate() {
    if (!owner_) return;
    TrainEngine* e = owner_->engine();
    const ITrainControl* c = owner_->controller();
    // While the controller is making a connection, a blocked path does not stop the train.
    if (IsBlocked() && !(c && c->IsMakingConnection())) {
        if (e) e->StopEngineImmediately();
        return;
    }
    if (data && data->slowForTrainsInFront()) {
        // The probing moves this copy, so the train's own history stays where it is.
        futureTracksCache.CopyHistory(owner_->trackHistory());
        float travelled = 0.0f;
        for (float point : data->lookAheadPoints) {
            // Points are distances from the train, but each move is relative to the last one:
            // points 5, 12 and 20 give moves of 5, 7 and 8.
            futureTracksCache.MoveForwards(point - travelled);
            travelled = point;
            if (CheckForTrain(futureTracksCache.GetPosition())) return;
        }
    }
    // The flag records that a limit was set, so the engine's map is touched only when there is one
    // to remove.
    if (isSlowingForTrainInFront) {
        if (e) e->RemoveSpeedLimit(SPEEDLIMIT_KEY);
        isSlowingForTrainInFront = false;
    }
}

bool TrainLookAhead::CheckForTrain(const engine::Vector3& position) {
    Train* other = GetOverlappingTrain(position);
    if (!other) return false;
    TrainEngine* e = owner_->engine();
    const TrainEngine* oe = other->engine();
    const float otherSpeed = oe ? oe->currentTrainSpeed : 0.0f;
    const float ownSpeed = e ? e->currentTrainSpeed : 0.0f;
    // With own speed 8, a train at 5 sets the limit to 5, while one at 12 sets none. A train
    // without an engine counts as standing still.
    if (otherSpeed <= 0.01f || otherSpeed <= ownSpeed) {
        if (e) e->SetSpeedLimit(SPEEDLIMIT_KEY, otherSpeed);
        isSlowingForTrainInFront = true;
    }
    // True for a faster train too, which ends the probing at this point.
    return true;
}

Train* TrainLookAhead::GetOverlappingTrain(const engine::Vector3& position) const {
    const TrainsContainer* container = TrainsContainer::instance();
    if (!container || !owner_ || !data) return nullptr;
    float distanceSq = 0.0f;
    // The point lies just ahead of this train, whose own carriages are most often the closest.
    Train* closest = container->GetTrainClosestTo(position, &distanceSq, owner_.Get());
    if (!closest || closest == owner_) return nullptr;
    // The cheap test first: most points have no train near them.
    if (!(distanceSq < data->minDistanceSq())) return nullptr;
    return IsTrainTravellingInSameDirection(*closest) ? closest : nullptr;
}

// Directions less than 90 degrees apart count as the same; crossing at a right angle or oncoming
// gives 0 or less, and such a train is ignored.
bool TrainLookAhead::IsTrainTravellingInSameDirection(const Train& other) const {
    return glm::dot(owner_->GetCurrentDirection(), other.GetCurrentDirection()) > 0.0f;
}

}  // namespace sy
