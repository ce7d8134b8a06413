#pragma once
// TutorialFlaggedCurrencyButton: a flagged button that also asks the player's balance: it shows while its
// flags and `showingCurrencyCheck` hold, and is highlighted while its highlight flags and
// `highlightingCurrencyCheck` hold (each, when asked, only while buying is possible: in a round on its
// score screen only, elsewhere always). It looks again whenever a currency's balance changes.
//
// Fields: those of TutorialFlaggedButton, "showingCurrencyCheck" and "highlightingCurrencyCheck" (currency
// conditions), "onlyShowIfPurchasingIsEnabled", "onlyHighlightIfPurchasingIsEnabled" (false).
#include "engine/event/event.h"
#include "tutorials/conditions/tutorial_currency_condition.h"
#include "tutorials/flagged/tutorial_flagged_button.h"

namespace sy {

class TutorialFlaggedCurrencyButton : public TutorialFlaggedButton {
  public:
    TutorialCurrencyCondition showingCurrencyCheck;
    TutorialCurrencyCondition highlightingCurrencyCheck;
    bool onlyShowIfPurchasingIsEnabled = false;
    bool onlyHighlightIfPurchasingIsEnabled = false;

    TutorialFlaggedCurrencyButton() = default;
    TutorialFlaggedCurrencyButton(const TutorialFlaggedCurrencyButton& other);

    void Read(const engine::FieldReader& r);
    /// In a round only on its score screen; outside a round always.
    static bool IsPurchasingEnabled();
    bool ShouldElementBeShowing() const override;
    bool ShouldElementBeHighlighting() const override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::SubscriptionSet currencyEvents_;
};

}  // namespace sy
