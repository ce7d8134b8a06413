/*
 * Drives a three-state purchase loop from Update. Currency and coin-flight events feed
 * UpdateCurrencyValues, which sets the slider targets; Update steps the sliders and moves idle to
 * waiting to getting a container once the item is affordable, the bar shows and the slider is
 * nearly full. Entering the last state leads to AttemptPurchase, at once or on the reward clip's
 * event. The row's arrival event or a time limit then ends that state. Showing is decided
 * separately, from reason flags and focused map states.
 */
#include "economy/purchase/auto_purchase_xp_bar.h"

#include <algorithm>

#include "core/utils/animator_utils.h"
#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_manager.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/purchases.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/anim/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(AutoPurchaseXPBar);

void AutoPurchaseXPBar::Awake() {
    subscriptions_ += CurrencyManager::OnCurrencyUpdated.Subscribe([this](const Currency&) {
        // While a container is being bought the fill is left as it was, so paying the price does
        // not empty the bar in mid-reward. The purchase callback or the time limit in Update
        // refreshes it later.
        if (currentState_ != State::GETTING_CONTAINER) UpdateCurrencyValues();
    });
    subscriptions_ += CurrencyCollectionAnimation::OnCurrencyCollectionAnimationStarted.Subscribe(
        [this](CurrencyQueueID, const Currency&) {
            if (currentState_ != State::GETTING_CONTAINER) UpdateCurrencyValues();
            // Cancels a hide still counting down from an earlier flight, which would otherwise
            // pull the bar in while these coins fly.
            coinsReasonTimer_ = -1.0f;
            if (showWhileReceivingCoins) ShowForReason(RECEIVING_COINS);
        });
    subscriptions_ += CurrencyCollectionAnimation::OnCurrencyCollectionAnimationFinished.Subscribe(
        [this](CurrencyQueueID, const Currency&) {
            if (currentState_ != State::GETTING_CONTAINER) UpdateCurrencyValues();
            if (showWhileReceivingCoins) coinsReasonTimer_ = delayAfterCurrencyAnimation;
        });
    subscriptions_ += StateManager::OnStateChanged().Subscribe([this](SimpleState&) { UpdateShowing(); });
}

QueuedContainerDisplay* AutoPurchaseXPBar::queuedContainers() const {
    return queuedContainers_.Get();
}

void AutoPurchaseXPBar::SetQueuedContainers(QueuedContainerDisplay* row) {
    queuedContainers_ = row;
    // Replaces the subscription to any former row, so only the current row's arrivals start the
    // timer; a null row leaves none.
    containerArrived_ =
        row ? row->OnContainerAddedToQueue.Subscribe([this] { containerSettledTimer_ = delayAfterContainer; })
            : engine::Subscription();
}

void AutoPurchaseXPBar::Start() {
    const CurrencyAmount cost = itemToBuy ? itemToBuy->GetVirtualCurrencyPrice() : CurrencyAmount();
    // The label starts from the whole balance; UpdateCurrencyValues below then takes out the coins
    // still flying.
    xpLabel.Reset(static_cast<int>(cost.currency.balance()), cost.value);
    if (currentState_ != State::GETTING_CONTAINER) UpdateCurrencyValues();
    if (AnimationFireEvent* done = animDoneEvent.Get())
        animDone_ = done->OnAnimationEventFired.Subscribe([this] {
            // The clip event counts only during a reward, so the same clip played at another time
            // buys nothing.
            if (currentState_ == State::GETTING_CONTAINER) RewardAnimationDone();
        });
    UpdateCurrencyValues();
    UpdateShowing();
}

// The currency events are static and outlive the bar, and their handlers capture this, so they
// must be dropped here.
void AutoPurchaseXPBar::OnDestroy() {
    subscriptions_.Clear();
    scaleTween_.Destroy();
    animDone_ = {};
    containerArrived_ = {};
}

// Coins in flight count as animation too, which keeps Update's shorter time limit from ending a
// state before they land.
bool AutoPurchaseXPBar::IsAnimating() const {
    return bankedSlider.IsAnimating() || currentSlider.IsAnimating() ||
           CurrencyCollectionAnimation::GetAmountInQueue(CurrencyQueueID::CURRENTLY_BEING_ANIMATED).Any();
}

const RewardedAdverts* AutoPurchaseXPBar::Adverts() const {
    // The bar asks every frame: its scene's hand-over is searched for once (again only if it went).
    if (!purchasesSearched_ || (scenePurchases_.IsSet() && !scenePurchases_.IsAlive())) {
        purchasesSearched_ = true;
        const engine::Scene* scene = gameObject().scene();
        scenePurchases_ = scene ? ScenePurchases::InScene(*scene) : nullptr;
    }
    const ScenePurchases* found = scenePurchases_.Get();
    const Purchases* purchases = found ? found->purchases() : nullptr;
    return purchases ? purchases->adverts() : nullptr;
}

bool AutoPurchaseXPBar::CanAfford() const {
    const RewardedAdverts* adverts = Adverts();
    return itemToBuy && itemToBuy->CanPurchase(adverts) && itemToBuy->CanAfford(adverts);
}

std::int32_t AutoPurchaseXPBar::GetCost() const {
    return itemToBuy ? itemToBuy->GetVirtualCurrencyPrice().value : 0;
}

// Works from the whole balance, flying coins included, unlike the fill. With a price of 100, a
// balance of 80 and 30 still flying, this gives 20 while the fill is 0.5.
std::int64_t AutoPurchaseXPBar::GetCostRemaining() const {
    if (!itemToBuy) return 0;
    const CurrencyAmount cost = itemToBuy->GetVirtualCurrencyPrice();
    return std::max<std::int64_t>(cost.value - cost.currency.balance(), 0);
}

// Without a round stack buying is allowed; with one, an empty list allows no state at all.
bool AutoPurchaseXPBar::CanPurchaseForGameState() const {
    const GameStateManager* states = gameStates.Get();
    if (!states) return true;
    for (GameStateManager::GameState state : allowPurchaseInGameStates)
        if (states->IsTopState(state)) return true;
    return false;
}

void AutoPurchaseXPBar::UpdateScale() {
    engine::Vector3 target{1.0f, 1.0f, 1.0f};
    // The round's stack answers for its own top state (none before it has one).
    if (const GameStateManager* states = gameStates.Get()) {
        const QueuedContainerDisplay* row = queuedContainers_.Get();
        const bool container = currentState_ != State::IDLE || (row && row->HasBoxes());
        for (GameStateManager::GameState state : highlightScaleStates)
            if (container && states->IsTopState(state)) target = highlightScale;
    }
    // Compares with the last target, not the present scale, so a running tween is not restarted
    // each frame.
    if (target == targetScale_) return;
    scaleTween_.Destroy();
    targetScale_ = target;
    scaleTween_ = engine::Tween::To(transform(), scaleDuration, engine::TweenConfig().Scale(target));
}

bool AutoPurchaseXPBar::IsReadyToPurchase() const {
    // The slider lags behind the balance, so this waits for what the player sees: at a price of
    // 200 it must show more than 195 coins' worth.
    return CanAfford() && IsShowing() && currentSlider.currentValue() > 0.975f && CanPurchaseForGameState();
}

bool AutoPurchaseXPBar::WillOrDoesHaveContainer() const {
    const QueuedContainerDisplay* row = queuedContainers_.Get();
    return currentState_ != State::IDLE || (row && row->HasBoxes()) || CanAfford();
}

void AutoPurchaseXPBar::ShowForReason(std::int32_t reasons) {
    // Reasons are bits and can overlap: with 1 and 8 held the value is 9, and clearing 8 leaves 1,
    // which still keeps the bar out.
    showingReasons_ |= reasons;
    UpdateShowing();
}

void AutoPurchaseXPBar::HideForReason(std::int32_t reasons) {
    showingReasons_ &= ~reasons;
    UpdateShowing();
}

bool AutoPurchaseXPBar::IsShowing() const {
    const UIShowHideTween* tween = showHideTween.Get();
    // The tween, when there is one, has the last word; showing_ answers only without it.
    return tween ? tween->isShowing() : showing_;
}

void AutoPurchaseXPBar::Show() {
    showing_ = true;
    if (UIShowHideTween* tween = showHideTween.Get(); tween && !tween->isShowing()) tween->Show();
}

void AutoPurchaseXPBar::Hide() {
    showing_ = false;
    if (UIShowHideTween* tween = showHideTween.Get(); tween && tween->isShowing()) tween->Hide();
}

bool AutoPurchaseXPBar::ShouldShow() const {
    if (showingReasons_ != NONE) return true;
    const auto anyFocused = [](const std::vector<SimpleStateRef>& states) {
        for (const SimpleStateRef& ref : states)
            if (const SimpleState* s = ref.state(); s && s->focused()) return true;
        return false;
    };
    if (anyFocused(showInStates)) return true;
    return !showInStatesIfContainerQueued.empty() && WillOrDoesHaveContainer() &&
           anyFocused(showInStatesIfContainerQueued);
}

void AutoPurchaseXPBar::UpdateShowing() {
    // Without world-map states to follow, the bar shows unless a scene hid it; a reason always shows it.
    if (showInStates.empty() && showInStatesIfContainerQueued.empty()) {
        // Clearing the last reason does not hide the bar here; it stays as it is until Hide is
        // called.
        if (showingReasons_ != NONE) Show();
        return;
    }
    if (ShouldShow())
        Show();
    else
        Hide();
}

bool AutoPurchaseXPBar::WaitsForRewardAnimation() const {
    const engine::Animator* anim = animator.Get();
    // The clip can be waited for only if animator, trigger and event are all there. With the flag
    // alone set, something else must call RewardAnimationDone, or the state runs out its time.
    return waitsForRewardAnimation || (anim && showRewardTrigger != 0 && animDoneEvent.Get());
}

void AutoPurchaseXPBar::UpdateCurrencyValues() {
    if (!itemToBuy) return;
    const CurrencyAmount cost = itemToBuy->GetVirtualCurrencyPrice();
    const std::int64_t balance = cost.currency.balance();
    const std::int64_t queued = CurrencyCollectionAnimation::GetCurrenciesInQueue(cost.currency).value;
    const float landed = static_cast<float>(balance - queued);
    // For a price of 200, a balance of 250 and 150 still flying, 100 have landed and the fill is
    // 0.5. From 300 landed coins on it stays at 1.5. A price of zero counts as full and avoids the
    // division.
    const float fill =
        cost.value > 0 ? std::clamp(landed / static_cast<float>(cost.value), 0.0f, 1.5f) : 1.5f;
    bankedSlider.SetTargetValue(fill);
    currentSlider.SetTargetValue(fill);
    xpLabel.SetValue(static_cast<int>(balance - queued));
    xpLabel.sliderValue = fill;
    if (queued > 0) xpLabel.Show(engine::Time::time());
    xpLabel.SetMax(cost.value);
}

void AutoPurchaseXPBar::SetState(State state) {
    // Setting the present state again neither restarts its clock nor fires events.
    if (state == currentState_) return;
    currentState_ = state;
    timeInState_ = 0.0f;
    switch (state) {
        case State::GETTING_CONTAINER:
            xpLabel.Show(engine::Time::time());
            if (engine::Animator* anim = animator.Get(); anim && showRewardTrigger != 0)
                anim->SetTrigger(showRewardTrigger);
            if (!WaitsForRewardAnimation()) AttemptPurchase();
            break;
        // The flag is cleared only on IDLE, so it stays set through GETTING_CONTAINER.
        case State::WAITING_TO_FILL:
            if (engine::Animator* anim = animator.Get(); anim && fullBoolean != 0)
                anim->SetBool(fullBoolean, true);
            break;
        case State::IDLE:
            if (engine::Animator* anim = animator.Get(); anim && fullBoolean != 0)
                anim->SetBool(fullBoolean, false);
            // Fires on each return to idle, whether or not a container was bought.
            OnXPBarFinishedAnimating.Invoke();
            break;
    }
    // AttemptPurchase above can re-enter SetState with IDLE, so listeners are given the state now
    // held, not the parameter.
    OnXPBarChangedState.Invoke(currentState_);
}

// Each refusal falls back to IDLE, from where Update tries again once its conditions hold.
void AutoPurchaseXPBar::AttemptPurchase() {
    const std::string item = itemToBuy ? itemToBuy->name : std::string("nothing");
    if (PurchasePrice::IsProcessingPurchases()) {
        engine::Log::Warning(
            "{0}.AttemptPurchase({1}) - Can't make purchase while other purchases are active",
            gameObject().name, item);
        SetState(State::IDLE);
        return;
    }
    if (isTutorialRunning && isTutorialRunning()) {
        engine::Log::Warning("{0}.AttemptPurchase({1}) - Can't make purchase while tutorial is active",
                             gameObject().name, item);
        SetState(State::IDLE);
        return;
    }
    if (!itemToBuy) {
        SetState(State::IDLE);
        return;
    }
    QueuedContainerDisplay* row = queuedContainers_.Get();
    itemToBuy->AttemptPurchase(
        [this](bool ok) {
            if (!ok) {
                SetState(State::IDLE);
                return;
            }
            // Success does not leave GETTING_CONTAINER: the row's arrival event starts the timer
            // that does, and without a row the time limit ends it. Currency events were ignored
            // until now, so the new balance is taken in here.
            currentSlider.Reset();
            UpdateCurrencyValues();
            if (OnXPBarBoughtContainer.HasSubscribers()) OnXPBarBoughtContainer.Invoke();
        },
        row ? &row->transform() : nullptr, row, ScenePurchases::AdvertsOf(*this));
}

void AutoPurchaseXPBar::Update() {
    const float dt = engine::Time::deltaTime();
    timeInState_ += dt;
    // The sliders step before the state checks, so those judge this frame's fill.
    bankedSlider.Step(dt);
    currentSlider.Step(dt);
    if (xpLabel.Step(dt, engine::Time::time()) && OnXPBarCountTicked.HasSubscribers())
        OnXPBarCountTicked.Invoke();

    // A negative timer is off. From 0.75 with frames of 0.25 it passes 0.5, 0.25 and 0, then fires
    // once on the fourth frame as it drops below zero.
    if (coinsReasonTimer_ >= 0.0f && (coinsReasonTimer_ -= dt) < 0.0f) HideForReason(RECEIVING_COINS);
    if (containerSettledTimer_ >= 0.0f && (containerSettledTimer_ -= dt) < 0.0f &&
        currentState_ == State::GETTING_CONTAINER)
        SetState(CanAfford() ? State::WAITING_TO_FILL : State::IDLE);

    if (currentState_ == State::IDLE) {
        // Only a bar that could then buy starts waiting: a hidden one, or one in a round state that may not
        // buy, stays idle rather than waking every few seconds (and holding the shop's buttons each time).
        if (CanAfford() && IsShowing() && CanPurchaseForGameState()) SetState(State::WAITING_TO_FILL);
    } else if (currentState_ == State::WAITING_TO_FILL) {
        if (IsReadyToPurchase()) SetState(State::GETTING_CONTAINER);
    }
    // With the default limits, a state 4 seconds old ends if nothing moves but goes on while coins
    // fly; past 10 seconds it ends regardless. This frees a bar whose reward event or container
    // never arrives.
    if (currentState_ != State::IDLE &&
        (timeInState_ > maxSecondsInState || (timeInState_ > MAX_TIME_FOR_BAR_FILL && !IsAnimating()))) {
        UpdateCurrencyValues();
        SetState(State::IDLE);
    }
    UpdateScale();
}

}  // namespace sy::economy
