/*
 * Breaks a piece of cargo into loose physics bodies and can later put the parts back. The
 * constructor does the split and records the parent and local pose of each body below the owner;
 * both resets freeze the bodies first and then walk those records in order. The parts are held by
 * references that may go dead while they lie loose, so the walks skip a part that is gone.
 */
#include "round/cargo/rigid_body_splitter_repairer.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "round/cargo/train_cargo.h"

namespace sy {

namespace {

// Switches one object between frozen and loose. Freezing also zeroes both velocities, so the crash
// motion is not left on the body for its next use. Body and collider are each optional.
void SetLooseBodyPhysics(engine::GameObject& go, bool loose) {
    if (auto* body = go.GetComponent<engine::Rigidbody>()) {
        body->isKinematic = !loose;
        body->useGravity = loose;
        if (!loose) {
            body->SetVelocity(engine::Vector3(0.0f));
            body->SetAngularVelocity(engine::Vector3(0.0f));
        }
    }
    if (auto* collider = go.GetComponent<engine::Collider>()) collider->SetEnabled(loose);
}

}  // namespace

RigidBodySplitterRepairer::RigidBodySplitterRepairer(TrainCargo& owner, const engine::Vector3& crashVelocity)
    : ownerTransform_(&owner.transform()) {
    engine::Transform& own = owner.transform();
    // The owner leaves its carriage but keeps its place in the world, so the wreck starts where
    // the crash happened.
    own.SetParent(nullptr, true);
    // Listed before anything moves: a part nested under another part records that part as its parent,
    // so restoring in list order rebuilds the nesting.
    const std::vector<engine::Rigidbody*> bodies =
        owner.gameObject().GetComponentsInChildren<engine::Rigidbody>();
    for (engine::Rigidbody* body : bodies) {
        engine::Transform& t = body->transform();
        // The record has to be made before the part is unparented below, because that changes both
        // its parent and its local pose. The owner itself is set loose but not recorded.
        if (&t != &own)
            originalChildPositions_.push_back({engine::Ref<engine::Transform>(&t),
                                               {t.localPosition, t.localRotation, t.localScale},
                                               engine::Ref<engine::Transform>(t.parent())});
        SetLooseBodyPhysics(body->gameObject(), true);
        if (&t != &own) t.SetParent(nullptr, true);
        body->SetVelocity(crashVelocity);
    }
}

engine::Transform* RigidBodySplitterRepairer::GetMainTransform() const {
    engine::Transform* own = ownerTransform_.Get();
    const bool ownBody = own && own->gameObject().GetComponent<engine::Rigidbody>();
    // An owner without a body does not move with the wreck, so the first part stands in for it.
    // The result is null when the chosen object no longer exists.
    if (!ownBody && !originalChildPositions_.empty()) return originalChildPositions_.front().tx.Get();
    return own;
}

std::vector<engine::Transform*> RigidBodySplitterRepairer::GetAllFreeRigidBodies() const {
    std::vector<engine::Transform*> out;
    engine::Transform* own = ownerTransform_.Get();
    if (own && own->gameObject().GetComponent<engine::Rigidbody>()) out.push_back(own);
    for (const OriginalPosition& p : originalChildPositions_)
        if (engine::Transform* t = p.tx.Get()) out.push_back(t);
    return out;
}

void RigidBodySplitterRepairer::DisablePhysics() {
    for (engine::Transform* t : GetAllFreeRigidBodies())
        SetLooseBodyPhysics(t->gameObject(), false);
}

void RigidBodySplitterRepairer::DisablePhysicsAndReset() {
    DisablePhysics();
    for (const OriginalPosition& p : originalChildPositions_) {
        engine::Transform* t = p.tx.Get();
        if (!t) continue;
        // The parent comes first, because the recorded pose is relative to it. With A recorded
        // before its child B, A is home before B is hung under it again.
        t->SetParent(p.parent.Get(), false);
        t->localPosition = p.position.position;
        t->localRotation = p.position.rotation;
        t->localScale = p.position.scale;
    }
}

void RigidBodySplitterRepairer::DisablePhysicsAndReset(const GoTweenData& tween) {
    DisablePhysics();
    for (const OriginalPosition& p : originalChildPositions_) {
        engine::Transform* t = p.tx.Get();
        if (!t) continue;
        // Kept where it lies, so the part flies home rather than jumps.
        t->SetParent(p.parent.Get(), true);
        engine::TweenConfig config;
        // These targets are local, so they count from the parent set just above. The call returns
        // with the parts still on their way; they reach the recorded pose when the tween ends.
        config.LocalPosition(p.position.position)
            .LocalRotation(engine::EulerAngles(p.position.rotation))
            .Scale(p.position.scale);
        tween.GO(*t, std::move(config));
    }
}

}  // namespace sy
