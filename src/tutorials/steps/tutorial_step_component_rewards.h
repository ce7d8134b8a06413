#pragma once
// The step components that reward the player on the map: give an amount of a currency (its coins fly in
// from a point of the screen), and bring the XP bar into sight (now and again at the next frame, as a
// state change of the same frame may hide it).
// Authored: "type": "TutorialStepComponentGiveCurrency", "amount" ({"currency": "Coins", "value": 50}),
// "fromScreenPosition" ({"x", "y"} in viewport units, 0.5, 0.5) | "TutorialStepComponentShowXPBar".
#include "economy/currency/currency_amount.h"
#include "engine/math/types.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class TutorialStepComponentGiveCurrency : public TutorialStepComponent {
  public:
    economy::CurrencyAmount amount;
    engine::Vector2 fromScreenPosition{0.5f, 0.5f};

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponentShowXPBar : public TutorialStepComponent {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader&) override {}
    /// Tells the XP bar's currency listener to force-show; false when the scene has none.
    static bool ForceShowXPBar();
};

}  // namespace sy
