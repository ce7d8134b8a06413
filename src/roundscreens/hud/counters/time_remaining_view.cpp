/*
 * Two views redraw from the round timer whenever the Game state is entered or updated, so they
 * need no Update of their own. Start hooks UpdateLabel to those events and OnDestroy unhooks it.
 * In between, each call reads GameTimer afresh, so the views store no time themselves.
 */
#include "roundscreens/hud/counters/time_remaining_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "round/level/game_timer.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/hud/layout/colour_gradient.h"

namespace sy {

SY_REGISTER_COMPONENT(TimeRemainingView);
SY_REGISTER_COMPONENT(TimeRemainingViewCircleFill);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

// One loop serves both directions, so removal names exactly the events and method that were
// registered.
template <typename T>
void Follow(T* view, bool subscribe) {
    for (EventToSubscribe e : {EventToSubscribe::EventEnter, EventToSubscribe::EventUpdate}) {
        if (subscribe)
            GameStateManager::SubscribeToEvent(GameState::Game, e, view, &T::UpdateLabel);
        else
            GameStateManager::UnsubscribeFromEvent(GameState::Game, e, view, &T::UpdateLabel);
    }
}

}  // namespace

void TimeRemainingView::Start() {
    if (!timeLabel.Get())
        engine::Log::Error("Can't run the game with a null time label - delete me or fix me");
    Follow(this, true);
}

void TimeRemainingView::OnDestroy() {
    Follow(this, false);
}

void TimeRemainingView::UpdateLabel() {
    const GameTimer* timer = GameTimer::instance();
    engine::ui::Text* label = timeLabel.Get();
    if (!timer || !label) return;
    // Rounding up before the cast makes 0.2 seconds show as 1, so 0 appears once the time has
    // fully run out.
    label->SetText(std::to_string(static_cast<int>(std::ceil(timer->levelTimeRemaining()))));
}

void TimeRemainingViewCircleFill::Start() {
    if (!fillImage.Get())
        engine::Log::Error("Can't run the game with a null timer image - delete me or fix me");
    Follow(this, true);
}

void TimeRemainingViewCircleFill::OnDestroy() {
    Follow(this, false);
}

void TimeRemainingViewCircleFill::UpdateLabel() {
    const GameTimer* timer = GameTimer::instance();
    engine::ui::Image* image = fillImage.Get();
    if (!timer || !image) return;
    const float p = timer->levelTimePercent();
    // At p = 0.25 the circle is a quarter full, or three quarters when reversed. The gradient gets
    // p itself, so reversing leaves the colours alone.
    image->SetFillAmount(reverse ? 1.0f - p : p);
    if (useGradient) image->SetColor(hud::EvaluateGradient(fillGradient, p));
}

}  // namespace sy
