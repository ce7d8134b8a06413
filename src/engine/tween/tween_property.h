#pragma once
// TweenProperty: one animated value of a tween (a position, a scale, a colour, any float).
//
// A tween calls its properties in this order: Init once when the property joins the tween (it learns the
// tween's target, duration and ease), ValidateTarget (a property that can't act on the target is refused),
// PrepareForUse when the tween starts animating after its delay (start values are taken then), and Tick
// every frame with the seconds elapsed in the current iteration. Custom properties derive from this; a
// property that changes its destination mid-tween calls PrepareForUse again itself.
#include "engine/object/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;

class TweenProperty {
  public:
    explicit TweenProperty(bool relative = false) : relative_(relative) {}
    virtual ~TweenProperty() = default;
    TweenProperty(const TweenProperty&) = delete;
    TweenProperty& operator=(const TweenProperty&) = delete;

    /// Keeps the owning tween's target, duration and ease type.
    virtual void Init(ObjectId target, float duration, EaseType ease);
    /// Whether the property can act on `target` (nullptr for a tween without a target). Default: any.
    virtual bool ValidateTarget(const Object* target) const;
    /// Takes the start value (and the end value of a relative property) from the target as it is now.
    virtual void PrepareForUse() = 0;
    /// Sets the value for `elapsed` seconds into the current iteration.
    virtual void Tick(float elapsed) = 0;

    bool isRelative() const { return relative_; }
    /// The tween's target, or nullptr when it has none or it was destroyed.
    Object* target() const { return ResolveObject(target_); }
    /// The target as a transform, or nullptr.
    Transform* targetTransform() const;
    float duration() const { return duration_; }
    EaseType easeType() const { return ease_; }
    EaseFunction easeFunction() const { return GetEaseFunction(ease_); }

  protected:
    /// The eased share of the way at `elapsed`: ease(elapsed, 0, 1, duration), unclamped so that back and
    /// elastic curves overshoot; 1 when the duration is 0 or less.
    float EasedShare(float elapsed) const;

  private:
    friend class TweenManager;
    bool claimed_ = false;  // taken by a tween; a property serves one tween only
    bool relative_ = false;
    ObjectId target_;
    float duration_ = 0.0f;
    EaseType ease_ = EaseType::Linear;
};

/// Base of the properties that move, turn or scale their tween's target transform.
class TransformTweenProperty : public TweenProperty {
  public:
    using TweenProperty::TweenProperty;
    /// Only a transform target is accepted.
    bool ValidateTarget(const Object* target) const override;
};

}  // namespace engine
