#pragma once
// Ref<T>: a handle to an object that knows whether its target is still alive.
//
// "Set" means a target was assigned; "alive" means it was assigned and has not been destroyed. A Ref never
// dangles: after its target is destroyed Get() returns nullptr.
#include <type_traits>
#include <vector>

#include "engine/object/object.h"

namespace engine {

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->id() : ObjectId{}) {}
    Ref(T& target) : id_(target.id()) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    /// The target, or nullptr when unset or destroyed.
    T* Get() const { return static_cast<T*>(ResolveObject(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool IsSet() const { return id_.IsSet(); }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    ObjectId id_;
};

/// The targets of `refs` that are still alive, in order (the destroyed ones left out), into `out`, which
/// keeps its room.
template <typename T>
void LiveObjects(const std::vector<Ref<T>>& refs, std::vector<T*>& out) {
    out.clear();
    for (const Ref<T>& r : refs)
        if (T* live = r.Get()) out.push_back(live);
}

/// The same as a new list.
template <typename T>
std::vector<T*> LiveObjects(const std::vector<Ref<T>>& refs) {
    std::vector<T*> out;
    out.reserve(refs.size());
    LiveObjects(refs, out);
    return out;
}

}  // namespace engine
