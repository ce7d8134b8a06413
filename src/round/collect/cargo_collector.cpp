/*
 * Flies collected objects to a point in the world that lies under a HUD element, then destroys or
 * parks them. Collect either finishes at once or, after a delay, queues a flight in
 * activeAnimations; Update moves the queued flights by the paced frame time and hands finished
 * ones to Finish. The target point is worked out afresh for each collection, and PositionInWorld
 * reports the last one, or the origin before the first. Subclasses supply the events: Start
 * subscribes them and OnDestroy removes them.
 */
#include "round/collect/cargo_collector.h"

#include <algorithm>

#include "core/routines/coroutine_runner.h"
#include "core/utils/math_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "round/spawning/game_pace.h"

namespace sy {

void CurveAnimationData::Read(const engine::FieldReader& r) {
    r.Read("scaleCurve", scaleCurve);
    r.Read("positionCurveX", positionCurveX);
    r.Read("positionCurveY", positionCurveY);
    r.Read("positionCurveZ", positionCurveZ);
    r.Read("duration", duration);
    r.Read("delay", delay);
    r.Read("destroyTargetOnCompletion", destroyTargetOnCompletion);
}

// Copies settings only: flights under way, the cached target point and the particle reference are
// left at their defaults in the copy.
CargoCollector::CargoCollector(const CargoCollector& other)
    : Behaviour(other),
      alwaysAnimate(other.alwaysAnimate),
      collectionAnimData(other.collectionAnimData),
      backgroundLayer(other.backgroundLayer),
      outOfWorldPosition(other.outOfWorldPosition) {}

void CargoCollector::ReadCollector(const engine::FieldReader& r) {
    r.Read("alwaysAnimate", alwaysAnimate);
    if (r.Has("collectionAnimData")) collectionAnimData.Read(r.Child("collectionAnimData"));
    r.Read("backgroundLayer", backgroundLayer);
}

void CargoCollector::Start() {
    ListenToEvents();
}

void CargoCollector::OnDestroy() {
    RemoveEvents();
}

engine::Vector3 CargoCollector::PositionInWorld() const {
    return worldCollectionPosition.value_or(engine::Vector3(0.0f));
}

engine::Vector3 CargoCollector::CalculatePositionInWorld(bool forceRecalculate) {
    if (worldCollectionPosition && !forceRecalculate) return *worldCollectionPosition;
    const engine::Camera* main = engine::Camera::main();
    if (!main) return worldCollectionPosition.value_or(engine::Vector3(0.0f));
    const float distance = main->farClipPlane;
    const engine::Camera* screen = main;
    // The nearest canvas decides which camera places the HUD element; the search stops there even
    // if that canvas has no world camera, and the main camera is then used.
    for (engine::Transform* t = &transform(); t; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<engine::ui::Canvas>()) {
            if (const engine::Camera* world = canvas->worldCamera.Get()) screen = world;
            break;
        }
    }
    // Collect moves this very transform to the result, so the parent's position is measured:
    // measuring its own would feed each result into the next one.
    const engine::Transform* hud = transform().parent();
    const engine::Vector3 viewport =
        screen->WorldToViewportPoint(hud ? hud->position() : transform().position());
    const int mask = 1 << (backgroundLayer % 32);
    engine::Vector3 a(0.0f);
    const engine::Ray throughHud = main->ViewportPointToRay(engine::Vector3(viewport.x, viewport.y, 0.0f));
    if (engine::RaycastHit hit; engine::Physics::Raycast(throughHud, hit, distance, mask))
        a = hit.point - throughHud.direction;
    engine::Vector3 b(0.0f);
    const engine::Ray throughCentre = main->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
    if (engine::RaycastHit hit; engine::Physics::Raycast(throughCentre, hit, distance, mask)) b = hit.point;
    engine::Vector3 target(0.0f);
    MathUtils::ClosestPointOnRayAToRayB(target, a, main->transform().position() - a, b,
                                        engine::Vector3(0, 1, 0));
    worldCollectionPosition = target;
    return target;
}

void CargoCollector::Collect(engine::Transform& target) {
    Collect(target, collectionAnimData.delay, false, nullptr);
}

void CargoCollector::Collect(engine::Transform& target, float delay, bool forceAnimation,
                             std::function<void()> callback) {
    transform().SetPosition(CalculatePositionInWorld(true));
    if (!forceAnimation && !alwaysAnimate) {
        Finish(&target, callback);
        return;
    }
    const engine::Ref<engine::Transform> ref(target);
    const engine::ObjectId self = id();
    // The collector or the target may die during the delay, so both are looked up again before
    // use; if either is gone, the flight is dropped and the callback does not run.
    CoroutineRunner::DoAfterDelay(delay, [this, self, ref, callback = std::move(callback)]() mutable {
        if (!engine::IsAlive(self)) return;
        engine::Transform* t = ref.Get();
        if (!t) return;
        CurveAnimation animation;
        animation.target = ref;
        animation.fromPosition = t->localPosition;
        animation.fromScale = t->localScale;
        animation.toPosition = CalculatePositionInWorld(true);
        // Flights move localPosition, so the world point is converted into the parent's space;
        // without a parent the two are the same.
        if (const engine::Transform* parent = t->parent())
            animation.toPosition = parent->InverseTransformPoint(animation.toPosition);
        animation.callback = std::move(callback);
        activeAnimations.push_back(std::move(animation));
    });
}

void CargoCollector::Finish(engine::Transform* target, const std::function<void()>& callback) {
    if (collectionAnimData.destroyTargetOnCompletion) {
        if (target) engine::Destroy(&target->gameObject());
        target = nullptr;
    }
    // Runs before parking, so the callback still finds a surviving target where the flight left
    // it.
    if (callback) callback();
    if (target) target->SetPosition(outOfWorldPosition);
}

void CargoCollector::Update() {
    UpdateAnimation(GamePace::deltaTime());
}

void CargoCollector::UpdateAnimation(float dt) {
    bool anyEnded = false;
    // Runs backwards because finished flights are erased inside the loop: only entries already
    // visited shift down.
    for (std::size_t i = activeAnimations.size(); i-- > 0;) {
        CurveAnimation& a = activeAnimations[i];
        engine::Transform* t = a.target.Get();
        a.elapsed += dt;
        // With duration 2, an elapsed 0.25 s gives u = 0.5 and the flight ends after 0.5 s; a
        // duration of 0 would keep u at 0 and the flight would not end.
        const float u = std::clamp(a.elapsed * collectionAnimData.duration, 0.0f, 1.0f);
        if (t) {
            const engine::Vector3 k{collectionAnimData.positionCurveX.Evaluate(u),
                                    collectionAnimData.positionCurveY.Evaluate(u),
                                    collectionAnimData.positionCurveZ.Evaluate(u)};
            t->localPosition = a.fromPosition + (a.toPosition - a.fromPosition) * k;
            t->localScale = a.fromScale * collectionAnimData.scaleCurve.Evaluate(u);
        }
        // A target destroyed in mid-flight ends the flight at once, and its callback still runs.
        if (u < 1.0f && t) continue;
        // Taken out before the erase, which leaves the reference a invalid.
        const std::function<void()> callback = std::move(a.callback);
        activeAnimations.erase(activeAnimations.begin() + static_cast<std::ptrdiff_t>(i));
        Finish(t, callback);
        anyEnded = true;
    }
    if (anyEnded) {
        if (engine::ParticleSystem* particles = collectedParticleSystem.Get()) particles->Play(true);
    }
}

}  // namespace sy
