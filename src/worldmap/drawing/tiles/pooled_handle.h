#pragma once
// PooledHandle<T>: a handle to a pooled scene object that answers only for the one hand-out it was made
// for. A pooled object is never destroyed while its pool lives, so a plain Ref would still resolve after
// the object went back and was handed out again to someone else; the handle also keeps the object's
// hand-out count and stops answering once that count moves on. T provides `handOutCount()`, bumped each
// time the object goes back to its pool.
#include <cstdint>

#include "engine/object/ref.h"

namespace sy {

template <typename T>
class PooledHandle {
  public:
    PooledHandle() = default;
    PooledHandle(T* target) : ref_(target), handOut_(target ? target->handOutCount() : 0) {}
    PooledHandle(T& target) : ref_(target), handOut_(target.handOutCount()) {}

    /// The object, while it is alive and still out on this hand-out; nullptr otherwise.
    T* Get() const {
        T* t = ref_.Get();
        return t && t->handOutCount() == handOut_ ? t : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        ref_.Reset();
        handOut_ = 0;
    }

  private:
    engine::Ref<T> ref_;
    std::uint32_t handOut_ = 0;
};

}  // namespace sy
