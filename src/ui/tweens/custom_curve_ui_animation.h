#pragma once
// A transform moved and scaled towards a point along designer curves, advanced frame by frame by its owner.
// CustomCurveUIAnimationData holds the curves and the rate; CustomCurveUIAnimation is one flight.
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

namespace sy {

class CustomCurveUIAnimationData {
  public:
    CustomCurveUIAnimationData() = default;
    CustomCurveUIAnimationData(const CustomCurveUIAnimationData&) = default;
    CustomCurveUIAnimationData& operator=(const CustomCurveUIAnimationData&) = default;
    virtual ~CustomCurveUIAnimationData() = default;

    /// Factor on the start scale over t.
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    /// Share of the way from start to target per axis over t (clamped to 0..1 when applied).
    engine::AnimationCurve PositionCurveX = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve PositionCurveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve PositionCurveZ = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// A rate: t = elapsed seconds × duration.
    float duration = 1.0f;
    /// A start delay for owners that wait before they begin; the animation itself ignores it.
    float delay = 0.0f;
    bool destroyTargetOnCompletion = true;

    float GetScale(float t) const { return scaleCurve.Evaluate(t); }
    float invDuration() const { return duration; }
    virtual engine::Vector3 GetPosition(const engine::Vector3& from, const engine::Vector3& to,
                                        float t) const;
};

class CustomCurveUIAnimation {
  public:
    /// Starts from the target's local position and scale; `moveTo` is in the target's parent space.
    CustomCurveUIAnimation(engine::Transform& target, const engine::Vector3& moveTo);

    /// Advances by `dt` and applies the curves at the t reached; true (after destroying the target when
    /// the settings say so) once t has reached 1.
    bool UpdateAndCheckIfFinished(const CustomCurveUIAnimationData& settings, float dt);

    engine::Ref<engine::Transform> tx;
    float animTime = 0.0f;
    engine::Vector3 scaleFrom{1.0f};
    engine::Vector3 moveFrom{0.0f};
    engine::Vector3 moveTo{0.0f};
};

}  // namespace sy
