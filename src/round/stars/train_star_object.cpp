/*
 * Runs a carried star from riding on a carriage to vanishing. Start makes the object inert,
 * AttachToTrain places it under a carriage, and EnterStarPhysics frees it and throws it with a
 * partly random push. DieAndGoAway adds a timed destruction to that release.
 */
#include "round/stars/train_star_object.h"

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawing/renderer.h"
#include "round/collect/extra_meshes.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainStarObject);

void TrainStarObject::Read(const engine::FieldReader& r) {
    r.Read("doPhysicsDeath", doPhysicsDeath);
    r.Read("doAnimatedDeath", doAnimatedDeath);
    r.Read("starLostTrigger", starLostTrigger);
    r.Read("expForce", expForce);
    r.Read("expVector", expVector);
    r.Read("expRandomVector", expRandomVector);
    r.Read("size", size);
}

void TrainStarObject::Awake() {
    // A mesh filter already on the object suppresses the drawn star. With the default size of 4,
    // the scaled argument is 1.2.
    if (!gameObject().GetComponent<engine::MeshFilter>())
        ExtraMeshes::ShowSharedStar(gameObject(), size, size * 0.3f, StarColour());
}

void TrainStarObject::Start() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void TrainStarObject::AttachToTrain(engine::Transform& parent, const engine::Transform& anchor) {
    engine::Transform& t = transform();
    t.SetParent(&parent, false);
    t.localPosition = anchor.localPosition;
    t.localScale = anchor.localScale;
    t.localRotation = anchor.rotation();
}

void TrainStarObject::EnterStarPhysics() {
    // Unparented first, so that the train no longer carries the star along while it animates or
    // flies.
    transform().SetParent(nullptr, true);
    if (doAnimatedDeath) {
        if (auto* animator = gameObject().GetComponent<engine::Animator>())
            animator->SetTrigger(starLostTrigger);
    }
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    auto* collider = gameObject().GetComponent<engine::Collider>();
    // Leaving here keeps the body kinematic, but the star is already unparented and its animation
    // trigger may be set.
    if (!doPhysicsDeath || !body || !collider) return;
    body->isKinematic = false;
    collider->SetEnabled(true);
    // With the default fields, x and z each vary from -0.2 to 0.2 and y stays 0. A spread of (0.1,
    // 0, -0.2) gives (0.1, 1, -0.2) * 2000 = (200, 2000, -400).
    const engine::Vector3 spread{engine::Random::Range(-expRandomVector.x, expRandomVector.x),
                                 engine::Random::Range(-expRandomVector.y, expRandomVector.y),
                                 engine::Random::Range(-expRandomVector.z, expRandomVector.z)};
    body->AddForceAtPosition((expVector + spread) * expForce, transform().position() - engine::Vector3(1.0f),
                             engine::ForceMode::VelocityChange);
}

void TrainStarObject::DieAndGoAway(float timeToDie) {
    EnterStarPhysics();
    // Scheduled even when EnterStarPhysics returned early, so a star without a body still
    // disappears.
    engine::Destroy(&gameObject(), timeToDie);
}

}  // namespace sy
