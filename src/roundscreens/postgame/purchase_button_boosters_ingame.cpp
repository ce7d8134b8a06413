/*
 * Decides when a booster purchase is on offer and keeps its label, tween and button in step. Start
 * subscribes to the round's state changes and to the end of the crash window. A state change works
 * out canShowPurchaseButton_, CheckVisibility weighs that against the player's balance, and
 * SetShown applies the answer.
 */
#include "roundscreens/postgame/purchase_button_boosters_ingame.h"

#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/postgame/game_salvage_cargo_window.h"
#include "ui/localisation/language/localisation.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

void PurchaseButtonBoostersIngame::Start() {
    PurchaseButton::Start();
    // References are read once, here in Start, so salvageWindow and a separate parentButton have
    // to be set before it runs.
    if (!parentButton.Get()) parentButton = button;
    if (GameStateManager* states = RoundContext::StatesOf(*this))
        roundSubscriptions_ += states->OnGameStateChanged.Subscribe(
            [this](GameStateManager::GameState, GameStateManager::GameState to) { OnGameStateChanged(to); });
    if (GameSalvageCargoWindow* window = salvageWindow.Get())
        roundSubscriptions_ += window->salvageFinished.Subscribe(
            [this](GameSalvageCargoWindow::CrashResult) { SetShown(false); });
    started_ = true;
    CheckVisibility();
}

void PurchaseButtonBoostersIngame::OnEnable() {
    // Before Start the button fallback and the subscriptions are not in place, so the first enable
    // leaves the check to Start.
    if (started_) CheckVisibility();
}

void PurchaseButtonBoostersIngame::OnDestroy() {
    roundSubscriptions_.Clear();
    PurchaseButton::OnDestroy();
}

void PurchaseButtonBoostersIngame::OnGameStateChanged(GameStateManager::GameState state) {
    const LevelStats* round = stats.Get();
    GameSalvageCargoWindow* window = salvageWindow.Get();
    canShowPurchaseButton_ = state == GameStateManager::GameState::CargoCountScreen && round &&
                             round->gameOverReason == EndGameReason::CRASHED_TRAINS &&
                             (!showCondition || showCondition()) && window && window->CanShowSalvageWindow();
    CheckVisibility();
}

void PurchaseButtonBoostersIngame::CheckVisibility() {
    // The balance outranks the round's state: with a threshold of 2, two boosters still allow the
    // offer and three hide it.
    if (currencyToShow.balance() > currencyThresholdToShow) {
        SetShown(false);
        return;
    }
    SetShown(canShowPurchaseButton_);
    if (shown_ && itemToBuy)
        if (engine::ui::Text* label = priceLabel.Get())
            label->SetText(
                Localisation::Format(textWithPrice.Key(), {FormatArg(itemToBuy->GetFormattedPrice())}));
}

void PurchaseButtonBoostersIngame::OnPurchaseResult(bool success) {
    PurchaseButton::OnPurchaseResult(success);
    // Bought: the player now holds boosters, so the offer goes instead of selling again on a second tap.
    if (success) CheckVisibility();
}

void PurchaseButtonBoostersIngame::SetShown(bool show) {
    shown_ = show;
    if (show) RefreshFill();
    // The same answer may be applied several times in a row; the tween is started only when it
    // really changes.
    if (UIShowHideTween* tween = showHideTween.Get()) {
        if (show && !tween->isShowing()) tween->Show();
        if (!show && tween->isShowing()) tween->Hide();
    }
    if (engine::ui::Button* b = parentButton.Get()) b->SetInteractable(show);
    if (engine::GameObject* s = spinner.Get()) s->SetActive(false);
}

}  // namespace sy
