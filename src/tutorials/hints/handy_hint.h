#pragma once
// HandyHint: the pointing hand that shows the player a gesture in the scene: tapping a spot, pressing and
// holding, dragging from one spot to another and lifting off. Its spots are world positions; the hand is
// drawn on the interface, over the point where its world position appears through the scene's camera (or,
// for a hand given interface positions, at them directly).
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Camera;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace sy {

class HandyHint : public engine::Behaviour {
  public:
    struct TweenData {
        float delay = 0.0f;
        float duration = 0.4f;
    };

    TweenData downTween{0.0f, 0.35f};
    TweenData moveTween{0.0f, 1.1f};
    TweenData upTween{0.0f, 0.3f};
    engine::Vector3 worldOffset{0.0f};
    engine::Vector3 relativeUpPos{0.0f, 10.0f, 0.0f};
    float fadeDelay = 0.2f;
    float delayBetweenClicks = 1.0f;
    int clickNTimes = 1;
    /// The camera the world positions are seen through; null: positions are the interface's own.
    engine::Ref<engine::Camera> worldCamera;
    /// The hand's picture (moved over the interface) and the part that sinks when pressed.
    engine::Ref<engine::ui::RectTransform> hand;
    engine::Ref<engine::ui::Image> handImage;

    engine::Event<> OnHandyHintFinished;

    void ShowHand();
    void HideHand();
    void SetPressed(bool pressed);
    void Click();
    bool IsShowingHint() const { return activeGesture_.IsSet(); }
    void StopHint();
    void TapOnPosition(engine::Vector3 position);
    void HoldOnPosition(engine::Vector3 position);
    void ReleaseHoldAndHide();
    void MoveToFrom(engine::Vector3 from, engine::Vector3 to);
    /// Stops the gestures and moves the hand to `to` (no offset) with `moveTween`, calling `onUpdate` each
    /// frame of the move. The hand then counts as showing a hint until the next gesture or StopHint.
    void MoveTo(engine::Vector3 to, std::function<void()> onUpdate = {});

    engine::Vector3 position() const { return position_; }
    bool visible() const { return visible_; }
    bool pressed() const { return pressed_; }
    int clicks() const { return clicks_; }
    int dragsShown() const { return dragsShown_; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void StopGestures();
    void Begin(engine::Routine gesture);
    engine::Routine Tween(engine::Vector3 target, TweenData tween, std::function<void()> onUpdate = {});
    engine::Routine MoveGesture(engine::Vector3 to, std::function<void()> onUpdate);
    engine::Routine TweenTo(engine::Vector3 target, TweenData tween);
    void StopTweens();
    engine::Routine TapGesture(engine::Vector3 p);
    engine::Routine HoldGesture(engine::Vector3 p);
    engine::Routine ReleaseGesture();
    engine::Routine DragGesture(engine::Vector3 a, engine::Vector3 b);
    engine::Routine HideAfter(float seconds);
    void Place();

    engine::Vector3 position_{0.0f};
    bool visible_ = false;
    bool pressed_ = false;
    int clicks_ = 0;
    int dragsShown_ = 0;
    float clickTime_ = 1.0f;
    engine::RoutineHandle activeGesture_;
    engine::RoutineHandle hideRoutine_;
    std::vector<engine::RoutineHandle> activeTweens_;
};

}  // namespace sy
