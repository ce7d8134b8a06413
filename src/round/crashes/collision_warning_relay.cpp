/*
 * Warns when a running train's locomotive comes close to a carriage of another train. After the
 * train is initialised, AddCollisionListener hangs a trigger capsule under the locomotive, copied
 * and scaled from its collider; the relay on that object passes each entry to
 * HandleOnTriggerEnter, which filters it and raises OnCollisionImminent. The relay holds a plain
 * pointer to the listener, so CleanUp must clear it before the listener goes. The train's own
 * crash removes the component.
 */
#include "round/crashes/collision_warning_relay.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "trains/carriage/carriage.h"
#include "trains/component_base/train_component_types.h"
#include "trains/components/crash/near_miss_tracker.h"
#include "trains/data/component_crash_data.h"
#include "trains/train.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainCollisionListener);

namespace {

constexpr const char* WARNING_OBJECT_NAME = "CollisionWarning";

/// The carriage a collider belongs to: on its own object or the object's parent.
Carriage* CarriageOf(engine::Collider& collider) {
    engine::GameObject& go = collider.gameObject();
    if (Carriage* c = go.GetComponent<Carriage>()) return c;
    // Only one level up is searched, so a collider nested deeper under a carriage is ignored.
    engine::Transform* parent = go.transform().parent();
    return parent ? parent->gameObject().GetComponent<Carriage>() : nullptr;
}

}  // namespace

void CollisionWarningRelay::OnTriggerEnter(engine::Collider& other) {
    if (listener) listener->HandleOnTriggerEnter(other);
}

Train* TrainCollisionListener::OwnTrain() const {
    return train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
}

void TrainCollisionListener::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentTrainCollisionListenerData>(d);
    // The locomotive is placed only once the train stands on its track.
    subscriptions_ += host.OnPostInitialise().Subscribe([this] {
        Train* own = OwnTrain();
        if (own && own->Locomotive()) AddCollisionListener(*own->Locomotive());
    });
    subscriptions_ += TrainsRound::Of(host.trainBehaviour())
                          .trains.OnTrainCrashed.Subscribe([this](Train& crashed, const TrainCollisionData&) {
                              // The event reports crashes of other trains too, so only the crash
                              // of this very train counts.
                              if (&crashed == OwnTrain()) RemoveFromTrain();
                          });
}

void TrainCollisionListener::CleanUp() {
    subscriptions_.Clear();
    // The warning object goes at the end of the frame; this component may go before: the relay forgets it.
    if (engine::GameObject* go = createdListener.Get()) {
        if (auto* relay = go->GetComponent<CollisionWarningRelay>()) relay->listener = nullptr;
        engine::Destroy(go);
    }
    createdListener = nullptr;
    warningCollider = nullptr;
}

void TrainCollisionListener::DisableWarningSystem() {
    // Before the warning object is built, and after CleanUp, there is no capsule and the call does
    // nothing.
    if (warningCollider.IsAlive()) warningCollider->SetEnabled(false);
}

void TrainCollisionListener::EnableWarningSystem() {
    if (warningCollider.IsAlive()) warningCollider->SetEnabled(true);
}

// Call it once per attachment: createdListener and warningCollider hold only the latest object, so
// CleanUp would not destroy an earlier one. A carriage without a collider gets no warning object,
// only a log entry.
void TrainCollisionListener::AddCollisionListener(Carriage& carriage) {
    const engine::Collider* primary = carriage.PrimaryCollider();
    if (!primary) {
        engine::Log::Warning("{0} has no collider to warn of collisions around", carriage.gameObject().name);
        return;
    }
    engine::GameObject& go = engine::GameObject::Create(WARNING_OBJECT_NAME, &carriage.transform());
    go.layer = ComponentTrainCollisionListenerData::LAYER;
    // With an identity pose the child's space coincides with the carriage's, in which the copied
    // centre and sizes are then read.
    go.transform().localPosition = engine::Vector3(0.0f);
    go.transform().localRotation = engine::IdentityQuaternion();
    go.transform().localScale = engine::Vector3(1.0f);
    warningCollider = &CopyCapsuleCollider(go, *primary);
    go.AddComponent<CollisionWarningRelay>().listener = this;
    createdListener = &go;
}

engine::CapsuleCollider& TrainCollisionListener::CopyCapsuleCollider(engine::GameObject& target,
                                                                     const engine::Collider& source) const {
    const float radiusMultiply = data ? data->radiusMultiply : 1.0f;
    const float lengthMultiply = data ? data->lengthMultiply : 1.0f;
    auto& capsule = target.AddComponent<engine::CapsuleCollider>();
    capsule.isTrigger = true;
    if (const auto* c = dynamic_cast<const engine::CapsuleCollider*>(&source)) {
        capsule.center = c->center;
        capsule.direction = c->direction;
        capsule.radius = c->radius * radiusMultiply;
        capsule.height = c->height * lengthMultiply;
    } else if (const auto* b = dynamic_cast<const engine::BoxCollider*>(&source)) {
        // A box stands for the capsule along its longest side that holds its cross-section.
        const engine::Vector3 s = glm::abs(b->size);
        // Ties go to x, then y. A box of 2 × 3 × 8 gives axis 2, radius 1.5 and height 8 before
        // scaling.
        const int axis = s.x >= s.y && s.x >= s.z ? 0 : (s.y >= s.z ? 1 : 2);
        float across = 0.0f;
        for (int i = 0; i < 3; ++i)
            if (i != axis) across = std::max(across, s[i]);
        capsule.center = b->center;
        capsule.direction = axis;
        capsule.radius = across * 0.5f * radiusMultiply;
        capsule.height = s[axis] * lengthMultiply;
    } else {
        const engine::Vector3 e = source.bounds().extents;
        // Extents are half sizes, so only the height is doubled: extents 4, 1, 1.5 give radius 1.5
        // and height 8 before scaling.
        capsule.radius = std::max(e.y, e.z) * radiusMultiply;
        capsule.height = e.x * 2.0f * lengthMultiply;
        capsule.direction = 0;
    }
    return capsule;
}

void TrainCollisionListener::HandleOnTriggerEnter(engine::Collider& other) {
    if (disableCollisionWarning || !engine::IsAlive(other.id())) return;
    Train* own = OwnTrain();
    if (!Train::IsRunning(own) || !own->HasBegunEntering() || own->IsExiting()) return;
    Carriage* carriage = CarriageOf(other);
    // Leaving is tested on the touched carriage, not on its whole train, so carriages not yet
    // leaving can still raise a warning.
    if (!carriage || carriage->IsExiting()) return;
    Train* otherTrain = carriage->train();
    // A train's own carriages come close to its locomotive all the time: that is no danger.
    if (!Train::IsRunning(otherTrain) || otherTrain == own || !otherTrain->HasBegunEntering()) return;
    // This train is passed first and the one that came close second; listeners must expect the
    // pair the other way round when the other locomotive's trigger reports it.
    if (TrainsRound* trains = TrainsRound::FindOf(*own))
        trains->crashes.OnCollisionImminent.Invoke(*own, *otherTrain);
}

}  // namespace sy
