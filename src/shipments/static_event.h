#pragma once
// The shipments' static events: each is a function-local event of its class (made on first use, so no
// event outlives the process's statics in the wrong order), raised only when something listens.
#include "engine/event/event.h"

#define SY_SHIPMENTS_STATIC_EVENT(Class, Name, ...) \
    engine::Event<__VA_ARGS__>& Class::Name() {     \
        static engine::Event<__VA_ARGS__> event;    \
        return event;                               \
    }

namespace sy::shipments {

template <typename E, typename... A>
void RaiseIfHeard(E& event, A&&... args) {
    if (event.HasSubscribers()) event(std::forward<A>(args)...);
}

}  // namespace sy::shipments
