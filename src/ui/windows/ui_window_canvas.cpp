/*
 * Runs a window's visibility as a single fade at a time. FadeIn and FadeOut stop the fade in
 * progress, flip isShowing_, run the will-show or will-hide steps and hand over to BeginFade,
 * whose routine moves the alpha. The routine's end, an inactive object and a disable in mid-fade
 * all arrive in FinishFade, which picks the show or hide ending from isShowing_. The snap variants
 * take the same steps without a routine.
 */
#include "ui/windows/ui_window_canvas.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas_group.h"
#include "ui/windows/ease_field.h"

namespace sy {

void UIWindowCanvas::ReadWindowFields(const engine::FieldReader& r) {
    r.Read("canvasFadeShowDelay", canvasFadeShowDelay);
    r.Read("canvasFadeHideDelay", canvasFadeHideDelay);
    r.Read("canvasShowAlphaDuration", canvasShowAlphaDuration);
    r.Read("canvasHideAlphaDuration", canvasHideAlphaDuration);
    canvasFadeInEasing = ReadEaseField(r, "canvasFadeInEasing", canvasFadeInEasing);
    canvasFadeOutEasing = ReadEaseField(r, "canvasFadeOutEasing", canvasFadeOutEasing);
    r.Read("keepEnabled", keepEnabled);
}

engine::ui::CanvasGroup& UIWindowCanvas::canvas() {
    // The group is found or added on first use, so this also works before Awake has run.
    if (!canvas_) {
        engine::ui::CanvasGroup* group = GetComponent<engine::ui::CanvasGroup>();
        if (!group) group = &gameObject().AddComponent<engine::ui::CanvasGroup>();
        canvas_ = group;
    }
    return *canvas_;
}

void UIWindowCanvas::Awake() {
    canvas();
}

void UIWindowCanvas::EnableInput() {
    canvas().blocksRaycasts = true;
    canvas().interactable = true;
}

void UIWindowCanvas::DisableInput() {
    canvas().blocksRaycasts = false;
    canvas().interactable = false;
}

void UIWindowCanvas::DoOnShow() {
    // Activation has to come before BeginFade, which jumps straight to the end of the fade on an
    // inactive object.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    EnableInput();
    WindowWillShow();
    OnWindowWillShowChildren.Invoke();
}

void UIWindowCanvas::DoOnHide() {
    WindowWillHide();
    OnWindowWillHideChildren.Invoke();
    DisableInput();
    // While it fades out the window still absorbs touches on its area, but none of its controls reacts.
    canvas().blocksRaycasts = true;
}

void UIWindowCanvas::DoOnHidden() {
    canvas().blocksRaycasts = false;
    WindowDidHide();
    if (!keepEnabled) gameObject().SetActive(false);
}

void UIWindowCanvas::FadeIn() {
    if (isShowing_) return;
    StopFade();
    // Set before the hooks run, so a FadeIn called from inside WindowWillShow returns at once
    // instead of starting over.
    isShowing_ = true;
    DoOnShow();
    BeginFade(1.0f, canvasFadeShowDelay, canvasShowAlphaDuration, canvasFadeInEasing);
}

void UIWindowCanvas::FadeOut() {
    if (!isShowing_) return;
    StopFade();
    isShowing_ = false;
    DoOnHide();
    BeginFade(0.0f, canvasFadeHideDelay, canvasHideAlphaDuration, canvasFadeOutEasing);
}

void UIWindowCanvas::SnapFadeIn() {
    StopFade();
    isShowing_ = true;
    canvas().alpha = 1.0f;
    DoOnShow();
    WindowDidShow();
}

void UIWindowCanvas::SnapFadeOut() {
    StopFade();
    isShowing_ = false;
    canvas().alpha = 0.0f;
    DoOnHide();
    DoOnHidden();
}

void UIWindowCanvas::StartHidden() {
    isShowing_ = false;
    canvas().alpha = 0.0f;
    DisableInput();
    DoOnHidden();
}

void UIWindowCanvas::DelayStartHidden() {
    // The callback holds a reference, not a bare pointer, because the window may be destroyed
    // before it runs.
    engine::Ref<UIWindowCanvas> self(this);
    CoroutineRunner::CallbackThisFrame([self] {
        if (UIWindowCanvas* w = self.Get(); w && !w->isShowing_) w->StartHidden();
    });
}

void UIWindowCanvas::StopFade() {
    if (!fading_) return;
    fading_ = false;
    ++fadeGeneration_;
    engine::StopRoutine(fadeRoutine_);
    fadeRoutine_ = {};
}

void UIWindowCanvas::BeginFade(float to, float delay, float duration, engine::EaseType easing) {
    // A hidden object cannot run routines: a show on an inactive parent arrives at once.
    fading_ = true;
    fadeTarget_ = to;
    // Each fade gets its own number. A fade that ends inside StartRoutine runs its arrival hook
    // there, and that hook may begin another fade; the number then no longer matches, and the old
    // handle must not overwrite the newer one.
    const std::uint64_t generation = ++fadeGeneration_;
    if (!isActiveAndEnabled()) {
        FinishFade();
        return;
    }
    const engine::RoutineHandle handle =
        engine::StartRoutine(*this, FadeCanvas(canvas().alpha, to, delay, duration, easing));
    // A fade without delay and duration has already finished inside StartRoutine.
    if (fading_ && generation == fadeGeneration_) fadeRoutine_ = handle;
}

engine::Routine UIWindowCanvas::FadeCanvas(float from, float to, float delay, float duration,
                                           engine::EaseType easing) {
    float remaining = delay;
    while (remaining > 0.0f) {
        co_await engine::NextFrame{};
        remaining -= engine::Time::deltaTime();
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Ease takes a start and a change, not a start and an end: a show that reverses a hide at
        // alpha 0.4 passes 0.4 and 0.6.
        canvas().alpha = engine::Ease(easing, elapsed, from, to - from, duration);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    FinishFade();
}

void UIWindowCanvas::FinishFade() {
    // The loop stops once the duration is reached, without writing the last value, so the exact
    // target is set here.
    canvas().alpha = fadeTarget_;
    // Cleared before the hooks, because DoOnHidden may deactivate the object, and OnDisable would
    // then take the fade for unfinished and end it a second time.
    fading_ = false;
    fadeRoutine_ = {};
    if (isShowing_) {
        WindowDidShow();
    } else {
        DoOnHidden();
    }
}

void UIWindowCanvas::OnDisable() {
    // Deactivated from outside mid-fade: the routine ends with the object, so arrive now.
    if (!fading_) return;
    ++fadeGeneration_;
    engine::StopRoutine(fadeRoutine_);
    if (!isShowing_) canvas().interactable = false;
    FinishFade();
}

}  // namespace sy
