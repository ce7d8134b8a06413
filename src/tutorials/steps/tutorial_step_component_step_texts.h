#pragma once
// The step components that fill the placeholders of their step's text ("{0}"), from the step's start to
// its end: the amount still missing for the next purchase of a shop item (0 once it can be bought), and
// the name of the location the player has focused (with none focused the parameters are left as they were).
// Authored: "type": "TutorialStepComponentNextPurchaseCostText", "itemToBuy" (a shop item's resource path),
// "missingTextKey" and "affordableTextKey" (UI keys, optional)
// | "TutorialStepComponent_LocationText" (no fields).
#include <memory>
#include <string>

#include "tutorials/data/tutorial_step_component.h"

namespace sy {

namespace economy {
class TabbedShopItemData;
}

class TutorialStepComponentNextPurchaseCostText : public TutorialStepComponent {
  public:
    std::shared_ptr<economy::TabbedShopItemData> itemToBuy;
    /// With both set, the step's parameter is a phrase: the first ({0}: the coins missing) while coins
    /// are missing, else the second; without them, the bare number.
    std::string missingTextKey;
    std::string affordableTextKey;

    /// What the player still misses for the item's next purchase, never below 0.
    static int AmountStillMissing(const economy::TabbedShopItemData& item);
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader& r) override;
};

class TutorialStepComponent_LocationText : public TutorialStepComponent {
  public:
    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext& context) override;
    void Read(const engine::FieldReader&) override {}
};

}  // namespace sy
