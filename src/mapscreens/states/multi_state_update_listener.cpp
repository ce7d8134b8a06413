/*
 * Walks the listed states afresh on each call, to test them or subscribe to them.
 */
#include "mapscreens/states/multi_state_update_listener.h"

namespace sy {

bool MultiStateUpdateListener::IsActive() const {
    for (const SimpleStateRef& ref : states)
        if (ref.IsActive()) return true;
    return false;
}

engine::SubscriptionSet MultiStateUpdateListener::OnActiveStateUpdate(
    std::function<void(SimpleState&)> handler) const {
    engine::SubscriptionSet set;
    // Refs that do not resolve now are skipped, and a state listed twice runs the handler twice.
    for (const SimpleStateRef& ref : states)
        if (SimpleState* s = ref.state()) set += s->OnUpdate.Subscribe(handler);
    return set;
}

}  // namespace sy
