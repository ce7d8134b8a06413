/*
 * Pushes a rigid body at several sample points so that it floats on a sine-shaped water surface.
 * OnEnable makes sure there is a collider and a body, then has each child node work out its full
 * lift from gravity. In every physics step ApplyForces moves each node's point into the world,
 * asks for the water level there and applies the force from NodeForce at that point. Nodes pushed
 * by different amounts turn the body as well as lift it.
 */
#include "presentation/props/buoyancy.h"

#include <algorithm>
#include <cmath>

#include "core/physics_layers.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(BuoyancyNode);
SY_REGISTER_COMPONENT(Buoyancy);

void BuoyancyNode::Read(const engine::FieldReader& r) {
    r.Read("radius", radius);
    r.Read("density", density);
    r.Read("pointMass", pointMass);
    if (radius <= 0.0f) {
        engine::Log::Error("{0}: field 'radius' of BuoyancyNode must be above 0, got {1}; using 10", r.file(),
                           radius);
        radius = 10.0f;
    }
    // Init divides by the density, and NodeForce divides by the radius, so neither may be 0.
    if (density <= 0.0f) {
        engine::Log::Error("{0}: field 'density' of BuoyancyNode must be above 0, got {1}; using 500",
                           r.file(), density);
        density = 500.0f;
    }
}

// With the default mass 100 and density 500, water at 1000 and gravity at -9.81, the lift is 100 /
// 500 × 9.81 × 1000 = 1962.
void BuoyancyNode::Init(float waterDensity, float gravityY) {
    localArchimedesForce = {0.0f, pointMass / density * std::abs(gravityY) * waterDensity, 0.0f};
}

engine::Vector3 BuoyancyNode::position() const {
    return transform().localPosition;
}

void Buoyancy::Read(const engine::FieldReader& r) {
    r.Read("waterHeight", waterHeight);
    r.Read("waveLength", waveLength);
    r.Read("waveHeight", waveHeight);
    r.Read("wavePeriod", wavePeriod);
    // Both are divisors in GetWaterLevel. Only the one that is 0 is replaced; negative values
    // pass.
    if (waveLength == 0.0f || wavePeriod == 0.0f) {
        engine::Log::Error("{0}: fields 'waveLength' and 'wavePeriod' of Buoyancy must not be 0; using 1",
                           r.file());
        if (waveLength == 0.0f) waveLength = 1.0f;
        if (wavePeriod == 0.0f) wavePeriod = 1.0f;
    }
}

void Buoyancy::OnEnable() {
    engine::GameObject& go = gameObject();
    // The setting is per pair of layers, not per object, and the layer's pairing with itself is
    // left as it was.
    if (go.layer == PhysicsLayers::FLOATING_PROPS) {
        // Floating scenery bobs in water that lies below the ground's hit box: it must not be pushed out.
        for (int other = 0; other < 32; ++other)
            if (other != PhysicsLayers::FLOATING_PROPS)
                engine::Physics::IgnoreLayerCollision(go.layer, other);
    }
    auto* collider = go.GetComponent<engine::Collider>();
    if (!collider) {
        engine::Log::Warning("Buoyancy on '{0}' has no collider; one is added", go.name);
        auto& box = go.AddComponent<engine::BoxCollider>();
        if (auto* r = go.GetComponentInChildren<engine::MeshRenderer>()) {
            const engine::Bounds b = r->bounds();
            box.center = transform().InverseTransformPoint(b.center);
            // A flat mesh still gets a box at least 0.1 thick on each axis.
            box.size = glm::max(b.size(), engine::Vector3(0.1f));
        }
        collider = &box;
    }
    collider_ = collider;
    auto* body = go.GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Log::Warning("Buoyancy on '{0}' has no rigid body; one is added", go.name);
        body = &go.AddComponent<engine::Rigidbody>();
    }
    rigidbody_ = body;
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    // The lift is worked out here only, so a later change of gravity reaches the nodes at the next
    // enable.
    const float gravityY = physics ? physics->gravity().y : -9.81f;
    // OnEnable can run more than once; without the clear each node would be listed and pushed
    // twice.
    nodes_.clear();
    for (engine::Transform* child : transform().children())
        if (auto* node = child->gameObject().GetComponent<BuoyancyNode>()) {
            node->Init(WATER_DENSITY, gravityY);
            nodes_.emplace_back(node);
        }
}

// The level stays within waveHeight of waterHeight. The lengths are divisors of the angle, so one
// full wave spans 2π × waveLength along x: about 6.28 units for a waveLength of 1.
float Buoyancy::GetWaterLevel(float x, float z, float time) const {
    return waterHeight + std::sin((x + z) / waveLength + time / wavePeriod) * waveHeight;
}

float Buoyancy::GetWaterLevel(float x, float z) const {
    return GetWaterLevel(x, z, engine::Time::time());
}

bool Buoyancy::NodeForce(const BuoyancyNode& node, const engine::Vector3& point,
                         const engine::Vector3& pointVelocity, float level, engine::Vector3& force) {
    const float r = node.radius;
    // Written this way round, a level that is not a number gives no force either.
    if (!(level > point.y - r)) return false;
    // The submerged share runs from 0 with the water at the node's bottom to 1 at its top. With
    // the water at its centre it is 0.5, and the root gives about 0.71 of the full lift. The
    // damping is not scaled by it.
    const float k = std::clamp((level - point.y) / (2.0f * r) + 0.5f, 0.0f, 1.0f);
    force = -pointVelocity * DAMPFER * node.pointMass + std::sqrt(k) * node.localArchimedesForce;
    return true;
}

void Buoyancy::ApplyForces(float time) {
    // Cleared before the body is checked, so a missing body leaves no forces from an earlier step.
    forces.clear();
    engine::Rigidbody* rb = rigidbody_.Get();
    if (!rb) return;
    for (const engine::Ref<BuoyancyNode>& ref : nodes_) {
        const BuoyancyNode* node = ref.Get();
        if (!node) continue;
        // The node gives its position local to its parent, so this is right only for direct
        // children.
        const engine::Vector3 p = transform().TransformPoint(node->position());
        engine::Vector3 force{0.0f};
        if (!NodeForce(*node, p, rb->GetPointVelocity(p), GetWaterLevel(p.x, p.z, time), force)) continue;
        rb->AddForceAtPosition(force, p);
        forces.emplace_back(p, force);
    }
}

void Buoyancy::FixedUpdate() {
    ApplyForces(engine::Time::time());
}

}  // namespace sy
