#pragma once
// CargoCollector: flies 3D objects from where they are to the point of the world under a HUD element (the
// collector's parent), moving and scaling them along curves, then parks them far out of the world or
// destroys them. The target point is where the camera's ray through the HUD element meets the ground,
// pulled onto the vertical line through the ground point at the screen's centre, so it sits under the
// element at a sensible depth. A subclass decides which events start a collection.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/cargo/cargo_dropper.h"

namespace engine {
class FieldReader;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace sy {

/// The curves of one flight: position per axis and scale, over normalised time 0 to 1 (elapsed time ×
/// duration, so duration is a speed).
struct CurveAnimationData {
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.3f);
    engine::AnimationCurve positionCurveX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve positionCurveY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve positionCurveZ = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 1.0f;
    float delay = 0.0f;
    bool destroyTargetOnCompletion = false;

    void Read(const engine::FieldReader& r);
};

class CargoCollector : public engine::Behaviour, public ICargoCollector {
  public:
    /// One object in flight from its start towards the target point.
    struct CurveAnimation {
        engine::Ref<engine::Transform> target;
        engine::Vector3 fromPosition{0.0f};
        engine::Vector3 fromScale{1.0f};
        engine::Vector3 toPosition{0.0f};
        float elapsed = 0.0f;
        std::function<void()> callback;
    };

    static constexpr float OUT_OF_WORLD = -10000.0f;

    CargoCollector() = default;
    CargoCollector(const CargoCollector& other);

    engine::Ref<engine::ParticleSystem> collectedParticleSystem;
    bool alwaysAnimate = true;
    CurveAnimationData collectionAnimData;
    int backgroundLayer = 10;
    engine::Vector3 outOfWorldPosition{OUT_OF_WORLD};
    std::vector<CurveAnimation> activeAnimations;
    std::optional<engine::Vector3> worldCollectionPosition;

    virtual engine::Vector3 CalculatePositionInWorld(bool forceRecalculate);
    /// Collect with the animation data's delay, no forced animation and no callback.
    void Collect(engine::Transform& target);
    void Collect(engine::Transform& target, float delay, bool forceAnimation,
                 std::function<void()> callback) override;
    engine::Vector3 PositionInWorld() const override;

    void ReadCollector(const engine::FieldReader& r);
    void Start() override;
    void OnDestroy() override;
    void Update() override;

  protected:
    virtual void ListenToEvents() = 0;
    virtual void RemoveEvents() = 0;
    /// Advances every flight by the paced frame time; finished ones call back and are parked.
    virtual void UpdateAnimation(float dt);

  private:
    void Finish(engine::Transform* target, const std::function<void()>& callback);
};

}  // namespace sy
