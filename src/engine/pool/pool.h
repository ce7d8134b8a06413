#pragma once
// Pool: a named object pool, a behaviour on the scene object that keeps the pool's idle instances.
//
// Spawn hands out an idle instance of the template (a prefab or a template object), or makes a new one,
// placed, parented and active; Despawn deactivates it and puts it back under the pool's object. An
// instance is never handed out twice; despawning an object the pool didn't hand out, or one already back,
// is logged and ignored. Authored as {"type": "Pool", "poolName": "GamePool"} (the name defaults to the
// object's). Keep a Ref<Pool> rather than a pointer when the pool may go away first.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/object_id.h"

namespace engine {

class FieldReader;
class GameObject;
class Prefab;
class Transform;

class Pool : public Behaviour {
  public:
    Pool() = default;
    // A copy is a new, empty pool with the same name.
    Pool(const Pool& other) : Behaviour(other), poolName(other.poolName) {}

    void Read(const FieldReader& r);

    std::string poolName;
    /// poolName, or the object's name when none is set.
    const std::string& PoolName() const;

    /// An instance of `prefab` at the world pose under `parent` (nullptr: the scene root); nullptr when the
    /// template can't be built (logged).
    Transform* Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    Transform* Spawn(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    /// Takes the object back now, or on the first frame at least `delay` seconds of scaled time later. A
    /// delayed despawn is dropped when the object comes back earlier.
    void Despawn(GameObject& go, float delay = 0.0f);
    void Despawn(Transform& t, float delay = 0.0f);
    /// True while `go` is out of this pool.
    bool IsSpawned(const GameObject& go) const;

    int SpawnedCount() const;
    int IdleCount() const;

    void Update() override;

  private:
    struct Group {
        const Prefab* prefab = nullptr;
        ObjectId original;
        std::vector<ObjectId> idle;
    };
    struct Instance {
        std::size_t group = 0;
        bool spawned = false;
        std::uint32_t serial = 0;  // counts hand-outs, so a stale delayed despawn can tell
    };
    struct PendingDespawn {
        ObjectId object;
        std::uint32_t serial;
        double due;
    };

    std::size_t GroupFor(const Prefab* prefab, ObjectId original);
    Transform* SpawnFrom(const Prefab* prefab, const GameObject* original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent);
    void DespawnNow(GameObject& go);
    Instance* FindInstance(ObjectId id);
    const Instance* FindInstance(ObjectId id) const;
    void Notify(GameObject& go, bool spawned);
    void ForgetDestroyed();

    std::vector<Group> groups_;
    std::unordered_map<std::uint64_t, Instance> instances_;
    std::vector<PendingDespawn> pending_;
    std::vector<PendingDespawn> dueScratch_;  // Update's list of due despawns, kept for its room
    std::vector<ObjectId> notifyScratch_;     // Notify's list of poolable components, kept for its room
    std::size_t forgetAt_ = 64;
};

}  // namespace engine
