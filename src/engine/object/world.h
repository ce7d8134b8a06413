#pragma once
// World: every live scene object and the lifecycle that drives their behaviours.
//
// One world exists while the engine runs (Engine owns it). Objects created inside Instantiate are
// "constructing" until the whole tree is built, so Awake sees complete templates.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {

class Scene;
class Prefab;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The running engine's world; nullptr when no engine runs.
    static World* Current();

    GameObject& CreateObject(std::string name, Transform* parent);

    /// Destroys at the end of the frame (or once `delay` seconds of scaled time have passed).
    void Destroy(Object* o, float delay = 0.0f);
    /// Destroys now: OnDisable and OnDestroy run, children go too, handles stop resolving.
    void DestroyImmediate(Object* o);

    // Frame phases, called by Engine in order.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// Runs due deferred destroys; `now` is the scaled time.
    void ProcessDestroyQueue(double now);
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    /// Everything alive, in creation order.
    std::vector<GameObject*> AllObjects() const;
    /// A live object the searches look at.
    static bool Searchable(const GameObject* go, bool includeInactive) {
        return go && !go->destroying_ && (includeInactive || go->activeInHierarchy());
    }
    // Both walk the objects in place: they change nothing, so no copy of the list is needed.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : objects_) {
            if (!Searchable(go.get(), includeInactive)) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& go : objects_) {
            if (Searchable(go.get(), includeInactive)) go->AppendComponents(out);
        }
        return out;
    }
    GameObject* Find(const std::string& name) const;

    /// Number of behaviours that currently receive Update (for diagnostics and benchmarks).
    int UpdateListSize() const;

    /// From now on, notes the type of every component made on an object (the census of `--census`).
    void StartCensus() { censusOn_ = true; }
    /// The component types made since StartCensus.
    const std::unordered_set<std::type_index>& census() const { return census_; }

    // Template building: objects made between Begin and End run their callbacks only at End.
    void BeginConstruct();
    void EndConstruct();
    bool IsConstructing() const { return constructDepth_ > 0; }

    // Scene bookkeeping: where new root objects go, and moving roots between scenes.
    void SetDefaultScene(Scene* s) { defaultScene_ = s; }
    Scene* DefaultScene() const { return defaultScene_; }
    void MoveToScene(GameObject& root, Scene* scene);

    // Internal notifications from GameObject, Transform and Behaviour.
    void OnComponentAdded(GameObject& go, Component& c);
    void OnHierarchyActiveChanged(GameObject& go);
    void OnBehaviourEnabledChanged(Behaviour& b);
    void OnParentChanged(GameObject& go, Transform* oldParent);

    /// Called whenever a behaviour stops being enabled (routines end with it).
    std::function<void(Behaviour&)> onBehaviourDisabled;
    /// Called just before an object is freed.
    std::function<void(Object&)> onObjectDestroyed;

  private:
    void Activate(GameObject& go);  // recompute activeInHierarchy below go and run callbacks
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void AwakeComponent(Component& c);
    void DestroyTree(GameObject& go);
    void DestroyComponentNow(Component& c);
    /// Appends the ids of `go` and its descendants, parents first.
    static void CollectPreOrder(const GameObject& go, std::vector<ObjectId>& out);
    void CompactLists();

    struct Deferred {
        ObjectId id;
        double due;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null after destruction
    std::vector<Behaviour*> behaviours_;                // enabled, in enable order; null holes
    std::vector<ObjectId> pendingStart_;
    std::vector<Deferred> destroyQueue_;
    std::vector<ObjectId> dueScratch_;   // the ids ProcessDestroyQueue found due, kept for its room
    std::vector<ObjectId> constructed_;  // ids: a failed build frees its objects early
    // The trees Activate and DestroyTree walk, stacked: a callback may start another walk, which puts its
    // ids above and takes them off again when it ends. Kept, so that a walk does not allocate.
    std::vector<ObjectId> walks_;
    int constructDepth_ = 0;
    int iterating_ = 0;
    bool holes_ = false;
    bool censusOn_ = false;
    std::unordered_set<std::type_index> census_;
    Scene* defaultScene_ = nullptr;
    double time_ = 0.0;  // scaled time, for delayed destroys
    World* previous_ = nullptr;
};

// Free functions for the scene calls game code makes everywhere; they act on the current world.
inline void Destroy(Object* o, float delay = 0.0f) {
    if (World* w = World::Current()) w->Destroy(o, delay);
}
inline void Destroy(Object& o, float delay = 0.0f) {
    Destroy(&o, delay);
}
inline void DestroyImmediate(Object* o) {
    if (World* w = World::Current()) w->DestroyImmediate(o);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    World* w = World::Current();
    return w ? w->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    World* w = World::Current();
    return w ? w->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
