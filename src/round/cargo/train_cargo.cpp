/*
 * Gives a cargo piece its crash behaviour by passing the work to the splitter in physicsBodies.
 * That pointer is the whole crash state: EnterCrashPhysics sets it, either reset clears it, and
 * while it is null the other steps do nothing or fall back to a plain answer. DisablePhysics only
 * freezes the parts and keeps their records, so a reset can still follow.
 */
#include "round/cargo/train_cargo.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/rigid_body_splitter_repairer.h"

namespace sy {

TrainCargo::TrainCargo() = default;
// Defined here because the header only declares RigidBodySplitterRepairer, and the unique_ptr
// needs the full type to delete it.
TrainCargo::~TrainCargo() = default;

TrainCargo::TrainCargo(const TrainCargo& other)
    : engine::Behaviour(other),
      cargo(other.cargo),
      destination(other.destination),
      customScoreScreenRotation(other.customScoreScreenRotation) {}

void TrainCargo::EnterCrashPhysics(const engine::Vector3& crashVelocity) {
    // A piece broken twice keeps its first records: they hold where its parts belong.
    if (physicsBodies) physicsBodies->DisablePhysicsAndReset();
    // The split searches for bodies under this object, and loose parts hang under nothing, so it
    // would miss any part not put back first.
    physicsBodies = std::make_unique<RigidBodySplitterRepairer>(*this, crashVelocity);
}

engine::Transform* TrainCargo::GetMainTransform() const {
    return physicsBodies ? physicsBodies->GetMainTransform() : &const_cast<TrainCargo*>(this)->transform();
}

std::vector<engine::Transform*> TrainCargo::GetAllFreeRigidBodies() const {
    return physicsBodies ? physicsBodies->GetAllFreeRigidBodies() : std::vector<engine::Transform*>{};
}

void TrainCargo::DisablePhysics() {
    if (physicsBodies) physicsBodies->DisablePhysics();
}

void TrainCargo::DisablePhysicsAndReset() {
    if (!physicsBodies) return;
    physicsBodies->DisablePhysicsAndReset();
    physicsBodies.reset();
}

void TrainCargo::DisablePhysicsAndResetAnimated(const GoTweenData& tweenData) {
    if (!physicsBodies) return;
    physicsBodies->DisablePhysicsAndReset(tweenData);
    // The splitter can go while the parts are still flying, since each tween was given its own
    // target values. InCrashPhysics is false from here on.
    physicsBodies.reset();
}

std::vector<engine::Rigidbody*> TrainCargo::GetAllFreeBodies() const {
    std::vector<engine::Rigidbody*> out;
    for (engine::Transform* t : GetAllFreeRigidBodies())
        if (auto* body = t->gameObject().GetComponent<engine::Rigidbody>()) out.push_back(body);
    return out;
}

void TrainCargo::ReturnCrashDebris() {
    // The pool puts the parts back before it takes the piece.
    CargoSpawnPool::StaticReturn(*this);
}

}  // namespace sy
