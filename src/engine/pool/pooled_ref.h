#pragma once
// PooledRef<T>: a handle to one hand-out of a pooled scene object. A pooled object is not destroyed when it
// goes back to its pool, so a plain Ref would still resolve after it was handed out again to someone else.
// This handle also keeps the object's hand-out count and stops answering once that count moves on.
// T provides `std::uint32_t handOutCount() const`, bumped each time the object goes back to its pool.
#include <cstddef>
#include <cstdint>

#include "engine/object/ref.h"

namespace engine {

template <typename T>
class PooledRef {
  public:
    PooledRef() = default;
    PooledRef(std::nullptr_t) {}
    PooledRef(T* target) : ref_(target), handOut_(target ? target->handOutCount() : 0) {}
    PooledRef(T& target) : PooledRef(&target) {}

    /// The object while it is alive and still out on the hand-out this handle was taken on; else nullptr.
    T* Get() const {
        T* t = ref_.Get();
        return t && t->handOutCount() == handOut_ ? t : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// An object was given (whatever became of it since).
    bool IsSet() const { return ref_.IsSet(); }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = {}; }

    bool operator==(const PooledRef& o) const { return ref_ == o.ref_ && handOut_ == o.handOut_; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    Ref<T> ref_;
    std::uint32_t handOut_ = 0;
};

}  // namespace engine
