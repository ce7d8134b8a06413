#pragma once
// GameEventBinding: what a hook hands to the tables of event sources. `On` subscribes a handler to a source
// event and keeps the subscription with the hook, so the hook's StopListening removes exactly what its
// StartListening added. The round's train names listen to the trains of the hook's host's round.
#include <functional>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "trains/trains_round.h"

namespace engine {
class Component;
}

namespace sy {

class TrainsRound;
class RoundContext;

struct GameEventBinding {
    std::vector<engine::Subscription>& subscriptions;
    /// Ends a subscription that is not an engine event (the round-state manager's actions).
    std::vector<std::function<void()>>& undo;
    /// Who subscribes (the hook), for sources that identify actions by their owner.
    const void* owner;
    /// The component the hook listens for; null when its owner named none.
    engine::Component* host = nullptr;

    /// The trains of the host's round (without a host: of the scene being played).
    TrainsRound& RoundTrains() const;

    /// The round whose events the hook hears; null: a round's events are not heard (a hook on the map).
    RoundContext* round = nullptr;

    template <typename... Args, typename Handler>
    void On(engine::Event<Args...>& source, Handler handler) {
        subscriptions.push_back(source.Subscribe(std::function<void(Args...)>(std::move(handler))));
    }
};

}  // namespace sy
