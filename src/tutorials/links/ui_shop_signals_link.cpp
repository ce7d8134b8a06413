/*
 * Relays refused spends from the currency manager to the UI kit, reduced to the currency's name,
 * and gives the kit a test for authored tutorial flag conditions.
 */
#include "tutorials/links/ui_shop_signals_link.h"

#include "economy/currency/currency_manager.h"
#include "engine/assets/field_reader.h"
#include "playerdata/records/tutorial_flag_condition.h"
#include "ui/events/ui_shop_signals.h"

namespace sy {

void UIShopSignalsLink::Install() {
    // The active relay stands for the whole installation, so the condition test is not set again
    // either.
    if (refusalRelay_.IsActive()) return;
    refusalRelay_ = economy::CurrencyManager::OnAttemptSpendCurrencyFailed.Subscribe(
        [](const economy::Currency& currency) {
            UIShopSignals::OnAttemptSpendCurrencyFailed().Invoke(currency.name());
        });
    UIShopSignals::Get().tutorialConditionHolds = [](const nlohmann::json& authored) {
        TutorialFlagCondition condition;
        // Nothing is caught here: an error while reading reaches whoever asked.
        condition.Read(engine::FieldReader(authored, "tutorialFlagCondition"));
        return condition.CheckCondition();
    };
}

void UIShopSignalsLink::Uninstall() {
    refusalRelay_.Reset();
    UIShopSignals::Reset();
}
}  // namespace sy
