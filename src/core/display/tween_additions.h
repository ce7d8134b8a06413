#pragma once
// The game's additions to the tweens: step easings, the settings records that designers fill in to make a
// configured tween in one call, and a property that moves its target towards another, possibly moving,
// object.
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"

namespace engine {
class FieldReader;
}

namespace sy {

/// Step easings: 0 until the named share of the duration, then 1, whatever b and c are.
class GoEaseSquare {
  public:
    static float Ease_5050(float t, float b, float c, float d);
    static float Ease_7030(float t, float b, float c, float d);
    static float Ease_3070(float t, float b, float c, float d);
    static float Ease_8020(float t, float b, float c, float d);
    static float Ease_9010(float t, float b, float c, float d);
};

struct GoTweenData {
    float delay = 0.0f;
    float duration = 0.0f;
    engine::EaseType easing = engine::EaseType::Linear;

    /// Authored: "delay", "duration", "easing" (the ease type's number).
    void Read(const engine::FieldReader& r);
    engine::TweenConfig GetTweenConfig() const;
    engine::TweenConfig& GetTweenConfig(engine::TweenConfig& config) const;
    /// Starts a tween of `target` over `duration` with `config`, given this record's delay and ease.
    engine::TweenHandle GO(const engine::Object& target, engine::TweenConfig config) const;
};

struct GoTweenDataPosition {
    float delay = 0.0f;
    float duration = 0.0f;
    engine::EaseType easing = engine::EaseType::Linear;
    engine::Vector3 moveTo{0.0f};
    bool relative = false;

    void Read(const engine::FieldReader& r);
    engine::TweenConfig GetTweenConfig() const;
    engine::TweenConfig& GetTweenConfig(engine::TweenConfig& config) const;
    engine::TweenHandle GO(const engine::Transform& target) const;
    /// The same tween, made but not started (for a chain, or Play later).
    engine::TweenHandle MakeTween(const engine::Transform& target) const;
};

struct GoTweenDataRotation {
    float delay = 0.0f;
    float duration = 0.0f;
    engine::EaseType easing = engine::EaseType::Linear;
    engine::Vector3 rotateTo{0.0f};  // Euler degrees
    bool relative = false;

    void Read(const engine::FieldReader& r);
    engine::TweenConfig GetTweenConfig() const;
    engine::TweenConfig& GetTweenConfig(engine::TweenConfig& config) const;
    engine::TweenHandle GO(const engine::Transform& target) const;
};

struct GoTweenDataScale {
    float delay = 0.0f;
    float duration = 0.0f;
    engine::EaseType easing = engine::EaseType::Linear;
    engine::Vector3 scaleTo{1.0f};
    bool useScaleFrom = false;
    engine::Vector3 scaleFrom{1.0f};

    void Read(const engine::FieldReader& r);
    engine::TweenConfig GetTweenConfig() const;
    engine::TweenConfig& GetTweenConfig(engine::TweenConfig& config) const;
    /// Sets the scale to `scaleFrom` at once when `useScaleFrom`, then starts the tween.
    engine::TweenHandle GO(engine::Transform& target) const;
};

/// Moves the tween's target transform (world position) towards another transform.
class AbstractTransformPositionTweenProperty : public engine::TransformTweenProperty {
  protected:
    AbstractTransformPositionTweenProperty() = default;

    engine::Ref<engine::Transform> _target;
    engine::Vector3 _startValue{0.0f};
    engine::Ref<engine::Transform> _targetObject;
    engine::Vector3 _diffValue{0.0f};
};

/// The destination follows the target object as it moves (plus an offset); if the object is destroyed the
/// tween ends on its last known destination.
class TransformPositionTweenProperty final : public AbstractTransformPositionTweenProperty {
  public:
    TransformPositionTweenProperty(engine::Transform& targetObject, const engine::Vector3& offsetPosition);

    bool useLocalPosition() const { return _useLocalPosition; }
    void PrepareForUse() override;
    void Tick(float totalElapsedTime) override;
    /// Moves towards `targetObject` from now on, starting again from the target's current position.
    void ResetWithNewEndValue(engine::Transform& targetObject);

    bool operator==(const TransformPositionTweenProperty& o) const {
        return _targetObject == o._targetObject;
    }

  private:
    bool _useLocalPosition = false;
    engine::Vector3 _offsetPosition{0.0f};
};

}  // namespace sy
