/*
 * Stops a train's particle emission when its locomotive enters the trigger and resumes it when the
 * locomotive leaves. Both trigger events go through LocomotiveAnimator, so other carriages and
 * unrelated colliders have no effect. The activeTrains list records whose emission this zone has
 * stopped and links the two events.
 */
#include "trains/feedback/disable_train_particles_zone.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"
#include "trains/train_animator.h"

namespace sy {

SY_REGISTER_COMPONENT(DisableTrainParticlesZone);

namespace {

/// The animator of the train whose locomotive the collider belongs to, or null.
TrainAnimator* LocomotiveAnimator(engine::Collider& other) {
    const auto* carriage = other.gameObject().GetComponent<Carriage>();
    if (!carriage || !carriage->IsLocomotive() || !carriage->train()) return nullptr;
    return carriage->train()->trainAnimator.Get();
}

}  // namespace

void DisableTrainParticlesZone::OnTriggerEnter(engine::Collider& other) {
    TrainAnimator* animator = LocomotiveAnimator(other);
    if (!animator) return;
    // A repeated enter for a listed animator neither adds a second entry nor calls
    // StopParticleEmission again.
    if (std::any_of(activeTrains.begin(), activeTrains.end(),
                    [&](const engine::Ref<TrainAnimator>& r) { return r.id() == animator->id(); }))
        return;
    activeTrains.emplace_back(*animator);
    animator->StopParticleEmission();
}

void DisableTrainParticlesZone::OnTriggerExit(engine::Collider& other) {
    TrainAnimator* animator = LocomotiveAnimator(other);
    if (!animator) return;
    auto it = std::find_if(activeTrains.begin(), activeTrains.end(),
                           [&](const engine::Ref<TrainAnimator>& r) { return r.id() == animator->id(); });
    // An exit with no recorded entry resumes nothing, so emission is continued only where this
    // zone stopped it.
    if (it == activeTrains.end()) return;
    activeTrains.erase(it);
    animator->ContinueParticleEmission();
}

}  // namespace sy
