#pragma once
// Canvas-group reactions to a named game event:
// - AnimateCanvasAlphaOnEvent: after `delay` seconds of game time, the group's alpha follows `alphaCurve`
//   over `duration` seconds (the curve's end itself is never set: the last value is that of the last frame
//   inside the duration). A second event while one runs starts another beside it.
// - FadeCanvasOnEvent: after `delay`, a tween of the alpha to `toAlpha` over `duration` with `ease`;
//   disabling the component stops it where it is.
// Both apply `interactable` to the group at the moment of the event, before any fading.
#include "engine/math/animation_curve.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/core/canvas_group.h"
#include "ui/events/ui_action_on_event.h"

namespace sy {

class AnimateCanvasAlphaOnEvent : public UIActionOnEvent {
  public:
    engine::Ref<engine::ui::CanvasGroup> group;
    engine::AnimationCurve alphaCurve;
    float delay = 0.0f;
    float duration = 1.0f;
    InteractableState interactable = InteractableState::NO_CHANGE;

    void Read(const engine::FieldReader& r);

  protected:
    void OnEvent() override;

  private:
    engine::Routine Animate();
};

class FadeCanvasOnEvent : public UIActionOnEvent {
  public:
    engine::Ref<engine::ui::CanvasGroup> group;
    float toAlpha = 1.0f;
    float delay = 0.0f;
    float duration = 1.0f;
    engine::EaseType ease = engine::EaseType::Linear;
    InteractableState interactable = InteractableState::NO_CHANGE;

    void Read(const engine::FieldReader& r);

  protected:
    void OnEvent() override;
    void OnDeinitialize() override;
};

/// Sets the group's interactable flag as the state says.
void ApplyInteractable(engine::ui::CanvasGroup& group, InteractableState state);

}  // namespace sy
