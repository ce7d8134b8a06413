#pragma once
// CurrencyCollectedListener: shows the currency bar (in place of what it covers) while currency comes in,
// and hides it a few seconds after the last reason to show it, never while the XP bar still animates.
// Round states can force it on or off.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/cargo/cargo_currency.h"
#include "round/states/game_state_manager.h"

namespace sy {
class UIShowHideTween;
}

namespace sy::economy {

class AutoPurchaseXPBar;

class CurrencyCollectedListener : public engine::Behaviour {
  public:
    using GameState = GameStateManager::GameState;

    CurrencyCollectedListener() = default;
    CurrencyCollectedListener(const CurrencyCollectedListener& o)
        : engine::Behaviour(o),
          showOnUpdatedCurrency(o.showOnUpdatedCurrency),
          hideOnUpdatedCurrency(o.hideOnUpdatedCurrency),
          showForQueue(o.showForQueue),
          xpBar(o.xpBar),
          alwaysShowInStates(o.alwaysShowInStates),
          alwaysHideInStates(o.alwaysHideInStates),
          maxTimeToShow(o.maxTimeToShow) {}

    engine::Ref<UIShowHideTween> showOnUpdatedCurrency;  // the currency bar
    engine::Ref<UIShowHideTween> hideOnUpdatedCurrency;  // what it replaces while shown
    CurrencyQueueID showForQueue = CurrencyQueueID::NONE;
    engine::Ref<AutoPurchaseXPBar> xpBar;
    std::vector<GameState> alwaysShowInStates;
    std::vector<GameState> alwaysHideInStates;
    float maxTimeToShow = 4.0f;

    void BeginShow();
    void Hide();
    /// A tutorial step that shows the XP bar keeps the currency bar on.
    void ForceShow();
    bool forceShowing() const { return forceShowing_; }
    bool forceHiding() const { return forceHiding_; }
    bool IsBarShowing() const;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void OnGameStateChanged(GameState next);

    float showTimer_ = 0.0f;
    bool forceShowing_ = false;
    bool forceHiding_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
