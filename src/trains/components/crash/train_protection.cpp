/*
 * Changes flags on a train's collision component when a protection is attached and sets them back
 * in CleanUp. Both components remember the collision component weakly and look it up again before
 * each use, so a train that has lost it is simply skipped. The invincibility also switches the
 * warnings off through the round and on again.
 */
#include "trains/components/crash/train_protection.h"

#include "trains/component_base/train_component_types.h"
#include "trains/crash/train_collision.h"
#include "trains/data/component_protection_data.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainInvincibility);
SY_REGISTER_TRAIN_COMPONENT(TrainPreventCrashes);

namespace {

std::weak_ptr<TrainComponent> CollisionOf(ITrainHost& host) {
    TrainCollision* c = host.GetTrainComponent<TrainCollision>();
    return c ? std::weak_ptr<TrainComponent>(c->shared_from_this()) : std::weak_ptr<TrainComponent>();
}

// Also rejects a component that still exists but has been detached. The cast relies on the pointer
// having come from CollisionOf, which stores nothing but a TrainCollision.
TrainCollision* Live(const std::weak_ptr<TrainComponent>& c) {
    const std::shared_ptr<TrainComponent> held = c.lock();
    return held && held->isAttached() ? static_cast<TrainCollision*>(held.get()) : nullptr;
}

/// Switches the train's warnings through its round; false when nobody can.
bool SwitchTrainWarnings(ITrainHost& host, bool enabled) {
    TrainsRound* round = TrainsRound::FindOf(host.trainBehaviour());
    return round && round->switchWarningSystem && round->switchWarningSystem(host, enabled);
}

}  // namespace

void TrainInvincibility::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentTrainInvincibilityData>(d);
    disabledCollision = CollisionOf(host);
    if (TrainCollision* c = Live(disabledCollision)) {
        // Missing data, or data of another type, falls to the other branch and makes the train
        // uncollidable.
        if (data && data->canStillHitOtherTrains) {
            c->SetCanSurviveCrashes(true);
        } else {
            c->SetCollidable(false);
        }
    }
    // The result is kept so that CleanUp turns warnings on only if this call managed to turn them
    // off.
    disabledWarningSystem = SwitchTrainWarnings(host, false);
}

void TrainInvincibility::CleanUp() {
    if (TrainCollision* c = Live(disabledCollision)) {
        // Sets both flags back whichever branch set one, so the data is not needed here.
        c->SetCollidable(true);
        c->SetCanSurviveCrashes(false);
    }
    if (disabledWarningSystem && train()) SwitchTrainWarnings(*train(), true);
    disabledCollision.reset();
    disabledWarningSystem = false;
}

void TrainPreventCrashes::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>&) {
    collision_ = CollisionOf(host);
    if (TrainCollision* c = Live(collision_)) c->SetTrainPreventCrashes(true);
}

void TrainPreventCrashes::CleanUp() {
    if (TrainCollision* c = Live(collision_)) c->SetTrainPreventCrashes(false);
    collision_.reset();
}

}  // namespace sy
