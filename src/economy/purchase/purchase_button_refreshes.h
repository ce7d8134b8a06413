#pragma once
// PurchaseButtonRefreshes: what a shop button listens to while it is enabled, since each may change whether
// it can be pressed: a balance change, a rewarded advert becoming ready, a purchase sequence ending and
// the XP bar changing state.
#include <functional>

#include "engine/event/event.h"

namespace engine {
class Component;
}

namespace sy::economy {

class PurchaseButtonRefreshes {
  public:
    /// Adds the subscriptions to `into`; `button` finds the scene's advert service.
    static void Subscribe(engine::SubscriptionSet& into, const engine::Component& button,
                          std::function<void()> refresh);
};

}  // namespace sy::economy
