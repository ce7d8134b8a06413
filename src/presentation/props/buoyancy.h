#pragma once
// Buoyancy: makes a rigid body float on a rolling water surface. Each BuoyancyNode under the object is a
// sample point: while the water reaches it, it is lifted in proportion to how deep it lies (the square
// root of its submerged share) and damped against its own motion, as a force at the point, so the body
// bobs and rocks with the waves.
//
// BuoyancyNode (on a direct child of the floating object; its local position is the sample point):
// "radius", "density", "pointMass". Buoyancy: "waterHeight", "waveLength", "waveHeight", "wavePeriod".
#include <utility>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace sy {

class BuoyancyNode : public engine::Behaviour {
  public:
    float radius = 10.0f;
    float density = 500.0f;
    float pointMass = 100.0f;
    /// The lift at full submersion, from Init.
    engine::Vector3 localArchimedesForce{0.0f};

    void Read(const engine::FieldReader& r);
    /// Lift = pointMass / density × |gravity's vertical part| × the water's density, upwards.
    void Init(float waterDensity, float gravityY);
    engine::Vector3 position() const;
};

class Buoyancy : public engine::Behaviour {
  public:
    static constexpr float DAMPFER = 0.1f;
    static constexpr float WATER_DENSITY = 1000.0f;

    float waterHeight = 0.0f;
    float waveLength = 1.0f;
    float waveHeight = 0.1f;
    float wavePeriod = 1.0f;
    /// (world point, force) of each node pushed in the last physics step.
    std::vector<std::pair<engine::Vector3, engine::Vector3>> forces;

    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void FixedUpdate() override;

    /// The water's height at (x, z) at game time `time`.
    float GetWaterLevel(float x, float z, float time) const;
    float GetWaterLevel(float x, float z) const;
    /// The force one node gets with its centre at world `point`, moving at `pointVelocity`, where the water
    /// stands at `level`; nothing (and false) when the node is wholly above the water.
    static bool NodeForce(const BuoyancyNode& node, const engine::Vector3& point,
                          const engine::Vector3& pointVelocity, float level, engine::Vector3& force);
    /// One physics step: pushes every node at the given game time.
    void ApplyForces(float time);

    engine::Rigidbody* body() const { return rigidbody_.Get(); }
    const std::vector<engine::Ref<BuoyancyNode>>& nodes() const { return nodes_; }

  private:
    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<engine::Collider> collider_;
    std::vector<engine::Ref<BuoyancyNode>> nodes_;
};

}  // namespace sy
