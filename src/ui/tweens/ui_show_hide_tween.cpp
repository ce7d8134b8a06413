/*
 * Slides and fades an element between a shown and a hidden placement. Show and Hide flip the
 * direction flag, stop the running tween and start a routine, or place the element directly when
 * no routine can run. A routine that reaches its end goes through Complete, which raises the
 * finish event; one that is stopped does not. The flag, the handle and the generation counter are
 * shared by all these paths, so they have to change together.
 */
#include "ui/tweens/ui_show_hide_tween.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "ui/windows/ease_field.h"
#include "ui/windows/ui_window_canvas.h"

namespace sy {

SY_REGISTER_COMPONENT(UIShowHideTween);

namespace {

// Fewer than two numbers give the fallback and extra ones are ignored: [5] keeps the fallback, [5,
// 6, 7] gives (5, 6).
engine::Vector2 ReadVec(const engine::FieldReader& r, std::string_view key, engine::Vector2 fallback) {
    const std::vector<float> v = r.Get<std::vector<float>>(key, {});
    if (v.size() < 2) return fallback;
    return engine::Vector2(v[0], v[1]);
}

}  // namespace

void UIShowHideTween::Read(const engine::FieldReader& r) {
    r.Read("hideOnAwake", hideOnAwake);
    r.Read("tweenPosition", tweenPosition);
    r.Read("tweenAlpha", tweenAlpha);
    r.Read("showOnParentShowEvent", showOnParentShowEvent);
    r.Read("hideOnParentHideEvent", hideOnParentHideEvent);
    // The current value serves as fallback, so an absent position keeps its default.
    showPosition = ReadVec(r, "showPosition", showPosition);
    hidePosition = ReadVec(r, "hidePosition", hidePosition);
    r.Read("positionChangesWithAspectRatio", positionChangesWithAspectRatio);
    r.Read("useDifferentValuesForPortrait", useDifferentValuesForPortrait);
    showPositionPortrait = ReadVec(r, "showPositionPortrait", showPositionPortrait);
    hidePositionPortrait = ReadVec(r, "hidePositionPortrait", hidePositionPortrait);
    r.Read("showAlpha", showAlpha);
    r.Read("hideAlpha", hideAlpha);
    alphaShowEasing = ReadEaseField(r, "alphaShowEasing", alphaShowEasing);
    alphaHideEasing = ReadEaseField(r, "alphaHideEasing", alphaHideEasing);
    positioningShowEasing = ReadEaseField(r, "positioningShowEasing", positioningShowEasing);
    positioningHideEasing = ReadEaseField(r, "positioningHideEasing", positioningHideEasing);
    r.Read("showDelay", showDelay);
    r.Read("hideDelay", hideDelay);
    r.Read("showDuration", showDuration);
    r.Read("hideDuration", hideDuration);
    r.Read("disableOnHidden", disableOnHidden);
}

engine::ui::RectTransform& UIShowHideTween::tx() const {
    return engine::ui::RectTransform::Of(gameObject());
}

engine::ui::CanvasScaler* UIShowHideTween::CanvasScaler() const {
    return gameObject().GetComponentInParent<engine::ui::CanvasScaler>();
}

engine::Vector2 UIShowHideTween::GetAspectScaledPosition(engine::Vector2 landscape,
                                                         engine::Vector2 portrait) const {
    engine::Vector2 p = landscape;
    // Compares screen pixels; a square screen counts as landscape.
    if (useDifferentValuesForPortrait && engine::Screen::width() < engine::Screen::height()) p = portrait;
    if (positionChangesWithAspectRatio) {
        if (engine::ui::CanvasScaler* scaler = CanvasScaler()) {
            const engine::Vector2 ref = scaler->referenceResolution;
            const engine::Vector2 size = engine::ui::RectTransform::Of(scaler->gameObject()).size();
            // Keeps the position's share of the reference size: x 540 at a reference width of 1080
            // becomes 600 on a canvas 1200 wide. A reference of zero leaves the axis unscaled and
            // avoids the division.
            if (ref.x > 0.0f) p.x = p.x / ref.x * size.x;
            if (ref.y > 0.0f) p.y = p.y / ref.y * size.y;
        }
    }
    return p;
}

engine::Vector2 UIShowHideTween::ShowPosition() const {
    return GetAspectScaledPosition(showPosition, showPositionPortrait);
}

engine::Vector2 UIShowHideTween::HidePosition() const {
    return GetAspectScaledPosition(hidePosition, hidePositionPortrait);
}

void UIShowHideTween::Awake() {
    if (UIWindowCanvas* window = gameObject().GetComponentInParent<UIWindowCanvas>()) {
        if (showOnParentShowEvent)
            windowSubscriptions_ += window->OnWindowWillShowChildren.Subscribe([this] { Show(); });
        if (hideOnParentHideEvent)
            windowSubscriptions_ += window->OnWindowWillHideChildren.Subscribe([this] { Hide(); });
    }
    // The group has to exist before the Place call below, which skips the alpha without one.
    if (tweenAlpha) {
        engine::ui::CanvasGroup* group = GetComponent<engine::ui::CanvasGroup>();
        fadeGroup_ = group ? group : &gameObject().AddComponent<engine::ui::CanvasGroup>();
    }
    // The element counts as shown and stays where it was laid out, so a Show before any Hide does
    // nothing.
    if (!hideOnAwake) {
        isShowing_ = true;
        return;
    }
    Place(HidePosition(), hideAlpha);
    isShowing_ = false;
    if (disableOnHidden) gameObject().SetActive(false);
    // A window that is already showing may have raised its event before this element subscribed,
    // so the element is shown here. The flag must be false by now, or Show would return at once.
    if (UIWindowCanvas* window = gameObject().GetComponentInParent<UIWindowCanvas>();
        window && window->IsShowing()) {
        Show();
    }
}

void UIShowHideTween::Place(engine::Vector2 position, float alpha) {
    if (tweenPosition) tx().SetAnchoredPosition(position);
    if (tweenAlpha && fadeGroup_) fadeGroup_->alpha = alpha;
}

// Ends the routine without a finish event and leaves the element where it is, which is where the
// next tween starts. The new generation also tells a Run still waiting for its handle that its
// tween is over.
void UIShowHideTween::StopTween() {
    if (!animating_) return;
    animating_ = false;
    ++generation_;
    engine::StopRoutine(routine_);
    routine_ = {};
}

void UIShowHideTween::Run(engine::Vector2 target, float alpha, engine::EaseType posEase,
                          engine::EaseType alphaEase, float delay, float duration) {
    animating_ = true;
    const std::uint64_t generation = ++generation_;
    const engine::RoutineHandle h =
        engine::StartRoutine(*this, Tween(target, alpha, posEase, alphaEase, delay, duration));
    // With no delay and no duration Tween never waits, so it can be over before StartRoutine
    // returns, and a finish listener may even have started another tween. The handle is kept only
    // if this tween is still the current one: if generation 5 ended and a listener started 6,
    // storing the handle of 5 would overwrite that of 6.
    if (animating_ && generation == generation_) routine_ = h;
}

void UIShowHideTween::Show() {
    if (isShowing_) return;
    StopTween();
    // Set before the event, so listeners see the new direction and a nested Show returns at once.
    isShowing_ = true;
    // Read before the object is activated, as the warning below depends on the earlier state.
    const bool wasActiveInHierarchy = gameObject().activeInHierarchy();
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    OnStartShow.Invoke();
    if (gameObject().activeInHierarchy() && isActiveAndEnabled()) {
        Run(ShowPosition(), showAlpha, positioningShowEasing, alphaShowEasing, showDelay, showDuration);
        return;
    }
    // Without an active, enabled component the element jumps to its end placement, and
    // OnShowFinished is not raised.
    Place(ShowPosition(), showAlpha);
    if (!wasActiveInHierarchy)
        engine::Log::Warning("Can't Show {0}. Parent is not enabled", gameObject().name);
}

void UIShowHideTween::Hide() {
    if (!isShowing_) return;
    StopTween();
    isShowing_ = false;
    OnStartHide.Invoke();
    if (gameObject().activeInHierarchy() && isActiveAndEnabled()) {
        Run(HidePosition(), hideAlpha, positioningHideEasing, alphaHideEasing, hideDelay, hideDuration);
        return;
    }
    Place(HidePosition(), hideAlpha);
}

engine::Routine UIShowHideTween::Tween(engine::Vector2 target, float alpha, engine::EaseType posEase,
                                       engine::EaseType alphaEase, float delay, float duration) {
    // Start values are taken before the delay, so a move made by other code during the delay does
    // not shift the path.
    const engine::Vector2 start = tx().anchoredPosition();
    const float startAlpha = fadeGroup_ ? fadeGroup_->alpha : 0.0f;
    float remaining = delay;
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    float elapsed = 0.0f;
    // Waits before it adds time, so the first step uses the next frame's delta. With a duration of
    // 0.25 and frames of 0.1, the steps fall at 0.1, 0.2 and 0.3. A duration of zero skips the
    // loop, so no easing is computed with it.
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // The position's ratio is held to 0..1 so that overshooting curves never carry it past an end.
        const float ratio = std::clamp(engine::Ease(posEase, elapsed, 0.0f, 1.0f, duration), 0.0f, 1.0f);
        if (tweenPosition) tx().SetAnchoredPosition(start + (target - start) * ratio);
        if (tweenAlpha && fadeGroup_) {
            // Takes a start and a change, not an end: from 0.4 to 1 the change is 0.6.
            fadeGroup_->alpha = engine::Ease(alphaEase, elapsed, startAlpha, alpha - startAlpha, duration);
        }
    }
    // Puts the element exactly on the target, whatever the last eased step gave, before the finish
    // listeners run.
    Place(target, alpha);
    Complete();
}

void UIShowHideTween::Complete() {
    // Cleared before the events, so a listener can start a new tween; clearing afterwards would
    // wipe out that tween's state.
    animating_ = false;
    routine_ = {};
    if (isShowing_) {
        OnShowFinished.Invoke();
    } else {
        OnHideFinished.Invoke();
        // The animating flag is already down, so an OnDisable set off here does not try to stop
        // the routine that is just finishing.
        if (disableOnHidden) gameObject().SetActive(false);
    }
}

void UIShowHideTween::OnDisable() {
    // The running tween ends with the object, without its completion; the element stands where it goes.
    if (animating_) {
        animating_ = false;
        ++generation_;
        engine::StopRoutine(routine_);
        routine_ = {};
    }
    // The direction flag stays as it was, so a Show after re-enabling does nothing if the element
    // was already heading in.
    if (isShowing_) {
        Place(ShowPosition(), showAlpha);
    } else {
        Place(HidePosition(), hideAlpha);
    }
}

// Unlike Hide, does not look at the direction flag, so it also puts an element that is already
// hidden back in its place.
void UIShowHideTween::ForceHide() {
    Place(HidePosition(), hideAlpha);
    isShowing_ = false;
    if (disableOnHidden) gameObject().SetActive(false);
}

void UIShowHideTween::SnapUpdate() {
    if (animating_) {
        // Stopped first, because Complete only drops the handle and would leave the routine
        // running.
        StopTween();
        Complete();
    }
    if (isShowing_) {
        Place(ShowPosition(), showAlpha);
    } else {
        Place(HidePosition(), hideAlpha);
    }
}

void UIShowHideTween::TweenToShowPosition(const PositionTweenSettings& settings) {
    // Kept even while hidden, so the next Show goes to the new position.
    showPosition = settings.position;
    if (!isShowing_) return;
    StopTween();
    // MoveTo only moves the element, so a fade cut short by StopTween would otherwise stay
    // halfway.
    if (tweenAlpha && fadeGroup_) fadeGroup_->alpha = showAlpha;
    if (!isActiveAndEnabled()) {
        Place(settings.position, showAlpha);
        return;
    }
    animating_ = true;
    const std::uint64_t generation = ++generation_;
    const engine::RoutineHandle h = engine::StartRoutine(*this, MoveTo(settings));
    // The same check as in Run: a move without delay or duration may already be over here.
    if (animating_ && generation == generation_) routine_ = h;
}

// Takes the settings by value, because the routine outlives the call and the caller's object may
// be gone by the next frame.
engine::Routine UIShowHideTween::MoveTo(PositionTweenSettings settings) {
    const engine::Vector2 start = tx().anchoredPosition();
    float remaining = settings.delay;
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    float elapsed = 0.0f;
    while (elapsed < settings.duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        const float ratio =
            std::clamp(engine::Ease(settings.easing, elapsed, 0.0f, 1.0f, settings.duration), 0.0f, 1.0f);
        if (tweenPosition) tx().SetAnchoredPosition(start + (settings.position - start) * ratio);
    }
    if (tweenPosition) tx().SetAnchoredPosition(settings.position);
    // Clears the state itself instead of calling Complete, so a move between shown positions
    // raises no finish event.
    animating_ = false;
    routine_ = {};
}

}  // namespace sy
