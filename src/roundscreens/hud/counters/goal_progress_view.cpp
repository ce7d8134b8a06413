/*
 * Holds two independent HUD views. GoalProgressView stays inactive until the tracker has a goal,
 * which it looks for in Start and again at each OnSetupGoal; from then on, progress events for
 * that goal refresh its text. TimeOfDayView turns the level timer into a slider position on each
 * update of the Game state.
 */
#include "roundscreens/hud/counters/goal_progress_view.h"

#include "engine/anim/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "round/scoring/game_goal.h"
#include "round/scoring/game_goal_tracker.h"
#include "round/states/game_state_manager.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(GoalProgressView);
SY_REGISTER_COMPONENT(TimeOfDayView);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

void GoalProgressView::Start() {
    if (!progressAnimator.Get())
        progressAnimator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (RoundContext* round = RoundContext::Of(*this)) {
        progress_ = round->goals().OnProgressChanged.Subscribe([this](GameGoal& g) {
            // The event passes the goal that changed; progress on any goal other than the one
            // shown is ignored.
            if (goal == &g) UpdateGoalProgress();
        });
        setup_ = round->goals().OnSetupGoal.Subscribe([this] { TryAndSetGoal(); });
    }
    // Hidden first, then shown again by TryAndSetGoal if a goal already exists. The subscriptions
    // last until OnDestroy, so a goal set up later can still wake the inactive object.
    gameObject().SetActive(false);
    TryAndSetGoal();
}

void GoalProgressView::OnDestroy() {
    progress_ = {};
    setup_ = {};
}

void GoalProgressView::TryAndSetGoal() {
    // The first goal found is kept, so repeated set-up events neither replace it nor announce
    // progress again.
    if (goal) return;
    const GameGoalTracker* tracker = GameGoalTracker::instance();
    if (!tracker) return;
    goal = tracker->goal();
    if (!goal) return;
    gameObject().SetActive(true);
    UpdateGoalProgress();
}

void GoalProgressView::UpdateGoalProgress() {
    engine::ui::Text* label = valueLabel.Get();
    const GameGoal* current = goal.Get();
    if (!current || !label) return;
    const int made = current->progressMade();
    const int needed = current->progressNeeded();
    const auto show = [&](int a, int b) {
        label->SetText(Localisation::HasString(goalString) ? Localisation::Format(goalString, {a, b})
                                                           : std::to_string(a) + " / " + std::to_string(b));
    };
    // Progress beyond the goal is capped and silent: 12 of 10 shows "10 / 10" and fires no
    // trigger. Reaching exactly 10 still takes the path below and is announced.
    if (made > needed) {
        show(needed, needed);
        return;
    }
    show(made, needed);
    if (engine::Animator* animator = progressAnimator.Get()) animator->SetTrigger(gotProgressTrigger);
    // Also counts the first display made by TryAndSetGoal, so progressAnnounced() is 1 once a goal
    // and a label are in place, even with no progress made.
    ++triggers_;
}

void TimeOfDayView::Start() {
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                       &TimeOfDayView::OnGameEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                       &TimeOfDayView::OnGameUpdate);
}

void TimeOfDayView::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                           &TimeOfDayView::OnGameEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                           &TimeOfDayView::OnGameUpdate);
}

void TimeOfDayView::OnGameUpdate() {
    const GameTimer* timer = GameTimer::instance();
    // Maps the timer onto the range from min to max: with the defaults, a levelTimePercent of 0.5
    // gives 0.13 + 0.76 * 0.5 = 0.51. Without a timer the sun rests at min.
    value = min + (max - min) * (timer ? timer->levelTimePercent() : 0.0f);
    if (engine::ui::Slider* slider = sunSlider.Get()) slider->SetValue(value);
}

}  // namespace sy
