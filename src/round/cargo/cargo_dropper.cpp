/*
 * Throws a number of cargo objects into the world and can later send them back to a collector.
 * Drop turns the real amount into a number of visible objects and starts DoDrop, which spawns them
 * over time and hands each one its part of the amount through OnDropped. The objects are
 * remembered in droppedObjects, which Recollect walks to stop their physics and start their
 * flights.
 */
#include "round/cargo/cargo_dropper.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/prefab.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace sy {
namespace {

engine::Quaternion RandomRotation() {
    return glm::angleAxis(engine::Random::Range(0.0f, 2.0f * engine::Mathf::PI),
                          engine::Random::onUnitSphere());
}

}  // namespace

void CargoDropper::Start() {
    droppedObjects.clear();
    ListenToEvents();
}

void CargoDropper::OnDestroy() {
    RemoveEvents();
}

void CargoDropper::Drop(int number) {
    if (!gameObject().activeInHierarchy()) return;
    // The curve maps the real amount to the objects shown, for example 10 units to 4 objects.
    // Halves round to the even number in the default rounding mode, so 2.5 gives 2. A result of 0
    // or less drops nothing and OnDropped is not called.
    const int visual = static_cast<int>(std::nearbyint(dropAmountCurve.Evaluate(static_cast<float>(number))));
    if (visual <= 0) return;
    engine::StartRoutine(*this, DoDrop(number, visual));
}

engine::Vector3 CargoDropper::GetPositionInWorld() const {
    // Without a collector the offset itself is the world position.
    return (collector ? collector->PositionInWorld() : engine::Vector3(0.0f)) + dropPositionOffset;
}

engine::Transform* CargoDropper::GetDroppedTransform() {
    if (!dropPrefab) return nullptr;
    return &engine::Instantiate(*dropPrefab, engine::Vector3(0.0f), RandomRotation()).transform();
}

engine::Vector3 CargoDropper::GetRandomDropPosition() const {
    const engine::Vector3 corner = GetPositionInWorld() - dropAreaSize * 0.5f;
    // One value for all three axes: the drops lie along the box's diagonal.
    return corner + engine::Random::value() * dropAreaSize;
}

engine::Routine CargoDropper::DoDrop(int actual, int visual) {
    if (delayBeforeDropping > 0.0f) co_await engine::WaitSeconds{delayBeforeDropping};
    // Each object stands for this many units, and the fraction is carried on. For 10 units in 4
    // objects the share is 2.5, and the objects report 2, 3, 2 and 3.
    const float share = static_cast<float>(actual) / static_cast<float>(visual);
    float carried = 0.0f;
    float waited = 0.0f;
    for (int i = 0; i < visual; ++i) {
        if (engine::Transform* t = GetDroppedTransform()) {
            t->SetParent(nullptr);
            t->SetPosition(GetRandomDropPosition());
            t->SetRotation(RandomRotation());
            t->localScale = engine::Vector3(1.0f);
            droppedObjects.emplace_back(t);
            if (auto* body = t->gameObject().GetComponent<engine::Rigidbody>()) {
                body->isKinematic = false;
                body->useGravity = true;
                body->AddForce(engine::Vector3(forceRangeX.RandomValue(), forceRangeY.RandomValue(),
                                               forceRangeZ.RandomValue()));
                // The angles serve only as a random direction for the torque; the length test
                // keeps a zero vector from being normalized.
                engine::Vector3 axis = engine::EulerAngles(RandomRotation());
                if (glm::length(axis) > 0.0f) axis = glm::normalize(axis);
                body->AddTorque(axis * torqueRange.RandomValue());
            }
            carried += share;
            const int amount = static_cast<int>(std::floor(carried));
            carried -= static_cast<float>(amount);
            OnDropped(*t, amount);
        }
        // The excess of one wait counts towards the next.
        while (waited < delayBetweenDrops) {
            co_await engine::NextFrame{};
            waited += engine::Time::deltaTime();
        }
        // With a delay of 0.1 s, a frame of 0.25 s leaves 0.15, so the next object drops without a
        // wait and leaves 0.05, and one more drops in that frame before the loop waits again.
        waited -= delayBetweenDrops;
    }
}

void CargoDropper::Recollect() {
    for (const engine::Ref<engine::Transform>& ref : droppedObjects) {
        engine::Transform* t = ref.Get();
        // An object destroyed since its drop is passed over and does not call OnRecollected.
        if (!ref.IsAlive()) continue;
        if (auto* body = t->gameObject().GetComponent<engine::Rigidbody>()) {
            // Physics is switched off first, so that gravity and leftover speed do not work
            // against the collector's movement.
            body->isKinematic = true;
            body->useGravity = false;
        }
        if (collector) {
            // The flight may end after this dropper has gone.
            const engine::ObjectId self = id();
            // The callback tests the captured id before it touches this, so the pointer is not
            // used once the dropper is gone.
            collector->Collect(*t, droppedPickupDelay.RandomValue(), true, [this, self] {
                if (engine::IsAlive(self)) OnRecollected();
            });
        } else {
            // With no collector there is no flight to wait for, so the object counts as
            // recollected at once and stays where it is.
            OnRecollected();
        }
    }
}

}  // namespace sy
