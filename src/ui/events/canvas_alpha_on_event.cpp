/*
 * Changes a CanvasGroup's alpha when an event arrives, in one of two ways: a routine that plays a
 * curve over time, or a tween from the present alpha to toAlpha. Both switch the group's
 * interactable flag at the event itself, without waiting for the delay or for the alpha to arrive.
 */
#include "ui/events/canvas_alpha_on_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"

namespace sy {

SY_REGISTER_COMPONENT(AnimateCanvasAlphaOnEvent);
SY_REGISTER_COMPONENT(FadeCanvasOnEvent);

// Any other state leaves the flag as it was.
void ApplyInteractable(engine::ui::CanvasGroup& group, InteractableState state) {
    if (state == InteractableState::MAKE_INTERACTABLE) group.interactable = true;
    if (state == InteractableState::MAKE_NON_INTERACTABLE) group.interactable = false;
}

void AnimateCanvasAlphaOnEvent::Read(const engine::FieldReader& r) {
    ReadEvent(r);
    if (r.Has("alphaCurve")) alphaCurve = r.json().at("alphaCurve").get<engine::AnimationCurve>();
    r.Read("delay", delay);
    r.Read("duration", duration);
    interactable = ReadInteractable(r);
}

void AnimateCanvasAlphaOnEvent::OnEvent() {
    engine::StartRoutine(*this, Animate());
    if (engine::ui::CanvasGroup* g = group.Get()) ApplyInteractable(*g, interactable);
}

engine::Routine AnimateCanvasAlphaOnEvent::Animate() {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    // The curve is read at the elapsed share of the duration: 0.5 seconds into 2 reads it at 0.25.
    // A duration of zero or less skips the loop, so nothing is divided by zero and alpha stays as
    // it was.
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        // The group is fetched anew each frame because it may be destroyed while the routine
        // waits.
        if (engine::ui::CanvasGroup* g = group.Get()) g->alpha = alphaCurve.Evaluate(t / duration);
        co_await engine::NextFrame{};
    }
}

void FadeCanvasOnEvent::Read(const engine::FieldReader& r) {
    ReadEvent(r);
    r.Read("toAlpha", toAlpha);
    r.Read("delay", delay);
    r.Read("duration", duration);
    if (r.Has("ease")) ease = static_cast<engine::EaseType>(r.Get<int>("ease"));
    interactable = ReadInteractable(r);
}

void FadeCanvasOnEvent::OnEvent() {
    engine::ui::CanvasGroup* g = group.Get();
    if (!g) return;
    // The tween's callbacks run in later frames, so they hold a Ref, not the raw pointer; once the
    // group is gone, reads give 0 and writes do nothing.
    engine::Ref<engine::ui::CanvasGroup> target(g);
    engine::Tween::To(*g, duration,
                      engine::TweenConfig()
                          .FloatProperty(
                              [target] {
                                  const auto* live = target.Get();
                                  return live ? live->alpha : 0.0f;
                              },
                              [target](float a) {
                                  if (auto* live = target.Get()) live->alpha = a;
                              },
                              toAlpha)
                          .SetEaseType(ease)
                          .SetDelay(delay));
    ApplyInteractable(*g, interactable);
}

// The tween was started on the group, not on this component, so it has to be stopped through the
// group.
void FadeCanvasOnEvent::OnDeinitialize() {
    if (const engine::ui::CanvasGroup* g = group.Get()) engine::Tween::KillAll(*g);
}

}  // namespace sy
