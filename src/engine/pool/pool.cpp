#include "engine/pool/pool.h"

#include <algorithm>
#include <exception>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/pool/poolable.h"
#include "engine/time/time.h"

namespace engine {

SY_REGISTER_COMPONENT(Pool);

namespace {

// Delays are floats (0.3f is 0.3000000119) and frame times sums of them: a due time within this of now
// has been reached.
constexpr double TIME_EPSILON = 1e-6;

std::uint64_t Key(ObjectId id) {
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

}  // namespace

void Pool::Read(const FieldReader& r) {
    r.Read("poolName", poolName);
}

const std::string& Pool::PoolName() const {
    return poolName.empty() ? gameObject().name : poolName;
}

Transform* Pool::Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    return SpawnFrom(&prefab, nullptr, position, rotation, parent);
}

Transform* Pool::Spawn(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    return SpawnFrom(nullptr, &original, position, rotation, parent);
}

std::size_t Pool::GroupFor(const Prefab* prefab, ObjectId original) {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].prefab == prefab && groups_[i].original == original) return i;
    }
    groups_.push_back(Group{prefab, original, {}});
    return groups_.size() - 1;
}

Pool::Instance* Pool::FindInstance(ObjectId id) {
    auto it = instances_.find(Key(id));
    return it == instances_.end() ? nullptr : &it->second;
}

const Pool::Instance* Pool::FindInstance(ObjectId id) const {
    auto it = instances_.find(Key(id));
    return it == instances_.end() ? nullptr : &it->second;
}

Transform* Pool::SpawnFrom(const Prefab* prefab, const GameObject* original, const Vector3& position,
                           const Quaternion& rotation, Transform* parent) {
    if (instances_.size() >= forgetAt_) ForgetDestroyed();
    const std::size_t g = GroupFor(prefab, original ? original->id() : ObjectId{});

    // An idle instance, if one is left: instances destroyed behind the pool's back are dropped here.
    while (!groups_[g].idle.empty()) {
        const ObjectId id = groups_[g].idle.back();
        groups_[g].idle.pop_back();
        auto* go = dynamic_cast<GameObject*>(ResolveObject(id));
        Instance* inst = FindInstance(id);
        if (!go || !inst || inst->spawned) {
            instances_.erase(Key(id));
            continue;
        }
        inst->spawned = true;
        ++inst->serial;
        Transform& t = go->transform();
        t.SetParent(parent, false);  // keeps the local scale, as a new instance has the template's
        t.SetPositionAndRotation(position, rotation);
        // Enabling runs behaviours, which may destroy the instance: look it up again by id after each.
        go->SetActive(true);
        go = dynamic_cast<GameObject*>(ResolveObject(id));
        if (!go) return nullptr;
        Notify(*go, true);
        go = dynamic_cast<GameObject*>(ResolveObject(id));
        return go ? &go->transform() : nullptr;
    }

    // A new instance. Its Awake and OnEnable wait until it is registered, so they see it spawned.
    World* w = World::Current();
    if (!w) return nullptr;
    w->BeginConstruct();
    GameObject* go = nullptr;
    try {
        go = prefab ? &Instantiate(*prefab, position, rotation, parent)
                    : &Instantiate(*original, position, rotation, parent);
    } catch (const std::exception& e) {
        w->EndConstruct();
        Log::Error(this, "Pool {0} couldn't make an instance: {1}", PoolName(), e.what());
        return nullptr;
    }
    instances_[Key(go->id())] = Instance{g, true, 1};
    go->SetActive(true);
    const ObjectId id = go->id();
    w->EndConstruct();
    go = dynamic_cast<GameObject*>(ResolveObject(id));
    if (!go) return nullptr;
    Notify(*go, true);
    go = dynamic_cast<GameObject*>(ResolveObject(id));
    return go ? &go->transform() : nullptr;
}

void Pool::Despawn(Transform& t, float delay) {
    Despawn(t.gameObject(), delay);
}

void Pool::Despawn(GameObject& go, float delay) {
    if (delay <= 0.0f) {
        DespawnNow(go);
        return;
    }
    const Instance* inst = FindInstance(go.id());
    if (!inst || !inst->spawned) {
        DespawnNow(go);  // logs why it isn't despawned
        return;
    }
    pending_.push_back({go.id(), inst->serial, Time::timeAsDouble() + delay});
}

void Pool::DespawnNow(GameObject& go) {
    Instance* inst = FindInstance(go.id());
    if (!inst) {
        Log::Error(&go, "{0} wasn't spawned by pool {1}; not despawning it", go.name, PoolName());
        return;
    }
    if (!inst->spawned) {
        Log::Warning(&go, "{0} is already despawned in pool {1}", go.name, PoolName());
        return;
    }
    // Marked first: a despawn callback that despawns again is caught as a double despawn.
    inst->spawned = false;
    const std::size_t g = inst->group;
    const ObjectId id = go.id();
    Notify(go, false);
    auto* still = dynamic_cast<GameObject*>(ResolveObject(id));
    inst = FindInstance(id);
    if (!still || !inst || inst->spawned) return;
    still->SetActive(false);
    still->transform().SetParent(&transform(), true);
    groups_[g].idle.push_back(id);
}

namespace {
// The poolable components of `go` and all its children, by id, depth first.
void CollectPoolables(const GameObject& go, std::vector<ObjectId>& out) {
    for (const auto& c : go.components()) {
        if (dynamic_cast<IPoolable*>(c.get()) && !c->IsMarkedForDestroy()) out.push_back(c->id());
    }
    for (const Transform* child : go.transform().children())
        CollectPoolables(child->gameObject(), out);
}
}  // namespace

void Pool::Notify(GameObject& go, bool spawned) {
    // By id: a callback may destroy components or the object itself. The list keeps its room from one
    // hand-out to the next; it is taken out while in use, as a callback may spawn from this pool.
    std::vector<ObjectId> targets = std::move(notifyScratch_);
    targets.clear();
    CollectPoolables(go, targets);
    for (ObjectId id : targets) {
        auto* p = dynamic_cast<IPoolable*>(ResolveObject(id));
        if (!p) continue;
        if (spawned) {
            p->OnSpawned(*this);
        } else {
            p->OnDespawned(*this);
        }
    }
    notifyScratch_ = std::move(targets);
}

bool Pool::IsSpawned(const GameObject& go) const {
    const Instance* inst = FindInstance(go.id());
    return inst && inst->spawned && engine::IsAlive(go.id());
}

int Pool::SpawnedCount() const {
    int n = 0;
    for (const auto& [key, inst] : instances_) {
        if (inst.spawned) ++n;
    }
    return n;
}

int Pool::IdleCount() const {
    int n = 0;
    for (const auto& [key, inst] : instances_) {
        if (!inst.spawned) ++n;
    }
    return n;
}

void Pool::Update() {
    if (pending_.empty()) return;
    const double now = Time::timeAsDouble();
    auto reached = [&](const PendingDespawn& p) { return p.due <= now + TIME_EPSILON; };
    if (std::none_of(pending_.begin(), pending_.end(), reached)) return;
    // Taken out of the list before any despawn runs, as a despawn callback may ask for more. Both lists
    // keep their room.
    std::vector<PendingDespawn> due = std::move(dueScratch_);
    due.clear();
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(due), reached);
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), reached), pending_.end());
    for (const PendingDespawn& p : due) {
        auto* go = dynamic_cast<GameObject*>(ResolveObject(p.object));
        const Instance* inst = FindInstance(p.object);
        // Back already (and maybe out again since): this request is stale.
        if (!go || !inst || !inst->spawned || inst->serial != p.serial) continue;
        DespawnNow(*go);
    }
    dueScratch_ = std::move(due);
}

void Pool::ForgetDestroyed() {
    for (auto it = instances_.begin(); it != instances_.end();) {
        const ObjectId id{static_cast<std::uint32_t>(it->first), static_cast<std::uint32_t>(it->first >> 32)};
        it = IsAlive(id) ? std::next(it) : instances_.erase(it);
    }
    for (Group& g : groups_) {
        std::erase_if(g.idle, [](ObjectId id) { return !IsAlive(id); });
    }
    forgetAt_ = std::max<std::size_t>(64, instances_.size() * 2);
}

}  // namespace engine
