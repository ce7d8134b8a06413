/*
 * Keeps a list of paused tween handles and steps them by the caller's dt; Update then prunes the
 * dead ones and raises the event if none remain.
 */
#include "presentation/animators/manual_tween_runner.h"

#include <algorithm>

namespace sy {

void ManualTweenRunner::AddTween(engine::TweenHandle tween) {
    if (!tween.IsSet()) return;
    tween.Pause();
    tweens_.push_back(tween);
}

void ManualTweenRunner::EndTween(engine::TweenHandle tween) {
    auto it = std::find(tweens_.begin(), tweens_.end(), tween);
    if (it != tweens_.end()) tweens_.erase(it);
}

void ManualTweenRunner::UpdateTweens(float dt) {
    // A copy: a tween's callback may add or end tweens of this runner.
    const std::vector<engine::TweenHandle> now = tweens_;
    // A tween that an earlier callback ends is still advanced in this pass, since the copy keeps
    // it.
    for (const engine::TweenHandle& t : now) {
        if (t.IsPaused()) t.Advance(dt);
    }
}

void ManualTweenRunner::Update(float dt) {
    UpdateTweens(dt);
    std::erase_if(tweens_, [](const engine::TweenHandle& t) { return !t.IsAlive(); });
    if (tweens_.empty()) OnAllTweensFinished.Invoke();
}

}  // namespace sy
