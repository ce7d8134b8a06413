/*
 * Draws a ring that grows at a steady speed and removes itself once its lifetime is over. Awake
 * supplies a mesh and material where the template has none, Expand resets and starts the growth,
 * and Update advances it through Grow until the object goes back to its pool or is destroyed.
 */
#include "round/feedback/impatience/train_impatience_ring.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainImpatienceRing);

namespace {

/// A flat red band of radius 1 lying on the ground, drawn from both sides.
engine::MeshData RingMesh() {
    constexpr int kSteps = 96;
    constexpr float kInner = 0.9f;
    const engine::Color red{0.92f, 0.12f, 0.10f, 1.0f};
    engine::MeshData m;
    // Runs to kSteps inclusive: the 97th pair repeats the first angle, so the last segment closes
    // the band without wrapping its indices.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kSteps;
        const engine::Vector3 dir(std::cos(a), 0.0f, std::sin(a));
        m.positions.push_back(dir * kInner);
        m.positions.push_back(dir);
        for (int k = 0; k < 2; ++k) {
            m.normals.emplace_back(0.0f, 1.0f, 0.0f);
            m.colors.push_back(red);
        }
    }
    for (std::uint32_t i = 0; i < kSteps; ++i) {
        const std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        // Two triangles for each segment, then the same two with reversed winding, so culling back
        // faces hides neither side.
        for (std::uint32_t v : {a, b, d, a, d, c, a, d, b, a, c, d})
            m.indices.push_back(v);
    }
    return m;
}

}  // namespace

void TrainImpatienceRing::Read(const engine::FieldReader& r) {
    r.Read("lifetime", lifetime);
}

void TrainImpatienceRing::Awake() {
    // A template that brings no look of its own gets the red band.
    if (GetComponent<engine::MeshFilter>()) return;
    // One mesh serves all rings that need it, while each ring makes its own material.
    static const std::shared_ptr<engine::Mesh> mesh =
        std::make_shared<engine::Mesh>(RingMesh(), "ImpatienceRing");
    gameObject().AddComponent<engine::MeshFilter>().SetMesh(mesh);
    auto material = std::make_shared<engine::Material>("Custom/VertexColour");
    material->name = "ImpatienceRing";
    gameObject().AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

void TrainImpatienceRing::Expand(float spreadSpeed) {
    speed = spreadSpeed;
    isExpanding = true;
    currentLifetime = 0.0f;
    transform().localScale = engine::Vector3(0.0f);
}

void TrainImpatienceRing::OnSpawned(engine::Pool&) {
    // A pooled ring still has the size it ended with, so it is shrunk before Expand is called.
    transform().localScale = engine::Vector3(0.0f);
}

bool TrainImpatienceRing::Grow(float seconds) {
    if (!isExpanding) return false;
    currentLifetime += seconds;
    // The mesh has an outer radius of 1, so the scale is the radius: speed 10 after 1.5 seconds
    // gives 15.
    transform().localScale = engine::Vector3(speed * currentLifetime);
    return currentLifetime > lifetime;
}

void TrainImpatienceRing::Update() {
    if (!Grow(engine::Time::deltaTime())) return;
    // Cleared before the object is handed back, so a reused ring stays idle until the next Expand.
    isExpanding = false;
    engine::Pool* pool = engine::PoolManager::TryFind(SPAWN_POOL);
    // Only an object this pool has out can be despawned to it; a ring made in another way is
    // destroyed.
    if (pool && pool->IsSpawned(gameObject())) {
        pool->Despawn(gameObject());
    } else {
        engine::Destroy(gameObject());
    }
}

}  // namespace sy
