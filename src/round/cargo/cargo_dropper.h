#pragma once
// CargoDropper: spills a number of objects with physics around the point under its collector, each
// carrying a share of an amount, and can later send them all back to the collector. A subclass decides
// which events start a drop (ListenToEvents, RemoveEvents), what a dropped object is worth (OnDropped) and
// what happens when one has flown back (OnRecollected).
#include <functional>
#include <memory>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace sy {

/// Where dropped objects belong: the HUD element they fly back to.
class ICargoCollector {
  public:
    virtual ~ICargoCollector() = default;
    /// The world point under the HUD element (cached between collections).
    virtual engine::Vector3 PositionInWorld() const = 0;
    /// Flies `target` back after `delay` seconds, then calls `callback`.
    virtual void Collect(engine::Transform& target, float delay, bool forceAnimation,
                         std::function<void()> callback) = 0;
};

class CargoDropper : public engine::Behaviour {
  public:
    ICargoCollector* collector = nullptr;
    engine::Vector3 dropPositionOffset{0.0f};
    engine::Vector3 dropAreaSize{1.0f};
    engine::AnimationCurve dropAmountCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 20.0f, 20.0f);
    std::shared_ptr<engine::Prefab> dropPrefab;
    float delayBeforeDropping = 0.0f;
    float delayBetweenDrops = 0.1f;
    FloatRange forceRangeX, forceRangeY, forceRangeZ, torqueRange, droppedPickupDelay;
    std::vector<engine::Ref<engine::Transform>> droppedObjects;

    /// Drops `number` while this object is active: as many objects as the curve gives for it (rounded,
    /// a half to the even one), their amounts adding up to `number`.
    void Drop(int number);
    /// Sends every dropped object back to the collector; each calls OnRecollected when it arrives (at
    /// once without a collector).
    void Recollect();
    engine::Vector3 GetPositionInWorld() const;

    void Start() override;
    void OnDestroy() override;

  protected:
    virtual void ListenToEvents() = 0;
    virtual void RemoveEvents() = 0;
    virtual void OnDropped(engine::Transform& dropped, int amount) = 0;
    virtual void OnRecollected() = 0;

    virtual engine::Transform* GetDroppedTransform();
    virtual engine::Routine DoDrop(int actual, int visual);
    virtual engine::Vector3 GetRandomDropPosition() const;
};

}  // namespace sy
