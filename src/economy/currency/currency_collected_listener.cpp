/*
 * Decides when the currency bar is on screen. Fly-in starts, balance updates and round states lead
 * to BeginShow or Hide, which move two tweens in opposite directions, and Update counts the time
 * since the last reason to show. Two force flags override that timer.
 */
#include "economy/currency/currency_collected_listener.h"

#include <algorithm>

#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_manager.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "round/assembly/round_context.h"
#include "round/states/game_state_manager.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(CurrencyCollectedListener);

// The handlers capture this and two of the events are static, so OnDestroy has to drop the
// subscriptions before the object goes.
void CurrencyCollectedListener::Awake() {
    subscriptions_ += CurrencyCollectionAnimation::OnCurrencyCollectionAnimationStarted.Subscribe(
        [this](CurrencyQueueID slot, const Currency&) {
            if (slot == showForQueue) BeginShow();
        });
    subscriptions_ += CurrencyManager::OnCurrencyUpdated.Subscribe([this](const Currency& c) {
        // Coins changed with none waiting for the level reward (those show when they are counted).
        const MultiCurrency& waiting =
            CurrencyCollectionAnimation::GetAmountInQueue(CurrencyQueueID::LEVEL_REWARD);
        if (c == Currency::Coins() && waiting.ValueOf(Currency::Coins()) == 0) BeginShow();
    });
    if (GameStateManager* states = RoundContext::StatesOf(*this))
        subscriptions_ += states->OnGameStateChanged.Subscribe(
            [this](GameState, GameState next) { OnGameStateChanged(next); });
}

void CurrencyCollectedListener::OnDestroy() {
    subscriptions_.Clear();
}

bool CurrencyCollectedListener::IsBarShowing() const {
    const UIShowHideTween* bar = showOnUpdatedCurrency.Get();
    return bar && bar->isShowing();
}

void CurrencyCollectedListener::BeginShow() {
    if (forceHiding_) return;
    // Each new reason restarts the full wait: at 3.5 of 4 seconds, another update gives 4 more.
    showTimer_ = 0.0f;
    if (UIShowHideTween* bar = showOnUpdatedCurrency.Get()) bar->Show();
    if (UIShowHideTween* other = hideOnUpdatedCurrency.Get()) other->Hide();
}

void CurrencyCollectedListener::Hide() {
    if (UIShowHideTween* bar = showOnUpdatedCurrency.Get()) bar->Hide();
    if (UIShowHideTween* other = hideOnUpdatedCurrency.Get()) other->Show();
}

// The flag holds until the next state change, which overwrites it. Under forced hiding the flag is
// set but the bar stays away.
void CurrencyCollectedListener::ForceShow() {
    forceShowing_ = true;
    BeginShow();
}

void CurrencyCollectedListener::OnGameStateChanged(GameState next) {
    const auto has = [next](const std::vector<GameState>& list) {
        return std::find(list.begin(), list.end(), next) != list.end();
    };
    forceShowing_ = has(alwaysShowInStates);
    forceHiding_ = has(alwaysHideInStates);
    if (forceShowing_ && forceHiding_)
        engine::Log::Error("Trying to forcefully show and hide the currency bar at the same time!");
    // If both flags are set, BeginShow returns at once and Hide still runs, so hiding wins.
    if (forceShowing_) BeginShow();
    if (forceHiding_) Hide();
}

void CurrencyCollectedListener::Update() {
    if (!IsBarShowing() || forceShowing_) return;
    showTimer_ += engine::Time::deltaTime();
    const AutoPurchaseXPBar* bar = xpBar.Get();
    // The timer keeps running while the XP bar animates, so an overdue bar hides on the first
    // update after that animation ends.
    if (showTimer_ >= maxTimeToShow && !(bar && bar->IsAnimating())) Hide();
}

}  // namespace sy::economy
