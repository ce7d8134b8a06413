#pragma once
// GameObjectUtils: scene-object lookups and creation, colours, layers, null-safe destruction, and deferred
// calls run as routines.
//
// A deferred call started on a component belongs to it: when the component's object is destroyed or
// deactivated first, the routine ends and the action never runs. The forms without a component return
// the routine for the caller to start.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"

namespace engine {
class ParticleSystem;
}

namespace sy {

class GameObjectUtils {
  public:
    using Action = std::function<void()>;

    /// Runs `action` once after `delay` seconds of scaled time (a time scale of 0 holds it).
    static engine::Routine ExecuteAfterDelay(float delay, Action action);
    static engine::RoutineHandle ExecuteAfterDelay(engine::Behaviour& component, float delay, Action action);

    /// Runs `action` once the round clock has advanced by `delay` seconds; a delay of 0 or less runs it
    /// within the starting call. For use during a round.
    static engine::Routine ExecuteAfterGameTimeDelay(float delay, Action action);
    static engine::RoutineHandle ExecuteAfterGameTimeDelay(engine::Behaviour& component, float delay,
                                                           Action action);

    /// Runs `action` once `delay` seconds of real time have passed, whatever the time scale; a delay of 0
    /// or less runs it within the starting call.
    static engine::Routine ExecuteAfterRealtimeDelay(float delay, Action action);
    static engine::RoutineHandle ExecuteAfterRealtimeDelay(engine::Behaviour& component, float delay,
                                                           Action action);

    /// Runs `action` on the next frame.
    static engine::Routine ExecuteEndOfFrame(Action action);
    static engine::RoutineHandle ExecuteEndOfFrame(engine::Behaviour& component, Action action);

    /// Destroys the object at the end of the frame when it exists.
    static void SafeDestroy(const engine::Ref<engine::GameObject>& go);
    /// Collects the direct children first, then destroys each that still exists.
    static void SafeDestroyAllChildren(engine::Transform& t);

    // Colours with one channel replaced.
    static engine::Color WithRed(engine::Color c, float v) { return {v, c.g, c.b, c.a}; }
    static engine::Color WithGreen(engine::Color c, float v) { return {c.r, v, c.b, c.a}; }
    static engine::Color WithBlue(engine::Color c, float v) { return {c.r, c.g, v, c.a}; }
    static engine::Color WithAlpha(engine::Color c, float v) { return {c.r, c.g, c.b, v}; }

    /// The direct children in child order.
    static std::vector<engine::Transform*> GetAllChildren(const engine::Transform& t);
    /// The T of each direct child in order, null where a child has none.
    template <typename T>
    static std::vector<T*> GetAllChildrenAs(const engine::Transform& t) {
        std::vector<T*> out;
        for (engine::Transform* child : t.children())
            out.push_back(child->gameObject().GetComponent<T>());
        return out;
    }
    /// The first descendant named `name`, depth first in child order; never `t` itself.
    static engine::Transform* FindChildRecursively(const engine::Transform& t, const std::string& name);
    /// Every transform of the subtree, `t` included, children before their parent (post-order).
    static std::vector<engine::Transform*> EnumerateChildrenRecursively(engine::Transform& t);
    /// The names from the root down, each preceded by "." (".Root.Child.Leaf").
    static std::string GetFullHierarchyName(const engine::Transform* t);
    /// The first T on the object or, failing that, on its parents going up.
    template <typename T>
    static T* FindComponentInParentHierarchy(const engine::GameObject& go) {
        return go.GetComponentInParent<T>();
    }
    /// The object's T, added when missing.
    template <typename T>
    static T& GetOrAddComponent(engine::GameObject& go) {
        if (T* t = go.GetComponent<T>()) return *t;
        return go.AddComponent<T>();
    }
    /// The child named `name`, made (empty, at the origin) when there is none.
    static engine::Transform& FindCreateChild(engine::Transform& t, const std::string& name);
    /// The first T on the object or an active descendant, depth first; else a T added to the object.
    template <typename T>
    static T& GetInChildrenOrAddComponent(engine::GameObject& go) {
        if (T* t = go.GetComponentInChildren<T>(false)) return *t;
        return go.AddComponent<T>();
    }
    /// Destroys the object's T (at the end of the frame) when it has one.
    template <typename T>
    static void SafeRemoveComponent(engine::GameObject& go) {
        if (T* t = go.GetComponent<T>()) engine::Destroy(t);
    }
    /// Destroys every direct child's object at the end of the frame.
    static void DestroyChildren(engine::Transform& t);
    /// A copy of the template under `parent`, with the template's own local position, rotation and scale.
    static engine::GameObject& InstantiatePrefabOnTransform(const engine::Prefab& prefab,
                                                            engine::Transform& parent);
    /// Without a particle system on the object: destroys it (end of frame). With one: lets its particles play
    /// out (see DestroyParticlesOverTime, over the system's start-lifetime multiplier).
    static void DestroyGameObjectAndFinishParticles(engine::GameObject& go);
    /// Stops the system and its children emitting (live particles play on) and destroys its object after
    /// `delay` seconds.
    static void DestroyParticlesOverTime(engine::ParticleSystem& particles, float delay);
    /// The layer of the object and of every descendant, inactive ones included.
    static void SetLayerRecursively(engine::GameObject& go, int layer) { go.SetLayerRecursively(layer); }
    /// The layer of the object of every T on the object and its active descendants.
    template <typename T>
    static void SetLayerOfAll(engine::GameObject& go, int layer) {
        for (T* t : go.GetComponentsInChildren<T>(false))
            t->gameObject().layer = layer;
    }

    /// Lets one routine take several timed steps within a single frame.
    class SubFrameWaitForSeconds {
      public:
        explicit SubFrameWaitForSeconds(float yieldSeconds) : yieldSeconds_(yieldSeconds) {}

        /// True: wait for the next frame. False: take one step now and call again in this frame.
        bool Wait(float frameTime);

        float yieldSeconds() const { return yieldSeconds_; }
        void SetYieldSeconds(float v) { yieldSeconds_ = v; }
        float timer() const { return timer_; }
        void SetTimer(float v) { timer_ = v; }

      private:
        float yieldSeconds_;
        float timer_ = 0.0f;
    };
};

}  // namespace sy
