#pragma once
// WelcomeScreenBGOffset: moves the welcome screen's background up on a landscape screen when the screen
// shows: eased over `bgEaseDuration` the first time, placed at once whenever the screen size changes (a
// portrait screen puts it back at 0). It also switches the boot's loading spinner off and tells the
// screen's animator to show its start ("ShowStart").
//
// Fields (Preloader scene, beside WelcomeScreenUI): "easeType" (an easing name, "QuadInOut"),
// "bgEaseDuration" (seconds), "bgOffsetY" (the background's height in landscape), "animatorController" (the
// controller of the animator it puts on the welcome screen when none is set: its bool "ShowStart" brings the
// screen's start in).
#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class Animator;
class AnimatorController;
class Transform;
}  // namespace engine

namespace sy {

class WelcomeScreenBGOffset : public engine::Behaviour {
  public:
    WelcomeScreenBGOffset() = default;
    WelcomeScreenBGOffset(const WelcomeScreenBGOffset& o)
        : Behaviour(o),
          easeType(o.easeType),
          bgEaseDuration(o.bgEaseDuration),
          bgOffsetY(o.bgOffsetY),
          animatorController(o.animatorController) {}

    engine::Ref<engine::GameObject> bgTransform;  // the welcome screen's background when unset
    engine::EaseType easeType = engine::EaseType::QuadInOut;
    float bgEaseDuration = 0.5f;
    float bgOffsetY = 0.0f;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<const engine::AnimatorController> animatorController;
    engine::Ref<engine::GameObject> loadingSpinnerToHide;

    void Read(const engine::FieldReader& r);

    static bool IsLandscape();
    void HandleShownWelcomeScreen();
    /// The background at its place for the screen's shape now.
    void PlaceBackground();
    /// The background's height now.
    float BackgroundY() const;
    bool IsShifting() const { return bgShiftRoutine_.IsSet(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine ShiftBackground();
    void SetBackgroundY(float y);

    engine::RoutineHandle bgShiftRoutine_;
    engine::Subscription shown_;
    engine::Subscription screenSize_;
};

}  // namespace sy
