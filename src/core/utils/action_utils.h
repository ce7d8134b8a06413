#pragma once
// ActionUtils: raise a callback or an event only when someone listens.
//
// Nothing is caught: a handler that throws stops the raise, and the handlers after it are not called.
#include <functional>
#include <utility>

#include "engine/event/event.h"

namespace sy {

class ActionUtils {
  public:
    /// Calls `action` with `args` when it is set.
    template <typename... P, typename... A>
    static void CallSafe(const std::function<void(P...)>& action, A&&... args) {
        if (action) action(std::forward<A>(args)...);
    }

    /// Raises `event` with `args` when it has subscribers.
    template <typename... P, typename... A>
    static void CallSafe(engine::Event<P...>& event, A&&... args) {
        if (event.HasSubscribers()) event.Invoke(std::forward<A>(args)...);
    }
};

}  // namespace sy
