#pragma once
// XPBarScreen: puts the XP bar on the world map's screen, at the top in the middle: the bar that fills with
// landed coins towards its container's price, its counter, the row of containers waiting to be opened
// beside it, and the animator that pulses the full bar and plays the reward whose event buys the
// container. It tells the bar what on the map concerns it: a factory's details shown (the bar comes out),
// the tile edit mode (the bar goes), the end of a reward box (the bar may rest), and whether a map tutorial
// runs (the bar waits for it).
//
// Fields (World scene): "item" (the shop item the bar buys), "showInStates" (map states in which the bar
// shows), "showInStatesIfContainerQueued" (states in which it shows while a container is or will be
// there), "controller" (the bar's animator controller). In a round (the Game scene) also:
// "showInGameStates" (round states in which the bar comes out), "allowPurchaseInGameStates" (round states
// in which it may buy), "highlightScaleStates", "highlightScale" and "scaleDuration" (the bar grows in
// those states while a container is on its way).
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/states/game_state_manager.h"

namespace engine {
class FieldReader;
class GameObject;
class Transform;
class AnimatorController;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace sy::economy {
class AutoPurchaseXPBar;
class QueuedContainerDisplay;
class TabbedShopItemData;
}  // namespace sy::economy

namespace sy {

class XPBarScreen : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 24;  // under the shops' windows

    XPBarScreen() = default;
    XPBarScreen(const XPBarScreen& other)
        : Behaviour(other),
          item(other.item),
          showInStates(other.showInStates),
          showInStatesIfContainerQueued(other.showInStatesIfContainerQueued),
          controller(other.controller),
          showInGameStates(other.showInGameStates),
          allowPurchaseInGameStates(other.allowPurchaseInGameStates),
          highlightScaleStates(other.highlightScaleStates),
          highlightScale(other.highlightScale),
          scaleDuration(other.scaleDuration) {}

    std::shared_ptr<economy::TabbedShopItemData> item;
    std::vector<std::string> showInStates;
    std::vector<std::string> showInStatesIfContainerQueued;
    std::shared_ptr<const engine::AnimatorController> controller;
    std::vector<GameStateManager::GameState> showInGameStates;
    std::vector<GameStateManager::GameState> allowPurchaseInGameStates;
    std::vector<GameStateManager::GameState> highlightScaleStates;
    engine::Vector3 highlightScale{1.0f, 1.0f, 1.0f};
    float scaleDuration = 0.25f;

    void Read(const engine::FieldReader& r);

    economy::AutoPurchaseXPBar* bar() const { return bar_.Get(); }
    economy::QueuedContainerDisplay* containers() const { return containers_.Get(); }
    /// Joins the bar to a round: it buys only in the allowed round states and, when `followStates`, comes
    /// out in its own.
    void BindRound(GameStateManager& states, bool followStates = true);

  protected:
    void Awake() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    void MakeContainerRow(engine::Transform& parent);
    void Listen();
    void FollowRoundState(GameStateManager::GameState state);

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<economy::AutoPurchaseXPBar> bar_;
    engine::Ref<economy::QueuedContainerDisplay> containers_;
    engine::SubscriptionSet subscriptions_;
    engine::Subscription roundStates_;
    engine::Ref<engine::ui::CanvasGroup> roundFade_;
};

}  // namespace sy
