#pragma once
// CrashFeedback: the big badge of a special crash in the crash-scoring mode. Crash counting makes a fresh
// copy of the crash type's template over the crash point; the badge shows itself through its two
// animators, then flies to a corner of the screen (its arrival raises the crash multiplier) or hides in
// place, and destroys itself. It lives under the 3D user-interface camera and can run on real time so it
// keeps moving while the game is paused.
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class Animator;
class FieldReader;
class Prefab;
}  // namespace engine

namespace sy {

class CrashFeedback : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Prefab> spawnParticles;
    float delay = 1.0f;
    float duration = 0.5f;
    float scaleTo = 0.5f;
    float yOffset = 0.0f;
    bool doFlyAway = false;
    float maxYPosition = 0.95f;
    engine::EaseType flyingAwayEasing = engine::EaseType::ExpoIn;
    engine::Vector3 vpTargetPosition{0.9f, 0.95f, 30.0f};
    float uiCameraDepth = 50.0f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> textAnimator;
    int triggerHide2Trigger = 0;
    int triggerHideTrigger = 0;
    float hideDuration = 1.0f;
    bool useRealTime = false;
    int UI3DLayer = 0;
    int hackUseLayerDuringPause = 0;

    /// Raised when the fly-away tween completes.
    engine::Event<CrashFeedback&> OnFeedbackReachesTop;

    /// Places the badge under the user-interface camera at the crash point's place on screen.
    void SetWorldPosition(const engine::Vector3& p);

    void Start() override;
    void OnDestroy() override;

    engine::Routine Wait(float seconds);
    engine::Routine WaitForDelayThenDie(float seconds);
    engine::Routine WaitForDelayThenHideThenDie(float wait, float delay);

    /// Authored fields: the names above; "spawnParticles" a resource path, "flyingAwayEasing" an ease
    /// type number, "vpTargetPosition" an {x, y, z} object; "animator" and "textAnimator" name the objects
    /// below the badge whose animators they are ("" is the badge itself), found when it wakes.
    void Read(const engine::FieldReader& r);

    void Awake() override;

  private:
    void DoFlyAway();
    void SetHideTriggers();
    void StatePause_OnGamePaused();
    void StatePause_OnGameResumed();

    std::string animatorPath_;
    std::string textAnimatorPath_;
    bool hasAnimatorPath_ = false;
    bool hasTextAnimatorPath_ = false;
    engine::SubscriptionSet pauseSubscriptions_;
};

}  // namespace sy
