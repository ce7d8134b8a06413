#pragma once
// GameEventBinding: what a hook hands to the tables of event sources. `On` subscribes a handler to a source
// event and keeps the subscription with the hook, so the hook's StopListening removes exactly what its
// StartListening added.
#include <functional>
#include <utility>
#include <vector>

#include "engine/event/event.h"

namespace sy {

class RoundContext;

struct GameEventBinding {
    std::vector<engine::Subscription>& subscriptions;
    /// Ends a subscription that is not an engine event (the round-state manager's actions).
    std::vector<std::function<void()>>& undo;
    /// Who subscribes (the hook), for sources that identify actions by their owner.
    const void* owner;
    /// The round whose events the hook hears; null: a round's events are not heard (a hook on the map).
    RoundContext* round = nullptr;

    template <typename... Args, typename Handler>
    void On(engine::Event<Args...>& source, Handler handler) {
        subscriptions.push_back(source.Subscribe(std::function<void(Args...)>(std::move(handler))));
    }
};

}  // namespace sy
