/*
 * Runs deferred actions as routines and walks, extends or tears down transform hierarchies. Each
 * deferred call comes in two forms: one builds the routine, the other starts that same routine on
 * a component. The destroying helpers work from a list of children gathered beforehand, and
 * particle objects get a delayed destruction instead of an immediate one.
 */
#include "core/utils/game_object_utils.h"

#include "core/time/round_clock.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"

namespace sy {

// The action is taken by value because the routine outlives the call that made it; a reference
// could dangle by the time the wait ends. It must be set, since calling an empty std::function
// throws.
engine::Routine GameObjectUtils::ExecuteAfterDelay(float delay, Action action) {
    co_await engine::WaitSeconds{delay};
    action();
}

engine::RoutineHandle GameObjectUtils::ExecuteAfterDelay(engine::Behaviour& component, float delay,
                                                         Action action) {
    return engine::StartRoutine(component, ExecuteAfterDelay(delay, std::move(action)));
}

engine::Routine GameObjectUtils::ExecuteAfterGameTimeDelay(float delay, Action action) {
    // The end is a fixed point on the round clock: at level time 10 with a delay of 2.5 it is
    // 12.5, and the action runs on the first check at or past that. If the clock were set back
    // meanwhile, the wait would grow by the same amount.
    const float end = RoundClock::LevelTime() + delay;
    while (RoundClock::LevelTime() < end)
        co_await engine::NextFrame{};
    action();
}

engine::RoutineHandle GameObjectUtils::ExecuteAfterGameTimeDelay(engine::Behaviour& component, float delay,
                                                                 Action action) {
    return engine::StartRoutine(component, ExecuteAfterGameTimeDelay(delay, std::move(action)));
}

engine::Routine GameObjectUtils::ExecuteAfterRealtimeDelay(float delay, Action action) {
    // Kept as a double, since a float loses fractions of a second as the time since startup grows.
    const double end = engine::Time::realtimeSinceStartup() + delay;
    while (engine::Time::realtimeSinceStartup() < end)
        co_await engine::NextFrame{};
    action();
}

engine::RoutineHandle GameObjectUtils::ExecuteAfterRealtimeDelay(engine::Behaviour& component, float delay,
                                                                 Action action) {
    return engine::StartRoutine(component, ExecuteAfterRealtimeDelay(delay, std::move(action)));
}

engine::Routine GameObjectUtils::ExecuteEndOfFrame(Action action) {
    co_await engine::NextFrame{};
    action();
}

engine::RoutineHandle GameObjectUtils::ExecuteEndOfFrame(engine::Behaviour& component, Action action) {
    return engine::StartRoutine(component, ExecuteEndOfFrame(std::move(action)));
}

void GameObjectUtils::SafeDestroy(const engine::Ref<engine::GameObject>& go) {
    if (engine::GameObject* g = go.Get()) engine::Destroy(g);
}

void GameObjectUtils::SafeDestroyAllChildren(engine::Transform& t) {
    // Weak references are gathered before anything is destroyed, so the loop doesn't depend on the
    // live child list, and a child that goes away in the meantime is skipped by SafeDestroy.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : t.children())
        children.emplace_back(child->gameObject());
    for (const auto& child : children)
        SafeDestroy(child);
}

std::vector<engine::Transform*> GameObjectUtils::GetAllChildren(const engine::Transform& t) {
    return t.children();
}

engine::Transform* GameObjectUtils::FindChildRecursively(const engine::Transform& t,
                                                         const std::string& name) {
    for (engine::Transform* child : t.children()) {
        // A child is tested before its own descendants, and its whole branch before the next
        // sibling. With children A and X, where A also holds an X, the one under A is returned.
        if (child->gameObject().name == name) return child;
        if (engine::Transform* found = FindChildRecursively(*child, name)) return found;
    }
    return nullptr;
}

namespace {
void PostOrder(engine::Transform& t, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : t.children())
        PostOrder(*child, out);
    // Added after its children: a root R with children A (holding B) and C gives B, A, C, R.
    out.push_back(&t);
}
}  // namespace

std::vector<engine::Transform*> GameObjectUtils::EnumerateChildrenRecursively(engine::Transform& t) {
    std::vector<engine::Transform*> out;
    PostOrder(t, out);
    return out;
}

std::string GameObjectUtils::GetFullHierarchyName(const engine::Transform* t) {
    std::string out;
    // Builds from the leaf upwards by prepending: ".Leaf", then ".Child.Leaf", then
    // ".Root.Child.Leaf". A null transform gives an empty string.
    for (; t; t = t->parent())
        out = "." + t->gameObject().name + out;
    return out;
}

engine::Transform& GameObjectUtils::FindCreateChild(engine::Transform& t, const std::string& name) {
    // Looks at direct children only, and the first match wins; a deeper object of that name
    // doesn't prevent a new child.
    for (engine::Transform* child : t.children()) {
        if (child->gameObject().name == name) return *child;
    }
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetParent(&t, true);
    return go.transform();
}

void GameObjectUtils::DestroyChildren(engine::Transform& t) {
    for (engine::Transform* child : GetAllChildren(t))
        engine::Destroy(&child->gameObject());
}

engine::GameObject& GameObjectUtils::InstantiatePrefabOnTransform(const engine::Prefab& prefab,
                                                                  engine::Transform& parent) {
    // The template's placement is authored as local values: built under the parent, the copy keeps them.
    return engine::Instantiate(prefab, &parent);
}

void GameObjectUtils::DestroyGameObjectAndFinishParticles(engine::GameObject& go) {
    if (engine::ParticleSystem* particles = go.GetComponent<engine::ParticleSystem>()) {
        // The start-lifetime multiplier serves as the delay in seconds: with 2, emission stops now
        // and the object goes two seconds later. Returning here matters, as the plain Destroy
        // below would cut the live particles off.
        DestroyParticlesOverTime(*particles, particles->startLifetimeMultiplier());
        return;
    }
    engine::Destroy(&go);
}

void GameObjectUtils::DestroyParticlesOverTime(engine::ParticleSystem& particles, float delay) {
    particles.Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    engine::Destroy(&particles.gameObject(), delay);
}

// The timer carries the remainder between frames. With steps of 0.01 and frames of 0.016, the
// first call takes a step (timer -0.01) and the second adds the frame (0.006) and waits; the next
// frame steps to -0.004, then waits at 0.012, which gives two steps in the frame after. The step
// length must be above 0, or the timer doesn't fall below zero and a caller looping until true
// would not end.
bool GameObjectUtils::SubFrameWaitForSeconds::Wait(float frameTime) {
    if (timer_ < 0.0f) {
        timer_ += frameTime;
        return true;
    }
    timer_ -= yieldSeconds_;
    return false;
}

}  // namespace sy
