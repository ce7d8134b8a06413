#pragma once
// StateAction: an action to run on a round state's event, together with who added it, so that the very
// action can be removed again (the state's events are shared by every component of the round).
//
// Two actions are the same when they call the same method of the same object, the same free function, or
// (for actions given as plain callables) were added by the same owner. An action of a scene object is
// skipped once that object has been destroyed, so a component that forgot to unsubscribe is never called.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/object/object.h"

namespace sy {

class StateAction {
  public:
    /// `object`'s `method`.
    template <typename T>
    StateAction(T* object, void (T::*method)())
        : _owner(object), _key(std::make_shared<MethodKey<T>>(method)) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            const engine::ObjectId id = object->id();
            _call = [object, method, id] {
                if (engine::IsAlive(id)) (object->*method)();
            };
        } else {
            _call = [object, method] { (object->*method)(); };
        }
    }

    /// A free or static function.
    explicit StateAction(void (*function)())
        : _owner(nullptr), _key(std::make_shared<FunctionKey>(function)), _call(function) {}

    /// Any callable, known by its owner alone: removing it removes the owner's latest action on that event.
    StateAction(const void* owner, std::function<void()> action) : _owner(owner), _call(std::move(action)) {}

    void operator()() const {
        if (_call) _call();
    }

    bool SameAs(const StateAction& other) const {
        if (_owner != other._owner) return false;
        if (!_key || !other._key) return !_key && !other._key;
        return _key->Equals(*other._key);
    }

  private:
    struct Key {
        virtual ~Key() = default;
        virtual bool Equals(const Key& other) const = 0;
    };
    template <typename T>
    struct MethodKey : Key {
        explicit MethodKey(void (T::*m)()) : method(m) {}
        bool Equals(const Key& other) const override {
            const auto* o = dynamic_cast<const MethodKey*>(&other);
            return o && o->method == method;
        }
        void (T::*method)();
    };
    struct FunctionKey : Key {
        explicit FunctionKey(void (*f)()) : function(f) {}
        bool Equals(const Key& other) const override {
            const auto* o = dynamic_cast<const FunctionKey*>(&other);
            return o && o->function == function;
        }
        void (*function)();
    };

    const void* _owner;
    std::shared_ptr<const Key> _key;  // null for a plain callable
    std::function<void()> _call;
};

}  // namespace sy
