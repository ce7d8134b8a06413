#pragma once
// WorldSpaceCircleFollow: a screen bubble that floats beside a world object at a zoom-dependent distance,
// on the side of the target it already is on; it stays inside the screen, keeps clear of connected cities
// and of screen panels, turns a pointer towards its target, and hides in given states, by its position or
// at its owner's word (its scale follows over a few frames). Placed in viewport units after every frame.
#include <vector>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/rect_transform.h"
#include "ui/windows/state_manager.h"

namespace sy {

class WorldSpaceCircleFollow : public engine::Behaviour {
  public:
    enum class HideState { Never = 0, WhenCentred = 1, WhenOnScreen = 2 };
    static constexpr float VIEWPORT_MIN = 0.025f;
    static constexpr float VIEWPORT_MAX = 0.975f;

    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 worldSpaceOffset{0.0f};
    engine::Ref<engine::Camera> worldCamera;
    bool doScale = false;
    RangeCurve scaleOverDistanceCurve{1.0f, 1.0f};
    engine::Ref<engine::ui::RectTransform> rotateToFace;
    engine::Vector2 squareRotation{0.0f};
    bool extendLineLength = false;
    RangeCurve distanceFromTarget{0.05f, 0.2f};
    float hideWhenWithinDistanceFromCenter = 0.0f;
    HideState hideCircleState = HideState::Never;
    float lerpSpeed = 30.0f;
    std::vector<SimpleStateRef> invisibleInStates;
    float MinDistToOtherBubble = 0.2f;
    float MinDistToCityLocation = 0.2f;
    float avoidStrength = 0.2f;
    float avoidContainerEdgeStrength = 0.05f;
    engine::Rect viewportBounds{VIEWPORT_MIN, VIEWPORT_MIN, VIEWPORT_MAX - VIEWPORT_MIN,
                                VIEWPORT_MAX - VIEWPORT_MIN};

    /// Every started bubble not yet destroyed.
    static const std::vector<WorldSpaceCircleFollow*>& bubbles();

    void Show() { shouldBeVisible_ = true; }
    void Hide() { shouldBeVisible_ = false; }
    bool isVisible() const { return activeInState_ && !hiddenDueToPosition_ && shouldBeVisible_; }
    bool IsActiveInState() const { return activeInState_; }
    bool hiddenDueToPosition() const { return hiddenDueToPosition_; }
    bool IsTargetOnScreen(float min, float max) const;
    float GetCurrentRotationAngle() const;
    float GetScaleValueForZoom() const;
    engine::Vector2 ClampToScreenLimits(engine::Vector2 p) const;
    engine::Vector2 AvoidScreenPosition(engine::Vector2 own, engine::Vector2 other, float minimum) const;
    engine::Vector2 AvoidCities(engine::Vector2 p) const;
    engine::Vector2 AvoidBubbles(engine::Vector2 p) const;
    engine::Vector3 visibilityScale() const { return defaultScale_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    engine::Vector2 TargetViewportPoint() const;
    engine::Vector2 ToViewport(const engine::Vector3& world) const;
    void TurnPointer(engine::Vector2 target, engine::Vector2 anchor);

    bool activeInState_ = true;
    bool hiddenDueToPosition_ = false;
    bool shouldBeVisible_ = true;
    bool started_ = false;
    engine::Vector3 defaultScale_{0.0f};
    engine::Vector2 prevTargetPos_{0.0f};
    /// The side of the target the bubble keeps to, kept while bubble and target coincide.
    engine::Vector2 lastDirection_{0.0f, -1.0f};
    /// The state subscriptions; a copy of the bubble starts without any.
    struct StateSubscriptions {
        std::vector<engine::Subscription> subs;
        StateSubscriptions() = default;
        StateSubscriptions(const StateSubscriptions&) {}
        StateSubscriptions& operator=(const StateSubscriptions&) { return *this; }
    };
    StateSubscriptions stateSubs_;
};

}  // namespace sy
