/*
 * Adds a second reason to show the tween: a tutorial state in focus while the installed source
 * agrees. Check runs on state changes through the base class and also when a tutorial step begins.
 */
#include "ui/tweens/ui_show_hide_in_states_except_trader_tutorial.h"

#include <utility>

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(UIShowHideInStatesExceptTraderTutorial);

namespace {

std::function<bool()>& TraderSource() {
    static std::function<bool()> source;
    return source;
}

}  // namespace

// Replaces the former source; an empty function removes it.
void UIShowHideInStatesExceptTraderTutorial::SetTraderTutorialSource(std::function<bool()> allowsTrader) {
    TraderSource() = std::move(allowsTrader);
}

bool UIShowHideInStatesExceptTraderTutorial::TutorialAllowsTileTraderToOpen() {
    // The source is tested first because calling an empty std::function throws.
    return TraderSource() && TraderSource()();
}

engine::Event<>& UIShowHideInStatesExceptTraderTutorial::OnTraderTutorialStepBegan() {
    // Never deleted, so subscriptions released during static destruction at exit still find the
    // event alive.
    static auto* event = new engine::Event<>();
    return *event;
}

void UIShowHideInStatesExceptTraderTutorial::Start() {
    UIShowHideInStates::Start();
    stepBegan_ = OnTraderTutorialStepBegan().Subscribe([this] { Check(); });
}

void UIShowHideInStatesExceptTraderTutorial::OnDestroy() {
    stepBegan_.Reset();
    UIShowHideInStates::OnDestroy();
}

bool UIShowHideInStatesExceptTraderTutorial::ShouldShow() const {
    return AnyFocused(activeStates) ||
           (AnyFocused(allowedTutorialStates) && TutorialAllowsTileTraderToOpen());
}

}  // namespace sy
