#include "tutorials/links/ui_shop_signals_link.h"

#include "economy/currency/currency_manager.h"
#include "engine/app/application.h"
#include "engine/assets/field_reader.h"
#include "tutorials/conditions/tutorial_flag_condition.h"
#include "ui/events/ui_shop_signals.h"

namespace sy {
namespace {

engine::Subscription& RefusalRelay() {
    static engine::Subscription relay;
    return relay;
}

}  // namespace

void UIShopSignalsLink::Install() {
    if (RefusalRelay().IsActive()) return;
    RefusalRelay() = economy::CurrencyManager::OnAttemptSpendCurrencyFailed.Subscribe(
        [](const economy::Currency& currency) {
            UIShopSignals::OnAttemptSpendCurrencyFailed().Invoke(currency.name());
        });
    UIShopSignals::Get().tutorialConditionHolds = [](const nlohmann::json& authored) {
        TutorialFlagCondition condition;
        condition.Read(engine::FieldReader(authored, "tutorialFlagCondition"));
        return condition.CheckCondition();
    };
}

void UIShopSignalsLink::Uninstall() {
    RefusalRelay().Reset();
    UIShopSignals::Reset();
}

namespace {

[[maybe_unused]] const bool kUiShopSignalsLinkRegistered =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { UIShopSignalsLink::Install(); });

}  // namespace
}  // namespace sy
