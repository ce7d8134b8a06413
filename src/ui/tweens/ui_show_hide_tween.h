#pragma once
// UIShowHideTween: slides one UI element between a shown and a hidden anchored position and, when asked,
// fades its own canvas group. Inside a window it follows the window by itself (in when the window begins
// to show, out when it begins to hide); other code calls Show and Hide. isShowing says where it is heading;
// a reversal goes back from wherever the element is, over the full duration of the new direction.
//
// Positions are canvas units in the element's parent (the anchored position); the canvas is flat, so the
// depth of a position has no role here.
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class FieldReader;
}
namespace engine::ui {
class CanvasGroup;
class CanvasScaler;
class RectTransform;
}  // namespace engine::ui

namespace sy {

class UIShowHideTween : public engine::Behaviour {
  public:
    struct PositionTweenSettings {
        engine::Vector2 position{0.0f};
        float delay = 0.0f;
        float duration = 0.3f;
        engine::EaseType easing = engine::EaseType::QuadOut;
    };

    bool hideOnAwake = false;
    bool tweenPosition = true;
    bool tweenAlpha = false;
    bool showOnParentShowEvent = true;
    bool hideOnParentHideEvent = true;
    engine::Vector2 showPosition{0.0f};
    engine::Vector2 hidePosition{0.0f};
    bool positionChangesWithAspectRatio = false;
    bool useDifferentValuesForPortrait = false;
    engine::Vector2 showPositionPortrait{0.0f};
    engine::Vector2 hidePositionPortrait{0.0f};
    float showAlpha = 1.0f;
    float hideAlpha = 0.0f;
    engine::EaseType alphaShowEasing = engine::EaseType::QuadOut;
    engine::EaseType alphaHideEasing = engine::EaseType::QuadIn;
    engine::EaseType positioningShowEasing = engine::EaseType::QuadOut;
    engine::EaseType positioningHideEasing = engine::EaseType::QuadIn;
    float showDelay = 0.0f;
    float hideDelay = 0.0f;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;
    bool disableOnHidden = false;

    engine::Event<> OnStartShow;
    engine::Event<> OnStartHide;
    engine::Event<> OnShowFinished;
    engine::Event<> OnHideFinished;

    void Read(const engine::FieldReader& r);

    bool isShowing() const { return isShowing_; }
    bool isAnimating() const { return animating_; }
    engine::Vector2 ShowPosition() const;
    engine::Vector2 HidePosition() const;
    engine::Vector2 GetAspectScaledPosition(engine::Vector2 landscape, engine::Vector2 portrait) const;
    engine::ui::CanvasScaler* CanvasScaler() const;

    void Show();
    void Hide();
    /// Snaps to the hidden placement without events; a running tween keeps running.
    void ForceHide();
    /// Finishes a running tween at once (with its completion) and snaps to the current direction.
    void SnapUpdate();
    void TweenToShowPosition(const PositionTweenSettings& settings);
    static float EaseFunc(engine::EaseType easing, float ratio) { return engine::Ease(easing, ratio); }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    engine::ui::RectTransform& tx() const;
    void StopTween();
    void Place(engine::Vector2 position, float alpha);
    void Complete();
    void Run(engine::Vector2 target, float alpha, engine::EaseType posEase, engine::EaseType alphaEase,
             float delay, float duration);
    engine::Routine Tween(engine::Vector2 target, float alpha, engine::EaseType posEase,
                          engine::EaseType alphaEase, float delay, float duration);
    engine::Routine MoveTo(PositionTweenSettings settings);

    engine::Ref<engine::ui::CanvasGroup> fadeGroup_;
    bool isShowing_ = false;
    bool animating_ = false;
    std::uint64_t generation_ = 0;
    engine::RoutineHandle routine_;
    engine::SubscriptionSet windowSubscriptions_;
};

}  // namespace sy
