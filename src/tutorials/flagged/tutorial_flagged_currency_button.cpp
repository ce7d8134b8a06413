/*
 * Adds balance and buying checks to a flagged button's two verdicts, shown and highlighted. Awake
 * hooks currency updates and, when an option asks for it, game state changes to the inherited
 * CheckAllFlagConditions, which calls the two overrides here. Each override starts from the base's
 * answer and can only turn a yes into a no.
 */
#include "tutorials/flagged/tutorial_flagged_currency_button.h"

#include "economy/currency/currency_manager.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedCurrencyButton);

// The subscriptions are left out: their handlers hold the source's `this`, so the copy makes its
// own in Awake.
TutorialFlaggedCurrencyButton::TutorialFlaggedCurrencyButton(const TutorialFlaggedCurrencyButton& other)
    : TutorialFlaggedButton(other),
      showingCurrencyCheck(other.showingCurrencyCheck),
      highlightingCurrencyCheck(other.highlightingCurrencyCheck),
      onlyShowIfPurchasingIsEnabled(other.onlyShowIfPurchasingIsEnabled),
      onlyHighlightIfPurchasingIsEnabled(other.onlyHighlightIfPurchasingIsEnabled) {}

// Not virtual, so it has to be called on this type, as Attach does; through a base reference the
// currency fields would go unread.
void TutorialFlaggedCurrencyButton::Read(const engine::FieldReader& r) {
    TutorialFlaggedButton::Read(r);
    if (r.Has("showingCurrencyCheck")) showingCurrencyCheck.Read(r.Child("showingCurrencyCheck"));
    if (r.Has("highlightingCurrencyCheck"))
        highlightingCurrencyCheck.Read(r.Child("highlightingCurrencyCheck"));
    r.Read("onlyShowIfPurchasingIsEnabled", onlyShowIfPurchasingIsEnabled);
    r.Read("onlyHighlightIfPurchasingIsEnabled", onlyHighlightIfPurchasingIsEnabled);
}

bool TutorialFlaggedCurrencyButton::IsPurchasingEnabled() {
    if (!GameStateManager::IsReady()) return true;
    return GameStateManager::StaticGetGameState() == GameStateManager::GameState::ScoreScreen;
}

bool TutorialFlaggedCurrencyButton::ShouldElementBeShowing() const {
    // With onlyShowIfPurchasingIsEnabled set, a round in any state but ScoreScreen hides the
    // button even when flags and balance allow it.
    return TutorialFlaggedButton::ShouldElementBeShowing() && showingCurrencyCheck.CheckCondition() &&
           (!onlyShowIfPurchasingIsEnabled || IsPurchasingEnabled());
}

bool TutorialFlaggedCurrencyButton::ShouldElementBeHighlighting() const {
    return TutorialFlaggedButton::ShouldElementBeHighlighting() &&
           highlightingCurrencyCheck.CheckCondition() &&
           (!onlyHighlightIfPurchasingIsEnabled || IsPurchasingEnabled());
}

void TutorialFlaggedCurrencyButton::Awake() {
    // Whichever currency changed, both conditions are weighed again.
    currencyEvents_ += economy::CurrencyManager::OnCurrencyUpdated.Subscribe(
        [this](const economy::Currency&) { CheckAllFlagConditions(); });
    TutorialFlaggedButton::Awake();
    if (onlyShowIfPurchasingIsEnabled || onlyHighlightIfPurchasingIsEnabled)
        if (GameStateManager* states = RoundContext::StatesOf(*this))
            currencyEvents_ += states->OnGameStateChanged.Subscribe(
                [this](GameStateManager::GameState, GameStateManager::GameState) {
                    CheckAllFlagConditions();
                });
}

void TutorialFlaggedCurrencyButton::OnDestroy() {
    currencyEvents_.Clear();
    TutorialFlaggedButton::OnDestroy();
}

}  // namespace sy
