/*
 * Keeps a HUD button in step with a boost, the player's currency and the state of the round. Boost
 * and currency events and the start of play all run CheckCanActivate, which recomputes visibility
 * and pressability through UpdateBoostButton; a click runs the same check, then pays, then starts
 * the boost. inGame_ follows the Game state and blocks presses outside it. The timed variant adds
 * a display refreshed each frame and a subscription of its own for the balance.
 */
#include "roundscreens/hud/buttons/activate_boost_button.h"

#include <algorithm>

#include "economy/currency/currency_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "round/assembly/round_context.h"
#include "round/boosts/boost_add_component_to_all_trains.h"
#include "round/boosts/ingame_boost.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/hud/layout/colour_gradient.h"
#include "ui/badges/notification_circle.h"
#include "ui/controls/two_tone_button.h"

namespace sy {

SY_REGISTER_COMPONENT(ActivateBoostButton);
SY_REGISTER_COMPONENT(ActivateTimedBoostButton);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

}  // namespace

void ActivateBoostButton::Awake() {
    // A button assigned beforehand is kept; otherwise the one on this object is used.
    if (!button.Get()) button = GetComponent<engine::ui::Button>();
}

void ActivateBoostButton::Start() {
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                       &ActivateBoostButton::OnGameEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventExit, this,
                                       &ActivateBoostButton::OnGameExit);
    if (RoundContext* round = RoundContext::Of(*this)) {
        BoostEvents& boosts = round->boostEvents();
        subscriptions_ += boosts.OnBoostActivated.Subscribe([this](IngameBoost&) { CheckCanActivate(); });
        subscriptions_ += boosts.OnBoostDeactivated.Subscribe([this](IngameBoost&) { CheckCanActivate(); });
    }
    subscriptions_ += economy::CurrencyManager::OnCurrencyUpdated.Subscribe(
        [this](const economy::Currency&) { CheckCanActivate(); });
    if (engine::ui::Button* b = button.Get()) {
        // Not pressable until OnGameEnter, whatever the balance.
        b->SetInteractable(false);
        clicked_ = b->onClick.Subscribe([this] { HandleClick(); });
    }
}

void ActivateBoostButton::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                           &ActivateBoostButton::OnGameEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventExit, this,
                                           &ActivateBoostButton::OnGameExit);
    // The subscribed lambdas capture this, so they must not outlive the component.
    subscriptions_.Clear();
    clicked_ = {};
}

// The boost hears of the new round before the check, which reads its active state and its uses.
// Enabling the button here is provisional, as CheckCanActivate sets the final value straight away.
void ActivateBoostButton::OnGameEnter() {
    if (boostToActivate) boostToActivate->OnStartRound();
    inGame_ = true;
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(true);
    CheckCanActivate();
}

// Leaves visibility alone. Later events may still show or hide the button, but with inGame_ false
// they cannot make it pressable.
void ActivateBoostButton::OnGameExit() {
    inGame_ = false;
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(false);
}

// A running boost is tested before the price, so paying does not hide its button: with a price of
// 3 and a balance of 3 the player is left with 0, yet the button stays until the boost ends.
bool ActivateBoostButton::ShouldBeVisible() const {
    if (!boostToActivate) return false;
    if (boostToActivate->IsActive()) return true;
    return requiredToActivate.CanAfford() && !boostToActivate->IsAtMax();
}

void ActivateBoostButton::UpdateBoostButton() {
    engine::ui::Button* b = button.Get();
    if (!b) return;
    // A hidden button still hears the boost and currency events, which show it again.
    const bool visible = ShouldBeVisible();
    // Without a boost visible is false, and since it is tested first below, the null boost is not
    // reached.
    b->gameObject().SetActive(visible);
    // A currency update after the round (the tally) must not wake the button up again.
    b->SetInteractable(visible && inGame_ && boostToActivate->CanForceActivate());
}

// Answers with the state it has just refreshed, not the one from the last event; false when there
// is no button.
bool ActivateBoostButton::CheckCanActivate() {
    UpdateBoostButton();
    const engine::ui::Button* b = button.Get();
    return b && b->interactable();
}

// Checks afresh, because the balance or the boost may have changed since the button was drawn.
// Passing also proves that boostToActivate is set, which the last line relies on. A payment that
// fails ends the click with the boost not started.
void ActivateBoostButton::HandleClick() {
    if (!CheckCanActivate()) return;
    // The currency pays for the use; the owned amount is left alone.
    if (!requiredToActivate.SpendAmount()) return;
    boostToActivate->ForceActivate(RoundContext::Of(*this), false);
}

// Null both when no boost is set and when it is of another kind.
Boost_AddComponentToAllTrains* ActivateTimedBoostButton::timedBoost() const {
    return dynamic_cast<Boost_AddComponentToAllTrains*>(boostToActivate.get());
}

void ActivateTimedBoostButton::Start() {
    ActivateBoostButton::Start();
    // Taken before Update changes it. Update multiplies this stored scale, since multiplying the
    // current one would compound from frame to frame.
    if (TwoToneButton* t = twoToneButtonGradient.Get()) originalScale_ = t->transform().localScale;
    currency_ = economy::CurrencyManager::OnCurrencyUpdated.Subscribe(
        [this](const economy::Currency&) { ShowBalance(); });
    // The subscription reports changes only, so the first balance is drawn directly.
    ShowBalance();
}

void ActivateTimedBoostButton::OnDestroy() {
    // This override replaces the base's, which still has to release its own subscriptions.
    ActivateBoostButton::OnDestroy();
    currency_ = {};
}

void ActivateTimedBoostButton::ShowBalance() {
    if (NotificationCircle* circle = noteificationCircle.Get())
        circle->ShowValue(static_cast<int>(economy::CurrencyManager::Instance().Balance(rocketCurrenncy)));
}

void ActivateTimedBoostButton::Update() {
    // Only a timed boost has a share left to show.
    const Boost_AddComponentToAllTrains* boost = timedBoost();
    if (!boost) return;
    TwoToneButton* two = twoToneButtonGradient.Get();
    if (boost->IsActive()) {
        // With a boostTime of 20 and 5 remaining the share is 0.25. A boostTime of zero gives 0
        // instead of a division by zero, and the clamp holds the share at 1 when more time remains
        // than boostTime.
        share_ = boost->boostTime > 0.0f ? std::clamp(boost->timeRemaining() / boost->boostTime, 0.0f, 1.0f)
                                         : 0.0f;
        if (applyScaleCurve && two)
            two->transform().localScale = originalScale_ * scaleCurve.Evaluate(share_);
    } else {
        share_ = beforeUseRadialDisplayIsFull ? 1.0f : 0.0f;
    }
    // By default the fill shows the part used up: a share of 0.25 draws 0.75, or 0.25 with
    // reverseFill.
    if (engine::ui::Image* fill = fillImage.Get()) fill->SetFillAmount(reverseFill ? share_ : 1.0f - share_);
    if (useGradient && two) {
        // The block is copied, changed and written back whole. Only the disabled colour follows
        // the gradient, so it shows while the button cannot be pressed.
        engine::ui::ColorBlock block = two->colors;
        block.disabledColor = hud::EvaluateGradient(fillGradient, share_);
        two->colors = block;
    }
}

}  // namespace sy
