#pragma once
// UIWindowCanvas: the base of every window. A window is a UI object with a canvas group for itself and its
// children; the base owns its visibility: it fades the group alpha in and out, switches input on and off,
// activates the object before a show and deactivates it after a hide, and raises two events at which the
// elements inside (show and hide tweens, dropdowns) show or hide with it. What a window shows, and when it
// decides to show, belongs to the subclass, which is told of every step through the four hooks.
//
// A window runs at most one fade; IsShowing says where it is heading (set when a show begins, cleared when
// a hide begins), the hooks report when it arrives. A fade reversed half-way goes back from wherever the
// alpha is, over the full duration of the new direction, and the hook of the interrupted direction never
// runs. A window whose object is deactivated mid-fade snaps to the fade's target (alpha, input and the
// arrival hook), so it never stays half-faded with its input in between.
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class FieldReader;
}
namespace engine::ui {
class CanvasGroup;
}

namespace sy {

class UIWindowCanvas : public engine::Behaviour {
  public:
    float canvasFadeShowDelay = 0.0f;
    float canvasFadeHideDelay = 0.0f;
    float canvasShowAlphaDuration = 0.45f;
    float canvasHideAlphaDuration = 0.2f;
    engine::EaseType canvasFadeInEasing = engine::EaseType::QuadOut;
    engine::EaseType canvasFadeOutEasing = engine::EaseType::QuadIn;
    bool keepEnabled = false;

    engine::Event<> OnWindowWillShowChildren;
    engine::Event<> OnWindowWillHideChildren;

    /// Authored: the seven fields above by name (easings by their names, "QuadOut").
    void ReadWindowFields(const engine::FieldReader& r);

    bool IsShowing() const { return isShowing_; }
    bool IsFading() const { return fading_; }
    /// The canvas group of the window's own object (added when it has none).
    engine::ui::CanvasGroup& canvas();

    void FadeIn();
    void FadeOut();
    void SnapFadeIn();
    void SnapFadeOut();
    /// Hidden at once, without the will-hide steps.
    void StartHidden();
    /// Hidden at the routine runner's next update, unless something shows the window first.
    void DelayStartHidden();
    /// Stops the fade in progress; alpha, IsShowing and input stay as they are and no hook runs.
    void StopFade();
    void EnableInput();
    void DisableInput();
    void SetKeepEnabled(bool value) { keepEnabled = value; }
    void ShowChildren() { OnWindowWillShowChildren.Invoke(); }
    void HideChildren() { OnWindowWillHideChildren.Invoke(); }
    void DoOnShown() { WindowDidShow(); }

  protected:
    void Awake() override;
    void OnDisable() override;

    virtual void WindowWillShow() = 0;
    virtual void WindowDidShow() = 0;
    virtual void WindowWillHide() = 0;
    virtual void WindowDidHide() = 0;

  private:
    void DoOnShow();
    void DoOnHide();
    void DoOnHidden();
    void BeginFade(float to, float delay, float duration, engine::EaseType easing);
    engine::Routine FadeCanvas(float from, float to, float delay, float duration, engine::EaseType easing);
    void FinishFade();

    engine::Ref<engine::ui::CanvasGroup> canvas_;
    bool isShowing_ = false;
    bool fading_ = false;
    float fadeTarget_ = 0.0f;
    std::uint64_t fadeGeneration_ = 0;
    engine::RoutineHandle fadeRoutine_;
};

}  // namespace sy
