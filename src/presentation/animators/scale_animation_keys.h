#pragma once
// ScaleAnimationKeys: remembers, when it starts, its object's animation and that animation's clip, for
// tools that rescale the clip's keys; the game itself does nothing more with them.
#include "engine/anim/animation.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class ScaleAnimationKeys : public engine::Behaviour {
  public:
    void Start() override;
    engine::Animation* animation() const { return animation_.Get(); }
    const engine::AnimationClip* clip() const { return clip_; }

  private:
    engine::Ref<engine::Animation> animation_;
    const engine::AnimationClip* clip_ = nullptr;  // owned by the animation, read while it lives
};

}  // namespace sy
