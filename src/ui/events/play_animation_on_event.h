#pragma once
// PlayAnimationOnEvent: plays the default clip of a legacy animation when a named game event happens; with
// `restartAnimationIfDupeEvent`, an event that comes while it plays starts it again from the beginning.
#include "engine/anim/animation.h"
#include "engine/object/ref.h"
#include "ui/events/ui_action_on_event.h"

namespace sy {

class PlayAnimationOnEvent : public UIActionOnEvent {
  public:
    engine::Ref<engine::Animation> anime;  // by default the one on the same object
    bool restartAnimationIfDupeEvent = false;

    void Read(const engine::FieldReader& r);

  protected:
    void OnInitialize() override;
    void OnEvent() override;
};

}  // namespace sy
