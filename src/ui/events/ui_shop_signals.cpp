/*
 * Keeps one shared set of callbacks and answers the UI's queries through it, each with a fallback
 * while its callback is unset.
 */
#include "ui/events/ui_shop_signals.h"

namespace sy {

UIShopSignals& UIShopSignals::Get() {
    static UIShopSignals s;
    return s;
}

void UIShopSignals::Reset() {
    // Empties the four callbacks in place, so references from Get() stay valid; the spend event is
    // a separate static and keeps its listeners.
    Get() = {};
}

engine::Event<const std::string&>& UIShopSignals::OnAttemptSpendCurrencyFailed() {
    static engine::Event<const std::string&> e;
    return e;
}

std::optional<UIContainerBarState> UIShopSignals::ContainerBar() {
    return Get().containerBar ? Get().containerBar() : std::nullopt;
}

bool UIShopSignals::QuitButtonCanShow(engine::GameObject& quitButton) {
    return !Get().quitButtonCanShow || Get().quitButtonCanShow(quitButton);
}

bool UIShopSignals::TutorialConditionHolds(const nlohmann::json& condition) {
    return !Get().tutorialConditionHolds || Get().tutorialConditionHolds(condition);
}

}  // namespace sy
