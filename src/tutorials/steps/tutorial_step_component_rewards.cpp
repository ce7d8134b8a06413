/*
 * Gives currency or shows the XP bar as a step starts. Neither uses the step's context: the
 * currency goes through the amount's own AddToBank, and the bar is reached through the listeners
 * found in the scene.
 */
#include "tutorials/steps/tutorial_step_component_rewards.h"

#include "core/routines/coroutine_runner.h"
#include "economy/currency/currency_collected_listener.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/world.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentGiveCurrency);
SY_REGISTER_DATA_ASSET(TutorialStepComponentShowXPBar);

void TutorialStepComponentGiveCurrency::Read(const engine::FieldReader& r) {
    amount = economy::CurrencyAmount::Read(r.Child("amount"));
    // Zero is accepted; a negative value would make the gift a charge.
    if (amount.value < 0) r.Fail("amount", "a tutorial gives, it never takes: the value must be 0 or more");
    r.Read("fromScreenPosition", fromScreenPosition);
}

void TutorialStepComponentGiveCurrency::StepStarted(const TutorialStepContext& /*context*/) {
    // A refused amount is only logged, and the step carries on.
    if (!amount.AddToBank(fromScreenPosition))
        engine::Log::Warning("Tutorial step: {0} could not be given", amount.ToString());
}

bool TutorialStepComponentShowXPBar::ForceShowXPBar() {
    bool shown = false;
    for (economy::CurrencyCollectedListener* listener :
         engine::FindObjectsOfType<economy::CurrencyCollectedListener>()) {
        // A listener whose bar is gone is passed over and doesn't count towards the result.
        if (!listener->xpBar.IsAlive()) continue;
        listener->ForceShow();
        shown = true;
    }
    return shown;
}

void TutorialStepComponentShowXPBar::StepStarted(const TutorialStepContext& /*context*/) {
    ForceShowXPBar();
    // The callback captures nothing and searches the scene afresh, so it relies neither on this
    // component nor on the listeners found by the first call.
    CoroutineRunner::CallbackThisFrame([] { ForceShowXPBar(); });
}

}  // namespace sy
