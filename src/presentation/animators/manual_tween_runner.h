#pragma once
// ManualTweenRunner: advances a list of tweens by a time step its owner passes, instead of the engine's
// frame time, so a screen can run its animations at its own pace (or hold them). Tweens it takes are
// paused in the engine.
#include <vector>

#include "engine/event/event.h"
#include "engine/tween/tween_handle.h"

namespace sy {

class ManualTweenRunner {
  public:
    /// Raised by every Update that leaves the list empty.
    engine::Event<> OnAllTweensFinished;

    /// Pauses the tween in the engine and takes it on.
    void AddTween(engine::TweenHandle tween);
    /// Lets go of the tween (it stays paused).
    void EndTween(engine::TweenHandle tween);
    /// Advances every listed tween that is still paused by `dt`.
    void UpdateTweens(float dt);
    /// UpdateTweens, then drops the tweens that have finished or are gone.
    void Update(float dt);
    bool IsFinished() const { return tweens_.empty(); }
    int Count() const { return static_cast<int>(tweens_.size()); }

  private:
    std::vector<engine::TweenHandle> tweens_;
};

}  // namespace sy
