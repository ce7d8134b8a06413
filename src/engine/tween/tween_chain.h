#pragma once
// TweenChain: tweens run one after another, with pauses between them.
//
//   TweenHandle a = Tween::Make(t, 0.3f, TweenConfig().Scale(1.2f));
//   TweenHandle b = Tween::Make(t, 0.3f, TweenConfig().Scale(1.0f));
//   TweenChain().Append(a).AppendDelay(0.5f).Append(b).OnComplete(done).Play();
//
// Time left over when one step ends carries into the next, so a chain keeps its total length whatever the
// frame rate. A member destroyed, killed or left without its target is skipped.
#include <functional>
#include <vector>

#include "engine/tween/tween_handle.h"

namespace engine {

class TweenChain {
  public:
    /// A tween made with Tween::Make and not yet started.
    TweenChain& Append(TweenHandle tween);
    /// A pause of `seconds`.
    TweenChain& AppendDelay(float seconds);
    TweenChain& OnComplete(std::function<void()> fn);
    /// Runs on real time; the members' own clock settings are not used inside a chain.
    TweenChain& SetUnscaled(bool unscaled);
    /// Hands the chain to the running engine and starts it.
    TweenHandle Play();

  private:
    friend class TweenManager;
    struct Item {
        TweenHandle tween;  // unset for a pause
        float delay = 0.0f;
    };
    std::vector<Item> items_;
    std::function<void()> onComplete_;
    bool unscaled_ = false;
};

}  // namespace engine
