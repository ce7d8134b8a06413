#pragma once
// What the UI kit hears from the shop and currencies above it: a spend refused for want of a currency, how
// to show a tab of the tabbed shop, the state of the shop bar's reward containers, whether an end-of-round
// quit button may show, and whether a tutorial condition holds. The economy and the screens fill these.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/event/event.h"

namespace engine {
class GameObject;
}

namespace sy {

/// The shop bar that buys reward containers, as the flashing components read it.
struct UIContainerBarState {
    bool hasDisplay = false;            // it has a queued-container display
    bool displayHasContainers = false;  // that display holds some
    bool canAffordItem = false;         // its item can be bought now
    int boxesBeingDisplayed = 0;
    bool willOrDoesHaveContainer = false;
};

struct UIShopSignals {
    /// Shows `tab` (a shop tab's name) of the tabbed shop on `shopControl`.
    std::function<void(engine::GameObject& shopControl, const std::string& tab)> showShopTab;
    /// The scene's shop bar, or nothing when there is none.
    std::function<std::optional<UIContainerBarState>()> containerBar;
    /// Whether this end-of-round quit button can show in the current game state.
    std::function<bool(engine::GameObject& quitButton)> quitButtonCanShow;
    /// Whether an authored tutorial flag condition holds for the saved tutorial progress.
    std::function<bool(const nlohmann::json& condition)> tutorialConditionHolds;

    static UIShopSignals& Get();
    static void Reset();
    /// Raised with the currency's name when a spend was refused for want of it.
    static engine::Event<const std::string&>& OnAttemptSpendCurrencyFailed();

    static std::optional<UIContainerBarState> ContainerBar();
    /// Without a source, any quit button can show.
    static bool QuitButtonCanShow(engine::GameObject& quitButton);
    /// Without a source (no tutorials), every condition holds.
    static bool TutorialConditionHolds(const nlohmann::json& condition);
};

}  // namespace sy
