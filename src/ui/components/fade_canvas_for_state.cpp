/*
 * Each round state change picks an entry from alphaForState, applies its input flags and fades the
 * group to its alpha. At most one fade is tracked in activeTween_, and a new state stops it before
 * starting the next.
 */
#include "ui/components/fade_canvas_for_state.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas_group.h"
#include "round/assembly/round_context.h"

namespace sy {

SY_REGISTER_COMPONENT(FadeCanvasForState);

void FadeCanvasForState::Start() {
    if (GameStateManager* states = RoundContext::StatesOf(*this))
        stateChanged_ = states->OnGameStateChanged.Subscribe(
            [this](GameStateManager::GameState, GameStateManager::GameState next) { GoTo(next); });
}

void FadeCanvasForState::GoTo(GameStateManager::GameState state) {
    engine::ui::CanvasGroup* g = group.Get();
    if (!g || alphaForState.empty()) return;
    // With three entries, state 5 uses index 2, so the last entry also serves all later states.
    const int index = std::clamp(static_cast<int>(state), 0, static_cast<int>(alphaForState.size()) - 1);
    const CanvasState& entry = alphaForState[static_cast<std::size_t>(index)];
    // Stopped first, or two fades would write the same alpha.
    KillActiveTween();
    // Input follows at once, before the alpha arrives.
    g->blocksRaycasts = entry.blocksRaycast;
    g->interactable = entry.interactable;
    // While this component is not active and enabled, the alpha jumps to its target without delay
    // or fade.
    if (!isActiveAndEnabled()) {
        g->alpha = entry.alpha;
        return;
    }
    const engine::RoutineHandle h = engine::StartRoutine(*this, Tween(entry.alpha));
    // With no delay and no duration the tween never waits and may already be over; keeping its
    // handle would leave hasActiveTween true.
    if (engine::RoutineScheduler::Current() && engine::RoutineScheduler::Current()->IsRunning(h))
        activeTween_ = h;
}

void FadeCanvasForState::KillActiveTween() {
    engine::StopRoutine(activeTween_);
    activeTween_ = {};
}

engine::Routine FadeCanvasForState::Tween(float to) {
    engine::ui::CanvasGroup* g = group.Get();
    const float from = g->alpha;
    float remaining = delay;
    while (remaining > 0.0f) {
        co_await engine::NextFrame{};
        remaining -= engine::Time::deltaTime();
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // The group is looked up again after each wait, since it may have been destroyed between
        // frames.
        if (engine::ui::CanvasGroup* live = group.Get()) {
            live->alpha = engine::Ease(ease, std::min(elapsed, duration), from, to - from, duration);
        }
    }
    // Lands exactly on the target, and is the only write when duration is zero.
    if (engine::ui::CanvasGroup* live = group.Get()) live->alpha = to;
    activeTween_ = {};
}

}  // namespace sy
