#pragma once
// GameObject: a scene object with a transform, components and children.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"

namespace engine {

class Scene;

namespace detail {

/// `c` as a T, or nullptr. A dynamic_cast that fails walks the whole class hierarchy and compares type
/// names as text, and the searches of components run it for every component of every object they pass
/// each frame. Where a concrete class holds its T part (if any) never changes, so each class is cast
/// once and remembered by its type: a fact of the program's classes, never stale.
template <typename T>
T* CastComponent(Component* c) {
    constexpr std::ptrdiff_t NOT_A_T = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset =
            t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : NOT_A_T;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == NOT_A_T) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

}  // namespace detail

class GameObject final : public Object {
  public:
    /// Creates an empty active object at the root of the active scene (or under `parent`).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs Awake (first time) and OnEnable on the behaviours of every object that becomes
    /// active in the hierarchy; deactivating runs OnDisable and stops their routines.
    void SetActive(bool value);

    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(const std::string& t) const { return tag == t; }
    /// Sets the layer of this object and every descendant.
    void SetLayerRecursively(int value);

    template <typename T, typename... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        detail::NoteHandlers(*c);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    /// Adds a component made elsewhere (type registries, copies).
    Component& AddComponentInstance(std::unique_ptr<Component> c) {
        Component& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = detail::CastComponent<T>(c.get()); t && !c->IsMarkedForDestroy()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    /// Appends this object's T components to `out` (no list of its own to make).
    template <typename T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = detail::CastComponent<T>(c.get()); t && !c->IsMarkedForDestroy()) out.push_back(t);
        }
    }
    /// Self first, then descendants depth first; inactive objects only with `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->ParentObject()) {
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// A stamp that changes whenever a component is added or removed, unique across objects, so a cache of
    /// what an object holds can tell when to look again.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

  private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> c);
    void ComponentsChanged();
    GameObject* ParentObject() const;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        AppendComponents(out);
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false;  // inside Instantiate: callbacks wait until the tree is complete
    bool destroying_ = false;
    Scene* scene_ = nullptr;      // set on root objects only
    std::size_t worldIndex_ = 0;  // slot in the world's object list
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
