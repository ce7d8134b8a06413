#pragma once
// Edit-mode scaling of map decorations. When the map's layout editing opens, ScaleWorldOnEdit tweens its
// object's local scale and/or position from the browse pose to the edit pose, after a delay that may grow
// with the distance from the map camera's focus so the change ripples outwards, and back when editing
// closes. ScaleTrainOnEdit does the same and holds the object's animator while it is in the edit pose.
// ScaleColliderOnEdit switches a box collider's size and/or centre between two sets at once.
//
// Authored fields: ScaleWorldOnEdit and ScaleTrainOnEdit: "doScale", "scaleInBrowseMode",
// "scaleInEditMode", "doPosition", "positionInBrowseMode", "positionInEditMode", "delay" and "duration"
// ({"from", "to"} seconds), "easing" and "easeReturn" (ease type numbers), "useDistanceCurve",
// "delayForDistanceCurve"; ScaleColliderOnEdit: "doScale", "scaleInBrowseMode", "scaleInEditMode",
// "doPosition", "positionInBrowseMode", "positionInEditMode".
#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Animator;
class BoxCollider;
class FieldReader;
}  // namespace engine

namespace sy {

class ScaleWorldOnEdit : public engine::Behaviour {
  public:
    ScaleWorldOnEdit() = default;
    ScaleWorldOnEdit(const ScaleWorldOnEdit& other);

    void Read(const engine::FieldReader& r);

    bool doScale = true;
    engine::Vector3 scaleInBrowseMode{1.0f};
    engine::Vector3 scaleInEditMode{1.0f};
    bool doPosition = false;
    engine::Vector3 positionInBrowseMode{0.0f};
    engine::Vector3 positionInEditMode{0.0f};
    FloatRange delay{0.0f, 0.0f};
    FloatRange duration{0.2f, 0.2f};
    engine::EaseType easing = engine::EaseType::Linear;
    engine::EaseType easeReturn = engine::EaseType::Linear;
    bool useDistanceCurve = false;
    engine::AnimationCurve delayForDistanceCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 500.0f, 0.2f);
    engine::TweenHandle activeTween;

    virtual void ForceToEditMode();
    virtual void ForceToBrowseMode();
    /// Sets `doScale` and returns what it was.
    bool OverrideScaling(bool scale);
    void ClearTween();
    /// Seconds before the tween starts.
    float GetDelay() const;
    /// Tweens to the edit pose (true) or the browse pose (false).
    void SetEditMode(bool isEditMode);

  protected:
    virtual void ModifyTween(engine::TweenConfig& config, bool isEditMode);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Jump(bool edit);

  private:
    engine::SubscriptionSet subscriptions_;
};

class ScaleTrainOnEdit : public ScaleWorldOnEdit {
  public:
    ScaleTrainOnEdit() = default;
    /// A scaler with the poses, timing and easing of `poses`.
    explicit ScaleTrainOnEdit(const ScaleWorldOnEdit& poses) : ScaleWorldOnEdit(poses) {}

    engine::Ref<engine::Animator> animator;

    void ForceToEditMode() override;
    void ForceToBrowseMode() override;

  protected:
    void ModifyTween(engine::TweenConfig& config, bool isEditMode) override;
    void Awake() override;

  private:
    void SetAnimatorOn(bool on);
};

class ScaleColliderOnEdit : public engine::Behaviour {
  public:
    ScaleColliderOnEdit() = default;
    ScaleColliderOnEdit(const ScaleColliderOnEdit&) = delete;
    void Read(const engine::FieldReader& r);

    bool doScale = true;
    engine::Vector3 scaleInBrowseMode{1.0f};
    engine::Vector3 scaleInEditMode{1.0f};
    bool doPosition = false;
    engine::Vector3 positionInBrowseMode{0.0f};
    engine::Vector3 positionInEditMode{0.0f};
    engine::Ref<engine::BoxCollider> colliderToChange;

    void ScaleToEditMode() { Apply(true); }
    void ScaleToBrowseMode() { Apply(false); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply(bool edit);
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
