/*
 * Moves a pointing hand through taps, holds, drags and glides, each written as a coroutine. The
 * gesture calls go through Begin, which stops the current gesture, its tweens and any pending hide
 * before starting the next, so one gesture is in charge at a time. Tweens write position_, and
 * Place, which also runs each LateUpdate, turns it into the hand's spot on the canvas. Waits and
 * movement use real time, so they do not depend on the game's time scale.
 */
#include "tutorials/hints/handy_hint.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"

namespace sy {

SY_REGISTER_COMPONENT(HandyHint);

namespace {

/// Eases in and out.
float HandyHintSmooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quarter of the time gives 0.0625 * 2.5, about 0.16 of the distance; half the time gives
    // half.
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void HandyHint::Start() {
    HideHand();
    Place();
}

void HandyHint::ShowHand() {
    visible_ = true;
    Place();
}

void HandyHint::HideHand() {
    visible_ = false;
    Place();
}

void HandyHint::SetPressed(bool pressed) {
    pressed_ = pressed;
}

void HandyHint::Click() {
    ++clicks_;
    clickTime_ = 0.0f;
}

void HandyHint::StopGestures() {
    if (activeGesture_.IsSet()) engine::StopRoutine(activeGesture_);
    activeGesture_ = {};
    // A tween left running would pull the hand away from the next gesture's spot.
    StopTweens();
}

// Ends everything at once, without the rising tween and without OnHandyHintFinished.
void HandyHint::StopHint() {
    StopGestures();
    if (hideRoutine_.IsSet()) engine::StopRoutine(hideRoutine_);
    hideRoutine_ = {};
    SetPressed(false);
    HideHand();
}

void HandyHint::Begin(engine::Routine gesture) {
    StopGestures();
    // A hide left over from the last release or drag would make the hand vanish in the middle of
    // the new gesture.
    if (hideRoutine_.IsSet()) engine::StopRoutine(hideRoutine_);
    hideRoutine_ = {};
    activeGesture_ = engine::StartRoutine(*this, std::move(gesture));
}

void HandyHint::TapOnPosition(engine::Vector3 position) {
    Begin(TapGesture(position + worldOffset));
}

void HandyHint::HoldOnPosition(engine::Vector3 position) {
    Begin(HoldGesture(position + worldOffset));
}

void HandyHint::ReleaseHoldAndHide() {
    Begin(ReleaseGesture());
}

void HandyHint::MoveToFrom(engine::Vector3 from, engine::Vector3 to) {
    Begin(DragGesture(from + worldOffset, to + worldOffset));
}

void HandyHint::MoveTo(engine::Vector3 to, std::function<void()> onUpdate) {
    // `to` is used as given, without the worldOffset that taps, holds and drags add. The hand is
    // not shown here either: it moves as visible and as pressed as it was.
    Begin(MoveGesture(to, std::move(onUpdate)));
}

engine::Routine HandyHint::Tween(engine::Vector3 target, TweenData tween, std::function<void()> onUpdate) {
    if (tween.delay > 0.0f) {
        engine::WaitRealSeconds delay{tween.delay};
        co_await delay;
    }
    // Taken after the delay, so the movement starts from wherever the hand is by then.
    const engine::Vector3 from = position_;
    float t = 0.0f;
    while (t < tween.duration) {
        engine::NextFrame frame;
        co_await frame;
        t += engine::Time::unscaledDeltaTime();
        position_ =
            from + (target - from) * HandyHintSmooth(tween.duration > 0.0f ? t / tween.duration : 1.0f);
        Place();
        if (onUpdate) onUpdate();
    }
    // Lands exactly on the target; with a duration of 0 the loop is skipped and the hand jumps
    // here.
    position_ = target;
    Place();
    if (onUpdate) onUpdate();
}

engine::Routine HandyHint::TweenTo(engine::Vector3 target, TweenData tween) {
    // The movement runs on its own; the gesture waits only its duration (a delayed tween lets the
    // gesture go on while the hand is still on its way).
    const engine::RoutineHandle moving = engine::StartRoutine(*this, Tween(target, tween));
    activeTweens_.push_back(moving);
    // With a delay of 0.5 and a duration of 1, the gesture goes on after 1.04 seconds while the
    // hand arrives after about 1.5.
    engine::WaitRealSeconds wait{tween.duration + 0.04f};
    co_await wait;
    std::erase(activeTweens_, moving);
}

void HandyHint::StopTweens() {
    for (const engine::RoutineHandle& t : activeTweens_)
        if (t.IsSet()) engine::StopRoutine(t);
    activeTweens_.clear();
}

engine::Routine HandyHint::TapGesture(engine::Vector3 p) {
    position_ = p + relativeUpPos;
    ShowHand();
    co_await TweenTo(p, downTween);
    for (int i = 0; i < clickNTimes; ++i) {
        Click();
        engine::WaitRealSeconds between{delayBetweenClicks};
        co_await between;
    }
    HideHand();
    // Cleared before the event, so when a listener starts the next gesture, Begin does not stop
    // the routine it is being called from.
    activeGesture_ = {};
    OnHandyHintFinished.Invoke();
}

engine::Routine HandyHint::HoldGesture(engine::Vector3 p) {
    position_ = p + relativeUpPos;
    ShowHand();
    co_await TweenTo(p, downTween);
    SetPressed(true);
    // The hand stays down and pressed after this routine ends, for ReleaseHoldAndHide to lift; no
    // finished event is sent.
    activeGesture_ = {};
}

engine::Routine HandyHint::MoveGesture(engine::Vector3 to, std::function<void()> onUpdate) {
    const engine::RoutineHandle moving =
        engine::StartRoutine(*this, Tween(to, moveTween, std::move(onUpdate)));
    activeTweens_.push_back(moving);
    engine::WaitRealSeconds wait{moveTween.delay + moveTween.duration + 0.04f};
    co_await wait;
    std::erase(activeTweens_, moving);
    // The gesture stays set: the hand rests at `to` until its owner moves on.
    for (;;) {
        engine::NextFrame frame;
        co_await frame;
    }
}

engine::Routine HandyHint::HideAfter(float seconds) {
    engine::WaitRealSeconds wait{seconds};
    co_await wait;
    HideHand();
    hideRoutine_ = {};
}

engine::Routine HandyHint::ReleaseGesture() {
    SetPressed(false);
    // Started before the rising tween is awaited, so fadeDelay plus the tween's duration counts
    // from the release and not from the end of the rise.
    hideRoutine_ = engine::StartRoutine(*this, HideAfter(fadeDelay + upTween.duration));
    co_await TweenTo(position_ + relativeUpPos, upTween);
    activeGesture_ = {};
}

engine::Routine HandyHint::DragGesture(engine::Vector3 a, engine::Vector3 b) {
    ++dragsShown_;
    position_ = a + relativeUpPos;
    ShowHand();
    co_await TweenTo(a, downTween);
    SetPressed(true);
    co_await TweenTo(b, moveTween);
    SetPressed(false);
    hideRoutine_ = engine::StartRoutine(*this, HideAfter(fadeDelay + upTween.duration));
    co_await TweenTo(b + relativeUpPos, upTween);
    activeGesture_ = {};
    OnHandyHintFinished.Invoke();
}

void HandyHint::LateUpdate() {
    clickTime_ += engine::Time::unscaledDeltaTime();
    // Placed again each frame, so the hand keeps to its world point as the camera moves.
    Place();
}

void HandyHint::Place() {
    engine::ui::RectTransform* h = hand.Get();
    if (!h) return;
    if (h->gameObject().activeSelf() != visible_) h->gameObject().SetActive(visible_);
    if (!visible_) return;
    engine::Vector2 local{position_.x, position_.y};
    // Without a camera, x and y serve directly as the anchored position.
    if (const engine::Camera* cam = worldCamera.Get()) {
        const engine::Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(cam, position_);
        engine::Transform* up = h->transform().parent();
        const engine::ui::RectTransform* parent =
            up ? up->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
        if (parent)
            engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, nullptr,
                                                                                 local);
    }
    h->SetAnchoredPosition(local);
    // Pressed, the hand sinks a little; a tap dips it for a moment.
    float scale = pressed_ ? 0.85f : 1.0f;
    // Halfway through the dip, at 0.125 seconds, the sine is 1 and the scale drops to 0.8, or to
    // 0.68 when pressed.
    if (clickTime_ < 0.25f) scale *= 1.0f - 0.2f * std::sin(clickTime_ / 0.25f * engine::Mathf::PI);
    h->transform().localScale = engine::Vector3(scale, scale, 1.0f);
}

}  // namespace sy
