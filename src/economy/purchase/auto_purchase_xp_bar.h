#pragma once
// AutoPurchaseXPBar: the bar that fills with the player's landed coins towards the price of one shop item
// (a reward container) and buys it by itself when full; the container then flies into the queued-container
// row. Coins still flying are left out of the fill until they land. Its state (idle, waiting to fill,
// getting the container) is followed by the purchase buttons and the map's reward runner.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "economy/currency/slider_value_animation.h"
#include "economy/currency/xp_label.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"
#include "round/states/game_state_manager.h"
#include "ui/windows/state_manager.h"

namespace engine {
class Animator;
}
namespace sy {
class AnimationFireEvent;
class UIShowHideTween;
}  // namespace sy

namespace sy::economy {

class TabbedShopItemData;
class QueuedContainerDisplay;
class RewardedAdverts;
class ScenePurchases;

class AutoPurchaseXPBar : public engine::Behaviour {
  public:
    enum class State : std::int32_t { IDLE = 0, WAITING_TO_FILL = 1, GETTING_CONTAINER = 2 };
    enum ShowingReasons : std::int32_t {
        NONE = 0,
        FACTORY_VIEW = 1,
        ANIMATING = 2,
        GAME_STATE = 4,
        RECEIVING_COINS = 8,
        XP_BAR_TUTORIAL = 16
    };
    static constexpr float MAX_TIME_FOR_BAR_FILL = 3.5f;

    static inline engine::Event<> OnXPBarFinishedAnimating;
    /// The bar's count has moved on a step (its tick sound).
    static inline engine::Event<> OnXPBarCountTicked;
    /// The full bar has bought its container.
    static inline engine::Event<> OnXPBarBoughtContainer;
    static inline engine::Event<State> OnXPBarChangedState;

    AutoPurchaseXPBar() = default;
    AutoPurchaseXPBar(const AutoPurchaseXPBar& o)
        : engine::Behaviour(o),
          itemToBuy(o.itemToBuy),
          bankedSlider(o.bankedSlider),
          currentSlider(o.currentSlider),
          delayAfterContainer(o.delayAfterContainer),
          delayAfterCurrencyAnimation(o.delayAfterCurrencyAnimation),
          maxSecondsInState(o.maxSecondsInState),
          waitsForRewardAnimation(o.waitsForRewardAnimation),
          showWhileReceivingCoins(o.showWhileReceivingCoins),
          allowPurchaseInGameStates(o.allowPurchaseInGameStates),
          highlightScale(o.highlightScale),
          scaleDuration(o.scaleDuration),
          highlightScaleStates(o.highlightScaleStates),
          showInStates(o.showInStates),
          showInStatesIfContainerQueued(o.showInStatesIfContainerQueued),
          fullBoolean(o.fullBoolean),
          showRewardTrigger(o.showRewardTrigger) {}

    std::shared_ptr<TabbedShopItemData> itemToBuy;
    SliderValueAnimation bankedSlider;
    SliderValueAnimation currentSlider;
    float delayAfterContainer = 0.5f;
    float delayAfterCurrencyAnimation = 0.75f;
    float maxSecondsInState = 10.0f;
    /// With a reward animation the purchase waits for its event (RewardAnimationDone); else it runs at once.
    bool waitsForRewardAnimation = false;
    XPLabel xpLabel;
    /// Coins flying in bring the bar out: on the world map, not in a round (which shows it by its states).
    bool showWhileReceivingCoins = true;
    /// The round's state stack, handed in by the round that places the bar; none on the world map.
    engine::Ref<GameStateManager> gameStates;
    /// Round states in which the bar may buy (one of them on top); the world map always may.
    std::vector<GameStateManager::GameState> allowPurchaseInGameStates;
    /// While one of `highlightScaleStates` is the round's top state and a container is on its way or
    /// waiting, the bar grows to `highlightScale` over `scaleDuration` seconds; else back to (1, 1, 1).
    engine::Vector3 highlightScale{1.0f, 1.0f, 1.0f};
    float scaleDuration = 0.25f;
    std::vector<GameStateManager::GameState> highlightScaleStates;
    /// Whether a map tutorial runs (purchases wait for it).
    std::function<bool()> isTutorialRunning;
    /// Map states in which the bar shows; those in which it shows while a container is or will be there.
    /// With neither list the bar leaves its showing to whoever placed it.
    std::vector<SimpleStateRef> showInStates;
    std::vector<SimpleStateRef> showInStatesIfContainerQueued;
    /// Slides the bar in and out; without one the bar only records whether it shows.
    engine::Ref<UIShowHideTween> showHideTween;
    /// The bar's animator: `fullBoolean` is held while it waits to fill, `showRewardTrigger` (0: none) plays
    /// the reward, whose clip event (`animDoneEvent`) makes the purchase.
    engine::Ref<engine::Animator> animator;
    int fullBoolean = 0;
    int showRewardTrigger = 0;
    engine::Ref<AnimationFireEvent> animDoneEvent;

    /// The row the bar's containers fly into (and which it watches settle); none: they go to the save.
    QueuedContainerDisplay* queuedContainers() const;
    void SetQueuedContainers(QueuedContainerDisplay* row);

    State currentState() const { return currentState_; }
    float timeInState() const { return timeInState_; }
    bool IsIdle() const { return currentState_ == State::IDLE; }
    bool IsShowing() const;
    bool IsAnimating() const;
    bool CanAfford() const;
    std::int32_t GetCost() const;
    std::int64_t GetCostRemaining() const;
    bool CanPurchaseForGameState() const;
    engine::Vector3 targetScale() const { return targetScale_; }
    bool IsReadyToPurchase() const;
    bool WillOrDoesHaveContainer() const;
    void Show();
    void Hide();
    /// Whether a reason, a focused state of `showInStates`, or a container for a state of
    /// `showInStatesIfContainerQueued` wants the bar out.
    bool ShouldShow() const;
    void UpdateShowing();
    void ShowForReason(std::int32_t reasons);
    void HideForReason(std::int32_t reasons);
    /// Clears reasons without looking again at whether the bar should show (the next look takes it in).
    void ClearReason(std::int32_t reasons) { showingReasons_ &= ~reasons; }
    std::int32_t showingReasons() const { return showingReasons_; }
    /// The fill refresh: balance less what still flies, over the price.
    void UpdateCurrencyValues();
    /// The reward animation's event: the purchase runs now.
    void RewardAnimationDone() { AttemptPurchase(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    /// The run's advert service as the bar's scene was handed it, found once (null without one).
    const RewardedAdverts* Adverts() const;

    void SetState(State state);
    void AttemptPurchase();
    bool WaitsForRewardAnimation() const;
    void UpdateScale();

    mutable engine::Ref<ScenePurchases> scenePurchases_;
    mutable bool purchasesSearched_ = false;
    State currentState_ = State::IDLE;
    float timeInState_ = 0.0f;
    std::int32_t showingReasons_ = NONE;
    bool showing_ = true;
    float containerSettledTimer_ = -1.0f;
    float coinsReasonTimer_ = -1.0f;
    engine::Vector3 targetScale_{1.0f, 1.0f, 1.0f};
    engine::TweenHandle scaleTween_;
    engine::Ref<QueuedContainerDisplay> queuedContainers_;
    engine::SubscriptionSet subscriptions_;
    engine::Subscription animDone_;
    engine::Subscription containerArrived_;
};

}  // namespace sy::economy
