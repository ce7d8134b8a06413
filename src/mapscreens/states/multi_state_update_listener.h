#pragma once
// MultiStateUpdateListener: a record held by components that run only in some states. IsActive: one of
// the states is on the stack. Subscribe: the handler runs every frame in which one of them is the top.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "ui/windows/state_manager.h"

namespace sy {

struct MultiStateUpdateListener {
    std::vector<SimpleStateRef> states;

    bool IsActive() const;
    /// Subscribes `handler` to the update of every state that resolves; the set ends the subscriptions.
    [[nodiscard]] engine::SubscriptionSet OnActiveStateUpdate(
        std::function<void(SimpleState&)> handler) const;
};

}  // namespace sy
