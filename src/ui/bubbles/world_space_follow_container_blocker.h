#pragma once
// WorldSpaceFollowContainerBlocker: marks its panel as an area bubbles keep clear of while it is shown:
// from the frame after its show has finished (or it was enabled) until its hide begins (or it was
// disabled).
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

class WorldSpaceFollowContainerBlocker : public engine::Behaviour {
  public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Register();
    void Unregister();
    void ActuallyRegister();
    bool registered() const { return registered_; }

  private:
    engine::Ref<UIShowHideTween> parentTween_;
    bool started_ = false;
    bool registered_ = false;
    engine::Subscription shown_, hiding_;
};

}  // namespace sy
