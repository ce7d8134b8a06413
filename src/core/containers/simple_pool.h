#pragma once
// Pools of plain objects that per-frame code borrows briefly and gives back, so that scratch lists keep
// their room and small records are not made and dropped every frame. Each concrete pool type has one pool,
// `U::instance()`; scene objects use the engine's object pools instead.
//
// Items move out of the pool on Borrow and back in on Return, so a list comes back with its storage (and
// reserved room) intact, and an item cannot be in the pool and with a borrower at once.
#include <utility>
#include <vector>

#include "engine/math/types.h"

namespace sy {

/// T is the item type, U the concrete pool (derived from SimplePool<T, U>, default-constructible).
template <typename T, typename U>
class SimplePool {
  public:
    SimplePool() = default;
    virtual ~SimplePool() = default;
    SimplePool(const SimplePool&) = delete;
    SimplePool& operator=(const SimplePool&) = delete;

    /// The one pool of type U, made on first use and kept for the life of the program.
    static U& instance() {
        static U pool;
        return pool;
    }

    /// The most recently returned idle item (last in, first out), or a new one when none is idle.
    T Borrow() {
        T item = [this] {
            if (_pooledObjects.empty()) return Create();
            T last = std::move(_pooledObjects.back());
            _pooledObjects.pop_back();
            return last;
        }();
        BeforeBorrowedObjectReturned(item);
        return item;
    }

    /// Gives an item back; it must not be used afterwards.
    void Return(T&& objectToReturn) {
        ResetOnReturn(objectToReturn);
        _pooledObjects.push_back(std::move(objectToReturn));
    }

  protected:
    /// Called on every item just before Borrow hands it out.
    virtual void BeforeBorrowedObjectReturned(T& /*borrowedObject*/) {}
    /// Called on every item given back, before it is stored.
    virtual void ResetOnReturn(T& /*reset*/) {}
    /// A new item, when no idle one is left.
    virtual T Create() = 0;

  private:
    std::vector<T> _pooledObjects;  // idle items; the last is lent next
};

/// Pools objects made with their constructor without arguments; returned items are stored as they are.
template <typename T>
class ClassPool : public SimplePool<T, ClassPool<T>> {
  protected:
    T Create() override { return T(); }
};

/// A pool of growable lists, emptied on return with their room kept.
template <typename T, typename U>
class ListPoolBase : public SimplePool<std::vector<T>, U> {
  protected:
    void ResetOnReturn(std::vector<T>& reset) override { reset.clear(); }
    std::vector<T> Create() override { return {}; }
};

template <typename T>
class ListPool : public ListPoolBase<T, ListPool<T>> {};

class ListFloatPool : public ListPoolBase<float, ListFloatPool> {};

class ListVector3Pool : public ListPoolBase<engine::Vector3, ListVector3Pool> {};

}  // namespace sy
