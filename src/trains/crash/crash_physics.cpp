/*
 * Releases a crashed train's carriages into the physics simulation and pushes them about. When the
 * round reports a crash, the component picks out its own train, then enables colliders, frees and
 * hinges the bodies and attaches contact effects, in that order. The impact asset keeps nothing
 * about a crash: it reduces the collision record to one strength value, reads three curves at it
 * and applies the results to the carriages it is handed.
 */
#include "trains/crash/crash_physics.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/pool_manager.h"
#include "trains/carriage/carriage.h"
#include "trains/component_base/data_fields.h"
#include "trains/component_base/train_component_types.h"
#include "trains/crash/crash_effects.h"
#include "trains/crash/train_collision_data.h"
#include "trains/data/component_crash_data.h"
#include "trains/train.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainCrashForces);
SY_REGISTER_DATA_ASSET(TrainCrashImpactForces);

namespace {

engine::Rigidbody* FirstBody(Carriage& c) {
    return c.gameObject().GetComponentInChildren<engine::Rigidbody>(true);
}

}  // namespace

void TrainCrashForces::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentTrainCrashForces>(d);
    Train* own = dynamic_cast<Train*>(&host.trainBehaviour());
    crashed_ = TrainsRound::Of(host.trainBehaviour())
                   .trains.OnTrainCrashed.Subscribe([this, own](Train& crashed, const TrainCollisionData&) {
                       // The event covers every train of the round, so other trains' crashes are
                       // filtered out here. A host that isn't a Train leaves own null, which
                       // matches no crash.
                       if (&crashed != own) return;
                       EnableColliders(true);
                       EnterPhysicsAndJointCarriages();
                       DoImpact();
                   });
}

// Gives an empty list when no Train is attached, so the loops that use it do nothing. Each loop
// also checks its entries for null.
std::vector<Carriage*> TrainCrashForces::Carriages() const {
    Train* own = train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
    return own ? own->carriages() : std::vector<Carriage*>{};
}

void TrainCrashForces::EnableColliders(bool enable) {
    for (Carriage* c : Carriages()) {
        if (!c) continue;
        for (engine::Collider* col : c->gameObject().GetComponentsInChildren<engine::Collider>(true))
            if (!col->isTrigger) col->SetEnabled(enable);
    }
}

void TrainCrashForces::EnterPhysicsAndJointCarriages() {
    const std::vector<Carriage*> carriages = Carriages();
    for (std::size_t i = 0; i < carriages.size(); ++i) {
        Carriage* c = carriages[i];
        if (!c) continue;
        engine::Rigidbody* body = FirstBody(*c);
        // The front carriage has nothing to hinge to, and a null neighbour ahead leaves a gap in
        // the chain.
        if (i > 0 && carriages[i - 1]) {
            auto& hinge = c->gameObject().AddComponent<engine::HingeJoint>();
            if (engine::Rigidbody* front = FirstBody(*carriages[i - 1])) hinge.connectedBody = front;
            if (c->axisPoint) {
                hinge.anchor = c->axisPoint->localPosition;
                hinge.axis = c->axisPoint->forward();
            } else {
                // Without an axis point the hinge goes half a carriage length along local x and
                // turns about the vertical: a length of 20 gives (10, 8, 0).
                hinge.anchor = engine::Vector3(c->length / 2.0f, HINGE_HEIGHT, 0.0f);
                hinge.axis = engine::Vector3(0.0f, 1.0f, 0.0f);
            }
            hinge.enableCollision = true;
            hinge.breakForce = data ? data->jointBreakForce : hinge.breakForce;
            hinge.breakTorque = data ? data->jointBreakTorque : hinge.breakTorque;
        }
        if (!body) continue;
        body->useGravity = true;
        body->isKinematic = false;
        float mod = 1.0f;
        // The last entry serves all carriages beyond the list: {1, 0.5} on four carriages gives 1,
        // 0.5, 0.5, 0.5. The empty test also keeps size() - 1 from wrapping around.
        if (data && !data->cariageVelocityMod.empty())
            mod = data->cariageVelocityMod[std::min(i, data->cariageVelocityMod.size() - 1)];
        // Set once the body is no longer kinematic, so the carriage's speed carries over into the
        // simulation.
        body->SetVelocity(c->velocity * mod);
    }
}

void TrainCrashForces::DoImpact() {
    if (!data || data->groundEffectParticle.empty()) return;
    engine::Pool* pool = engine::PoolManager::Find(CarriageCollision::SPAWN_POOL_ID);
    if (!pool) {
        engine::Log::Warning("Couldn't find particle pool");
        return;
    }
    for (Carriage* c : Carriages()) {
        if (!c) continue;
        auto* effect = c->GetComponent<CarriageCollision>();
        // An effect the carriage already has is reused, so a repeated call doesn't stack a second
        // one.
        if (!effect) effect = &c->gameObject().AddComponent<CarriageCollision>();
        effect->minTimeBetweenParticles = data->minTimeBetweenGroundEffects;
        effect->impactParticlesPrefab = data->groundEffectParticle;
        effect->spawnPool = pool;
        effect->offset = data->groundEffectParticleOffset;
        effect->SetEnabled(true);
    }
}

// Powers of 1 and 1 give the record an upwardsModifier of 1; with the default multiplier and an
// explosion multiplier of 0.5 the strength is 1.5. If either power is 0, only the explosion
// multiplier counts.
float TrainCrashImpactForces::CrashStrength(const TrainCollisionData& d) const {
    return headOnPowerMultiplier * d.upwardsModifier + d.GetExplosionMultiplier();
}

void TrainCrashImpactForces::CrashCarriages(const std::vector<Carriage*>& carriages,
                                            const TrainCollisionData& d) const {
    const float t = CrashStrength(d);
    const float force = explosionForce.Evaluate(t);
    const float radius = explosionRadius.Evaluate(t);
    const float torque = torqueAmount.Evaluate(t);
    for (Carriage* c : carriages) {
        if (!c) continue;
        engine::Rigidbody* body = FirstBody(*c);
        if (!body) continue;
        // The asset's lift is scaled by the record's product of both powers: 20 × 0.5 gives 10,
        // and a hit where one side has power 0 gets no lift.
        body->AddExplosionForce(force, d.collisionPoint, radius, upwardsModifier * d.upwardsModifier);
        body->AddRelativeTorque(engine::Vector3(torque));
    }
}

void TrainCrashImpactForces::Read(const engine::FieldReader& r) {
    data_fields::Read(r, "explosionForce", explosionForce);
    data_fields::Read(r, "explosionRadius", explosionRadius);
    data_fields::Read(r, "torqueAmount", torqueAmount);
    data_fields::Read(r, "headOnPowerMultiplier", headOnPowerMultiplier);
    data_fields::Read(r, "upwardsModifier", upwardsModifier);
}

}  // namespace sy
