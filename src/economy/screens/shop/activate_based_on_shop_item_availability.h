#pragma once
// ActivateBasedOnShopItemAvailability: shows its object by whether a time-limited item can be bought now
// and has not been looked at today: with `activeWhenAvailableAndUnseenToday` it marks an offer waiting for
// the player (a "new" dot), without it the opposite. It looks when it starts, again when its tween starts
// showing, and after every purchase.
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {
class UIShowHideTween;
}

namespace sy::economy {

class TabbedShopItemData;

class ActivateBasedOnShopItemAvailability : public engine::Behaviour {
  public:
    std::shared_ptr<TabbedShopItemData> itemThatShouldBeAvailable;
    bool activeWhenAvailableAndUnseenToday = true;
    engine::Ref<UIShowHideTween> updateWhenShowHideTweenShows;

    bool ShouldBeActive() const;
    void UpdateBasedOnAvailability();

  protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
