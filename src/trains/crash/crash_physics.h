#pragma once
// The wreck under crash forces. TrainCrashForces (a train component) turns a crashing train's carriages
// into dynamic bodies that keep their speed, linked by hinges that break under load; TrainCrashImpactForces
// (a data asset the crash manager applies) throws them with an explosion whose strength grows with how
// squarely the trains met.
#include <memory>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "trains/component_base/train_component.h"

namespace sy {

class Carriage;
class ComponentTrainCrashForces;
struct TrainCollisionData;

class TrainCrashForces : public TrainComponent {
  public:
    /// Hinges without an axis point sit this high above the carriage's origin.
    static constexpr float HINGE_HEIGHT = 8.0f;

    std::shared_ptr<ComponentTrainCrashForces> data;

    /// Switches every solid (non-trigger) collider under the train.
    void EnableColliders(bool enable);
    /// Carriage i hinges to carriage i-1 and every body falls with its carriage's last velocity.
    void EnterPhysicsAndJointCarriages();
    /// Puts the ground-contact effect on every carriage.
    void DoImpact();

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override { crashed_.Reset(); }

  private:
    std::vector<Carriage*> Carriages() const;
    engine::Subscription crashed_;
};

class TrainCrashImpactForces : public engine::DataAsset {
  public:
    engine::AnimationCurve explosionForce = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1000.0f);
    engine::AnimationCurve explosionRadius = engine::AnimationCurve::Linear(0.0f, 50.0f, 1.0f, 50.0f);
    engine::AnimationCurve torqueAmount = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
    float headOnPowerMultiplier = 1.0f;
    float upwardsModifier = 20.0f;

    /// head-on multiplier × power × other power + the record's explosion multiplier.
    float CrashStrength(const TrainCollisionData& data) const;
    void CrashCarriages(const std::vector<Carriage*>& carriages, const TrainCollisionData& data) const;

    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
