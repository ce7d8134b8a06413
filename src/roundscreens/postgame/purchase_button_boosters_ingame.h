#pragma once
// PurchaseButtonBoostersIngame: the offer of rocket boosters on the cargo count-up of a round that trains
// crashed to an end. It comes out only there (the crash window could show, the player is short of
// boosters, the condition holds), says what they cost, and goes once the crash window's salvage is over
// or the count-up moves on. The purchase itself is the plain purchase button's.
#include <functional>
#include <string>

#include "economy/currency/currency.h"
#include "economy/purchase/purchase_button.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "round/states/game_state_manager.h"
#include "ui/localisation/language/localised_string.h"

namespace engine::ui {
class Text;
}

namespace sy {

class GameSalvageCargoWindow;
class LevelStats;
class UIShowHideTween;

class PurchaseButtonBoostersIngame : public economy::PurchaseButton {
  public:
    economy::Currency currencyToShow = economy::Currency::RocketBoosters();
    /// Shown only while the player holds no more than this many of `currencyToShow`.
    int currencyThresholdToShow = 0;
    engine::Ref<engine::ui::Text> priceLabel;
    /// {0}: the item's formatted price.
    LocalisedString textWithPrice;
    /// A further condition of the offer (none: it holds).
    std::function<bool()> showCondition;
    engine::Ref<GameSalvageCargoWindow> salvageWindow;
    engine::Ref<UIShowHideTween> showHideTween;
    /// The button the offer makes pressable while shown; the purchase button's own when unset.
    engine::Ref<engine::ui::Button> parentButton;
    /// The round's statistics, which say how the round ended.
    engine::Ref<LevelStats> stats;

    bool canShowPurchaseButton() const { return canShowPurchaseButton_; }
    bool shown() const { return shown_; }
    void OnGameStateChanged(GameStateManager::GameState state);
    void CheckVisibility();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnPurchaseResult(bool success) override;

  private:
    void SetShown(bool show);

    bool canShowPurchaseButton_ = false;
    bool shown_ = false;
    bool started_ = false;
    engine::SubscriptionSet roundSubscriptions_;
};

}  // namespace sy
