#pragma once
// Settings of the collision, collision-warning and crash-forces components.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/physics_layers.h"
#include "engine/math/types.h"
#include "trains/component_base/train_component_data.h"

namespace sy {

class ComponentCollisionData : public TrainComponentData {
  public:
    bool activateOnCollision = false;
    std::string boostToActivate;  // resource path of the in-round boost; empty for none
    /// The currency amount as authored; read by the collision component.
    nlohmann::json costToActivate;
    std::string boostToPreventGameEndingCrash;  // resource path of the in-round boost; empty for none

    std::string_view ComponentType() const override { return "TrainCollision"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainCollisionListenerData : public TrainComponentData {
  public:
    static constexpr int LAYER = PhysicsLayers::COLLISION_LISTENERS;
    float radiusMultiply = 1.0f;
    float lengthMultiply = 1.0f;

    std::string_view ComponentType() const override { return "TrainCollisionListener"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainCrashForces : public TrainComponentData {
  public:
    float jointBreakForce = 10000.0f;
    float jointBreakTorque = 10000.0f;
    std::vector<float> cariageVelocityMod{1.0f, 1.0f, 0.95f, 0.9f, 0.8f};
    std::string groundEffectParticle;  // resource path of the particle template; empty for none
    float minTimeBetweenGroundEffects = 0.25f;
    engine::Vector3 groundEffectParticleOffset{0.0f};

    std::string_view ComponentType() const override { return "TrainCrashForces"; }
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
