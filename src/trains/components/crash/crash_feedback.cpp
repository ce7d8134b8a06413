/*
 * Runs a badge from placement to destruction. SetWorldPosition converts the crash point from the
 * main camera's view to the user-interface camera's, and Start then sets the clocks and chooses
 * between flying away and hiding in place. Flying uses a tween for the movement and a separate
 * routine for the destruction, while hiding uses routines alone. `useRealTime` governs the
 * animators, the tween and the waits together, so they stay in step.
 */
#include "trains/components/crash/crash_feedback.h"

#include <algorithm>

#include "core/utils/game_object_utils.h"
#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"
#include "trains/components/crash/crash_feedback_services.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(CrashFeedback);

namespace {

engine::Camera* UiCameraOfBadge(const engine::Component& badge) {
    ICrashFeedbackServices* s = TrainsRound::CrashFeedbackOf(badge);
    return s ? s->UiCamera() : nullptr;
}

// An empty path means the root itself. The result is null when the named object or its animator is
// missing, and the users of both animators check for that.
engine::Animator* FindAnimator(engine::GameObject& root, const std::string& path) {
    engine::Transform* t =
        path.empty() ? &root.transform() : GameObjectUtils::FindChildRecursively(root.transform(), path);
    return t ? t->gameObject().GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void CrashFeedback::Read(const engine::FieldReader& r) {
    std::string particles;
    r.Read("spawnParticles", particles);
    if (!particles.empty()) {
        spawnParticles = engine::Resources::Load<engine::Prefab>(particles);
        if (!spawnParticles)
            engine::Log::Error("{0}: field 'spawnParticles': no particle template '{1}'; none are spawned",
                               r.file(), particles);
    }
    r.Read("delay", delay);
    r.Read("duration", duration);
    r.Read("scaleTo", scaleTo);
    r.Read("yOffset", yOffset);
    r.Read("doFlyAway", doFlyAway);
    r.Read("maxYPosition", maxYPosition);
    // Read through an int that starts at the current ease, so a missing field leaves it as it was.
    int ease = static_cast<int>(flyingAwayEasing);
    r.Read("flyingAwayEasing", ease);
    flyingAwayEasing = static_cast<engine::EaseType>(ease);
    if (r.Has("vpTargetPosition")) vpTargetPosition = r.Get<engine::Vector3>("vpTargetPosition");
    r.Read("uiCameraDepth", uiCameraDepth);
    // The flag is needed because a missing field and an authored "" both leave the path empty, yet
    // "" asks for the badge's own animator.
    hasAnimatorPath_ = r.Has("animator");
    r.Read("animator", animatorPath_);
    hasTextAnimatorPath_ = r.Has("textAnimator");
    r.Read("textAnimator", textAnimatorPath_);
    r.Read("triggerHide2Trigger", triggerHide2Trigger);
    r.Read("triggerHideTrigger", triggerHideTrigger);
    r.Read("hideDuration", hideDuration);
    r.Read("useRealTime", useRealTime);
    r.Read("UI3DLayer", UI3DLayer);
    r.Read("hackUseLayerDuringPause", hackUseLayerDuringPause);
}

// An animator that is already set is kept; the paths fill in just the unset ones.
void CrashFeedback::Awake() {
    if (!animator && hasAnimatorPath_) animator = FindAnimator(gameObject(), animatorPath_);
    if (!textAnimator && hasTextAnimatorPath_) textAnimator = FindAnimator(gameObject(), textAnimatorPath_);
}

void CrashFeedback::SetWorldPosition(const engine::Vector3& p) {
    engine::Camera* mainCamera = engine::Camera::main();
    engine::Camera* uiCamera = UiCameraOfBadge(*this);
    if (!mainCamera || !uiCamera) {
        // Headless or half-built scene: leave the badge where the crash was.
        engine::Log::Warning(
            "CrashFeedback '{0}': no main or user-interface camera; shown at the crash point",
            gameObject().name);
        transform().SetPosition(p);
        return;
    }
    // Viewport coordinates carry the place on screen from one camera to the other. The height is
    // capped after the offset: 0.9 with a yOffset of 0.1 gives 1.0, which the default maxYPosition
    // lowers to 0.95. There is no lower limit, and x is passed on as it is.
    const engine::Vector3 v = mainCamera->WorldToViewportPoint(p);
    const engine::Vector3 place =
        uiCamera->ViewportToWorldPoint({v.x, std::min(maxYPosition, v.y + yOffset), uiCameraDepth});
    // The parent comes first, so that the world position set next is not shifted by the change of
    // parent. Rotation and scale are then reset relative to the camera, which drops the template's
    // own values.
    transform().SetParent(&uiCamera->transform(), false);
    transform().SetPosition(place);
    transform().localRotation = engine::IdentityQuaternion();
    transform().localScale = engine::Vector3(1.0f);
}

void CrashFeedback::Start() {
    const auto mode =
        useRealTime ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal;
    if (engine::Animator* a = animator.Get()) a->updateMode = mode;
    if (engine::Animator* a = textAnimator.Get()) a->updateMode = mode;
    if (ICrashFeedbackServices* services = TrainsRound::CrashFeedbackOf(*this)) {
        pauseSubscriptions_ += services->OnGamePaused.Subscribe([this] { StatePause_OnGamePaused(); });
        pauseSubscriptions_ += services->OnGameResumed.Subscribe([this] { StatePause_OnGameResumed(); });
    }
    DoFlyAway();
}

void CrashFeedback::OnDestroy() {
    pauseSubscriptions_.Clear();
}

void CrashFeedback::DoFlyAway() {
    if (!doFlyAway) {
        engine::StartRoutine(*this, WaitForDelayThenHideThenDie(delay + duration, hideDuration));
        return;
    }
    engine::Camera* uiCamera = UiCameraOfBadge(*this);
    // Without a user-interface camera the badge flies to where it already is, so the tween still
    // scales it, completes and raises the arrival event.
    const engine::Vector3 target =
        uiCamera ? uiCamera->ViewportToWorldPoint(vpTargetPosition) : transform().position();
    // The tween holds a Ref rather than `this`, and the callback checks it, because the badge may
    // be destroyed before the tween completes.
    const engine::Ref<CrashFeedback> self(this);
    engine::Tween::To(transform(), duration,
                      engine::TweenConfig()
                          .Position(target)
                          .Scale(scaleTo)
                          .SetDelay(delay)
                          .SetEaseType(flyingAwayEasing)
                          .SetUnscaled(useRealTime)
                          .OnComplete([self] {
                              CrashFeedback* me = self.Get();
                              if (!me) return;
                              me->SetHideTriggers();
                              me->OnFeedbackReachesTop.Invoke(*me);
                          }));
    // Runs beside the tween instead of being started by its completion, so the badge is destroyed
    // even if the tween does not finish. The added hideDuration leaves time for the hide animation
    // after arrival.
    engine::StartRoutine(*this, WaitForDelayThenDie(delay + duration + hideDuration));
}

// A trigger of 0 means that none is set, and that animator is left alone.
void CrashFeedback::SetHideTriggers() {
    if (engine::Animator* a = animator.Get(); a && triggerHideTrigger != 0) a->SetTrigger(triggerHideTrigger);
    if (engine::Animator* a = textAnimator.Get(); a && triggerHide2Trigger != 0)
        a->SetTrigger(triggerHide2Trigger);
}

// Real time waits for a fixed end point and so ignores the time scale. Otherwise the wait counts
// frame times down: 0.1 seconds at 0.04 per frame goes 0.06, 0.02, -0.02 and ends after three
// frames. Zero or less finishes without waiting for a frame.
engine::Routine CrashFeedback::Wait(float seconds) {
    if (useRealTime) {
        const double end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end)
            co_await engine::NextFrame{};
        co_return;
    }
    while (seconds > 0.0f) {
        seconds -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine CrashFeedback::WaitForDelayThenDie(float seconds) {
    co_await Wait(seconds);
    engine::Destroy(&gameObject());
}

// The badge is destroyed after `wait` plus `delay`; the second part lets the hide animation play.
engine::Routine CrashFeedback::WaitForDelayThenHideThenDie(float wait, float delay) {
    co_await Wait(wait);
    SetHideTriggers();
    co_await WaitForDelayThenDie(delay);
}

// Moves the badge and the objects below it to another layer for the length of the pause.
void CrashFeedback::StatePause_OnGamePaused() {
    gameObject().SetLayerRecursively(hackUseLayerDuringPause);
}

// Sets the authored layer rather than restoring a remembered one, so UI3DLayer must be the layer
// the badge belongs on during play.
void CrashFeedback::StatePause_OnGameResumed() {
    gameObject().SetLayerRecursively(UI3DLayer);
}

}  // namespace sy
