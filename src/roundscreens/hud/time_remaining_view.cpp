/*
 * Shows the level time left as whole seconds and the timer's percentage as a filled circle. Both
 * views hook their UpdateLabel to the enter and update events of the Game state in Start and
 * unhook it in OnDestroy. Each call reads the timer again, so neither view keeps time of its own.
 */
#include "roundscreens/hud/time_remaining_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "round/level/game_timer.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(TimeRemainingView);
SY_REGISTER_COMPONENT(TimeRemainingViewCircleFill);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

// Both directions go through this one loop, so the events unsubscribed match those subscribed and
// no handler stays behind for a destroyed view.
template <typename T>
void Follow(T* view, bool subscribe) {
    for (EventToSubscribe e : {EventToSubscribe::EventEnter, EventToSubscribe::EventUpdate}) {
        if (subscribe)
            GameStateManager::SubscribeToEvent(GameState::Game, e, view, &T::UpdateLabel);
        else
            GameStateManager::UnsubscribeFromEvent(GameState::Game, e, view, &T::UpdateLabel);
    }
}

// Blends between evenly spaced stops, alpha included. With 3 stops, p = 0.75 gives at = 1.5, i = 1
// and k = 0.5: halfway between the second and third.
engine::Color Along(const std::vector<engine::Color>& gradient, float p) {
    if (gradient.empty()) return engine::Color::White();
    if (gradient.size() == 1) return gradient.front();
    const float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(gradient.size() - 1);
    // At p = 1 the uncapped index would be the last stop and i + 1 would run off the end. Capped,
    // k becomes 1 and yields that last stop. size() - 2 can't wrap, as sizes 0 and 1 have returned
    // above.
    const std::size_t i = std::min(static_cast<std::size_t>(at), gradient.size() - 2);
    const float k = at - static_cast<float>(i);
    const engine::Color& a = gradient[i];
    const engine::Color& b = gradient[i + 1];
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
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
    // Rounding up shows 1 for 0.2 s left, so 0 appears only when the time has run out.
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
    // reverse flips the fill alone: p = 0.25 fills 0.75 of the circle, yet the gradient is still
    // read at 0.25.
    image->SetFillAmount(reverse ? 1.0f - p : p);
    if (useGradient) image->SetColor(Along(fillGradient, p));
}

}  // namespace sy
