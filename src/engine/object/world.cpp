/*
 * Owns the scene objects and drives their life: creation, activation, start, per-frame updates and
 * destruction. Created or reparented objects go through Activate(), which wakes components and
 * puts enabled behaviours on the update list; RunPendingStarts() then lets them into the update
 * passes. Destroy() only queues, and ProcessDestroyQueue() does the work later through
 * DestroyImmediate(). User callbacks can create, destroy or reparent objects at nearly any step,
 * so walks hold ids and resolve them again after callbacks, and list entries are nulled first and
 * squeezed out once no update pass is running.
 */
#include "engine/object/world.h"

#include <algorithm>
#include <limits>

#include "engine/log/log.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {
World* g_current = nullptr;  // the running engine's world

// Gives nullptr for a dead id as well as for a live object of another type, since dynamic_cast
// passes a null pointer through.
template <typename T>
T* Resolve(ObjectId id) {
    return dynamic_cast<T*>(ResolveObject(id));
}

void RemoveRootImpl(std::vector<GameObject*>& roots, GameObject* go) {
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
}
}  // namespace

// Remembers the world that was current, so that the destructor can put it back.
World::World() : previous_(g_current) {
    g_current = this;
}

// The size is read again on each turn, so objects created by teardown callbacks are visited too.
// g_current is restored only at the end, so those callbacks can still reach this world through
// Current().
World::~World() {
    // Tear everything down the way a quit does: OnDisable then OnDestroy, roots in creation order.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && !go->transform().parent()) DestroyTree(*go);
    }
    objects_.clear();
    if (g_current == this) g_current = previous_;
}

World* World::Current() {
    return g_current;
}

// Builds the object together with its Transform, which becomes its first component. Only a root
// gets a scene_ and a place in the scene's root list; a child is just linked to its parent. The
// links are complete before Activate() runs.
GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    go.worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto t = std::unique_ptr<Transform>(new Transform());
    go.transform_ = t.get();
    t->gameObject_ = &go;
    // Marked as awoken up front, so AwakeComponent() skips the Transform.
    t->awoken_ = true;
    go.components_.push_back(std::move(t));
    go.ComponentsChanged();
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
    } else {
        go.scene_ = defaultScene_;
        if (defaultScene_) defaultScene_->roots_.push_back(&go);
    }
    // Between BeginConstruct() and EndConstruct() activation is put off, so components added
    // meanwhile wake only once the whole tree stands.
    if (constructDepth_ > 0) {
        go.constructing_ = true;
        constructed_.push_back(go.id());
    } else {
        Activate(go);
    }
    return go;
}

void World::BeginConstruct() {
    ++constructDepth_;
}

// Only the outermost call of a nested set does the work. The list is swapped out first because
// activation callbacks may begin a construction of their own.
void World::EndConstruct() {
    if (--constructDepth_ > 0) return;
    std::vector<ObjectId> built;
    built.swap(constructed_);
    // All flags are cleared before the first activation, since Activate() skips objects still
    // under construction and would otherwise pass over the children of the first tree.
    for (ObjectId id : built) {
        if (auto* go = Resolve<GameObject>(id)) go->constructing_ = false;
    }
    // Activate from the top of each built tree; Activate walks the children itself.
    for (ObjectId id : built) {
        auto* go = Resolve<GameObject>(id);
        if (!go) continue;
        Transform* p = go->transform().parent();
        // If A was built under an existing P, and B under A, only A is activated here; its walk
        // reaches B.
        const bool parentBuiltToo = p && std::find_if(built.begin(), built.end(), [&](ObjectId o) {
                                             return o == p->gameObject().id();
                                         }) != built.end();
        if (!parentBuiltToo) Activate(*go);
    }
}

// Appends parents before their children, and as ids, because a callback may destroy an object
// before the walk gets to it.
void World::CollectPreOrder(const GameObject& go, std::vector<ObjectId>& out) {
    out.push_back(go.id());
    for (Transform* child : go.transform().children())
        CollectPreOrder(child->gameObject(), out);
}

// Brings activeInHierarchy_ in line with the object's own switch and its parent's state, and fires
// callbacks only where the value changes, so calling it again on a settled tree runs none. The ids
// sit on walks_, a stack shared by nested walks: each walk uses only its own range from `from` to
// `to`.
void World::Activate(GameObject& top) {
    const std::size_t from = walks_.size();
    CollectPreOrder(top, walks_);
    const std::size_t to = walks_.size();
    HierarchyStamp::Bump();
    // By index: a nested walk may grow the stack (and move it) before it takes its ids off again.
    for (std::size_t k = from; k < to; ++k) {
        const ObjectId id = walks_[k];
        auto* go = Resolve<GameObject>(id);
        if (!go || go->constructing_) continue;
        Transform* p = go->transform().parent();
        // Parents come first in the walk, so the parent's flag has already been updated when its
        // child reads it.
        const bool parentActive = !p || p->gameObject().activeInHierarchy();
        const bool now = go->activeSelf_ && parentActive && !go->IsMarkedForDestroy();
        if (now == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = now;
        // Components can be added or removed by the callbacks: walk by index, re-checking the object.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            const ObjectId cid = c->id();
            if (now) {
                AwakeComponent(*c);
                c = Resolve<Component>(cid);
                // Awake may have removed this component, destroyed the object or switched it off
                // again; in each case the remaining components must not be enabled.
                if (!c || !Resolve<GameObject>(id) || !go->activeInHierarchy_) break;
                if (auto* b = detail::CastComponent<Behaviour>(c); b && b->enabled_) EnableBehaviour(*b);
            } else if (auto* b = detail::CastComponent<Behaviour>(c)) {
                DisableBehaviour(*b);
            }
            // The object may have died in a callback, and the loop condition would then read freed
            // memory.
            if (!Resolve<GameObject>(id)) break;
        }
    }
    walks_.resize(from);
}

// The flag is set before the call, so a nested activation from inside Awake cannot wake the
// component twice.
void World::AwakeComponent(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    c.Awake();
}

// Listing and start queueing come before OnEnable, so the callback may disable or destroy the
// behaviour again and find consistent state. enableCalled_ keeps OnEnable and OnDisable strictly
// alternating.
void World::EnableBehaviour(Behaviour& b) {
    if (b.enableCalled_ || b.IsMarkedForDestroy()) return;
    b.enableCalled_ = true;
    b.listIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(&b);
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        pendingStart_.push_back(b.id());
    }
    b.OnEnable();
}

void World::DisableBehaviour(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    if (b.listIndex_ >= 0 && b.listIndex_ < static_cast<int>(behaviours_.size()) &&
        behaviours_[static_cast<std::size_t>(b.listIndex_)] == &b) {
        // Leaves a hole instead of erasing, so a running pass keeps its place: when A disables B
        // in [A, B, C], the list becomes [A, null, C] and C is still reached at index 2.
        behaviours_[static_cast<std::size_t>(b.listIndex_)] = nullptr;
        holes_ = true;
    }
    b.listIndex_ = -1;
    const ObjectId id = b.id();
    b.OnDisable();
    // OnDisable may have destroyed the behaviour, so it is looked up by id before the hook sees
    // it.
    if (auto* still = Resolve<Behaviour>(id); still && onBehaviourDisabled) onBehaviourDisabled(*still);
}

void World::OnComponentAdded(GameObject& go, Component& c) {
    if (censusOn_) census_.insert(std::type_index(typeid(c)));
    if (go.constructing_ || !go.activeInHierarchy_) return;  // waits for activation
    const ObjectId id = c.id();
    AwakeComponent(c);
    // Awake may have removed the component, so the reference c is not used past this point.
    auto* b = Resolve<Behaviour>(id);
    if (b && b->enabled_ && go.activeInHierarchy_) EnableBehaviour(*b);
}

void World::OnHierarchyActiveChanged(GameObject& go) {
    Activate(go);
}

// A behaviour that has not awoken is left alone: Activate() reads enabled_ itself after waking it.
// A switch made inside Awake does pass, as awoken_ is already set by then.
void World::OnBehaviourEnabledChanged(Behaviour& b) {
    GameObject& go = b.gameObject();
    if (go.constructing_ || !go.activeInHierarchy_ || !b.awoken_) return;
    if (b.enabled_) {
        EnableBehaviour(b);
    } else {
        DisableBehaviour(b);
    }
}

// Runs after the links have changed. Only roots carry a scene_, so becoming a child clears it, and
// becoming a root takes the old parent's scene or else the default one. A move between two parents
// needs only the activation check.
void World::OnParentChanged(GameObject& go, Transform* oldParent) {
    Transform* newParent = go.transform().parent();
    if (!oldParent && newParent) {
        if (go.scene_) RemoveRootImpl(go.scene_->roots_, &go);
        go.scene_ = nullptr;
    } else if (oldParent && !newParent) {
        Scene* s = oldParent->gameObject().scene();
        go.scene_ = s ? s : defaultScene_;
        if (go.scene_) go.scene_->roots_.push_back(&go);
    }
    if (!go.constructing_) Activate(go);
}

// Accepts a null scene, which leaves the root in no scene's list. Descendants are not touched.
void World::MoveToScene(GameObject& root, Scene* scene) {
    if (root.transform().parent()) {
        Log::Error("Only root objects can move between scenes ({0})", root.name);
        return;
    }
    if (root.scene_ == scene) return;
    if (root.scene_) RemoveRootImpl(root.scene_->roots_, &root);
    root.scene_ = scene;
    if (scene) scene->roots_.push_back(&root);
}

// Works on a swapped-out list, so behaviours enabled by a Start wait for the next call. One that
// is disabled by now is dropped, and clearing startQueued_ lets its next enabling queue it again.
void World::RunPendingStarts() {
    std::vector<ObjectId> pending;
    pending.swap(pendingStart_);
    for (ObjectId id : pending) {
        auto* b = Resolve<Behaviour>(id);
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_) continue;
        if (!b->enableCalled_) continue;  // queued again when it is next enabled
        b->started_ = true;
        b->Start();
    }
}

// Behaviours are skipped until their Start has run. While iterating_ is above 0 the list is not
// compacted, so indices hold; the size is read each turn because callbacks may append. Update()
// and LateUpdate() walk the same way.
void World::FixedUpdate() {
    ++iterating_;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_) b->FixedUpdate();
    }
    --iterating_;
    CompactLists();
}

void World::Update() {
    ++iterating_;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_) b->Update();
    }
    --iterating_;
    CompactLists();
}

void World::LateUpdate() {
    ++iterating_;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_) b->LateUpdate();
    }
    --iterating_;
    CompactLists();
}

// Unlike the update passes, the broadcasts also reach enabled behaviours whose Start has not run
// yet.
void World::BroadcastApplicationPause(bool paused) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i]) b->OnApplicationPause(paused);
    }
    CompactLists();
}

void World::BroadcastApplicationFocus(bool focused) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i]) b->OnApplicationFocus(focused);
    }
    CompactLists();
}

void World::BroadcastApplicationQuit() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i]) b->OnApplicationQuit();
    }
    CompactLists();
}

// Moves entries down and renumbers them: [A, null, C] becomes [A, C] and C's listIndex_ goes from
// 2 to 1. DisableBehaviour() relies on that index to find its entry.
void World::CompactLists() {
    if (iterating_ > 0 || !holes_) return;
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        behaviours_[i]->listIndex_ = static_cast<int>(i);
    holes_ = false;
}

void World::Destroy(Object* o, float delay) {
    if (!o || ResolveObject(o->id()) != o) return;
    if (delay <= 0.0f) {
        if (o->markedForDestroy_) return;
        o->markedForDestroy_ = true;
        HierarchyStamp::Bump();
        // Minus infinity is due at whatever time the queue is next processed.
        destroyQueue_.push_back({o->id(), -std::numeric_limits<double>::infinity()});
    } else {
        // Counted from the time last given to ProcessDestroyQueue(): at 10 with a delay of 2.5 it
        // is due at 12.5. The object is not marked meanwhile, so it can be queued more than once.
        destroyQueue_.push_back({o->id(), time_ + delay});
    }
}

void World::ProcessDestroyQueue(double now) {
    time_ = now;
    // Destroying can queue more destroys (OnDestroy handlers); keep going until nothing is due.
    // A destroy queued with a delay waits here frame after frame: the queue is split in place and the due
    // ids go to a kept list (taken out while in use, so a nested call gets a list of its own), so that a
    // frame that destroys nothing allocates nothing.
    for (int guard = 0; guard < 64 && !destroyQueue_.empty(); ++guard) {
        std::vector<ObjectId> due = std::move(dueScratch_);
        due.clear();
        auto kept = destroyQueue_.begin();
        // At time 10, entries due at 9 and 12 split into one id to destroy and one kept. The split
        // ends before any callback runs, because callbacks may push to this queue.
        for (const Deferred& d : destroyQueue_) {
            if (d.due <= now) {
                due.push_back(d.id);
            } else {
                *kept++ = d;
            }
        }
        destroyQueue_.erase(kept, destroyQueue_.end());
        const bool any = !due.empty();
        for (ObjectId id : due) {
            // An id queued twice, or freed along with its parent's tree, no longer resolves and is
            // passed over.
            if (Object* o = ResolveObject(id)) DestroyImmediate(o);
        }
        dueScratch_ = std::move(due);
        if (!any) break;
    }
    // Emptied slots are removed only when no update pass is running, and worldIndex_ must be
    // renumbered because DestroyTree() finds an object's slot by it.
    if (iterating_ == 0) {
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return p == nullptr; });
        for (std::size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->worldIndex_ = i;
    }
}

void World::DestroyImmediate(Object* o) {
    if (!o || ResolveObject(o->id()) != o) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyTree(*go);
    } else if (auto* t = dynamic_cast<Transform*>(o)) {
        Log::Error("Cannot destroy the Transform of {0}; destroy the object instead", t->gameObject().name);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(*c);
    } else {
        Log::Warning("Destroy of {0} ignored: assets are freed when nothing holds them", o->name);
    }
}

// OnDisable comes first, then OnDestroy if the component ever woke. destroying_ stops a callback
// from entering again for the same component, and the id is resolved after each callback in case
// the owner was freed with it.
void World::DestroyComponentNow(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    c.markedForDestroy_ = true;
    HierarchyStamp::Bump();
    const ObjectId id = c.id();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) DisableBehaviour(*b);
    if (auto* still = Resolve<Component>(id); still && still->awoken_) still->OnDestroy();
    auto* still = Resolve<Component>(id);
    if (!still) return;
    // The hook runs while the component is still whole; erasing its entry below frees it.
    if (onObjectDestroyed) onObjectDestroyed(*still);
    GameObject& owner = *still->gameObject_;
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == still; });
    if (it != list.end()) list.erase(it);
    owner.ComponentsChanged();
}

void World::DestroyTree(GameObject& top) {
    if (top.destroying_) return;
    const std::size_t from = walks_.size();
    CollectPreOrder(top, walks_);
    // Objects another walk is already destroying are left to it.
    std::size_t to = from;
    for (std::size_t k = from; k < walks_.size(); ++k) {
        GameObject* n = Resolve<GameObject>(walks_[k]);
        if (n->destroying_) continue;
        n->destroying_ = true;
        n->markedForDestroy_ = true;
        HierarchyStamp::Bump();
        // Closes the gaps in place: if B in [A, B, C] is already being destroyed, this walk keeps
        // [A, C].
        walks_[to++] = walks_[k];
    }
    walks_.resize(to);
    // By index: a nested walk may grow the stack (and move it) before it takes its ids off again.
    // 1. OnDisable on everything enabled, parents first.
    for (std::size_t k = from; k < to; ++k) {
        const ObjectId id = walks_[k];
        auto* go = Resolve<GameObject>(id);
        if (!go) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            if (auto* b = detail::CastComponent<Behaviour>(go->components_[i].get())) DisableBehaviour(*b);
            if (!Resolve<GameObject>(id)) break;
        }
        // Cleared only after the object's own OnDisable calls; as parents go first, a child's
        // OnDisable already finds its parent inactive.
        if (auto* still = Resolve<GameObject>(id)) still->activeInHierarchy_ = false;
    }
    // 2. OnDestroy on every component that woke up.
    for (std::size_t k = from; k < to; ++k) {
        const ObjectId id = walks_[k];
        auto* go = Resolve<GameObject>(id);
        if (!go) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            c->markedForDestroy_ = true;
            if (c->awoken_ && !c->destroying_) {
                c->destroying_ = true;
                c->OnDestroy();
            }
            if (!Resolve<GameObject>(id)) break;
        }
    }
    // 3. Free children before parents, unlinking each from its parent (or its scene) first.
    for (std::size_t k = to; k-- > from;) {
        auto* go = Resolve<GameObject>(walks_[k]);
        if (!go) continue;
        if (onObjectDestroyed) {
            for (auto& c : go->components_)
                onObjectDestroyed(*c);
            onObjectDestroyed(*go);
        }
        if (Transform* p = go->transform().parent()) {
            auto& siblings = p->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &go->transform()), siblings.end());
            go->transform().parent_ = nullptr;
        } else if (go->scene_) {
            RemoveRootImpl(go->scene_->roots_, go);
            go->scene_ = nullptr;
        }
        // Objects parented here during the callbacks survive as roots without a scene.
        for (Transform* child : go->transform().children())
            child->parent_ = nullptr;
        const std::size_t index = go->worldIndex_;
        // Empties the slot instead of erasing it, so the worldIndex_ of other objects stays right
        // and loops by index over objects_ keep their place.
        if (index < objects_.size() && objects_[index].get() == go) objects_[index].reset();
    }
    walks_.resize(from);
}

// Lists objects in creation order, inactive ones included, leaving out those being destroyed.
std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& p : objects_) {
        if (p && !p->destroying_) out.push_back(p.get());
    }
    return out;
}

// Searches linearly and sees only active objects; among equal names the earliest created wins.
GameObject* World::Find(const std::string& name) const {
    for (const auto& p : objects_) {
        if (p && !p->destroying_ && p->activeInHierarchy() && p->name == name) return p.get();
    }
    return nullptr;
}

// Counts entries without the holes, so the result is right even before the list is compacted.
int World::UpdateListSize() const {
    int n = 0;
    for (Behaviour* b : behaviours_)
        n += b != nullptr;
    return n;
}

}  // namespace engine
