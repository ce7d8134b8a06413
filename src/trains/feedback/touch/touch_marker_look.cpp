/*
 * Builds a flat mesh in the local XZ plane out of four-cornered pieces and attaches it, with a
 * filter, a renderer and a transparent material, to the object it sits on. Awake hands `shape` to
 * Build once, so the name has to be set before Awake runs; changing it afterwards leaves the mesh
 * as it is.
 */
#include "trains/feedback/touch/touch_marker_look.h"

#include <cmath>
#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(TouchMarkerLook);

namespace {

// Adds four vertices of its own and two triangles sharing the diagonal from a to c, so the corners
// must come in order around the outline. `base` is taken before the pushes: the second quad of a
// mesh starts at 4 and gets indices 4, 5, 6, 4, 6, 7.
void Quad(engine::MeshData& m, const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
          const engine::Vector3& d) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (const engine::Vector3& p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.emplace_back(0.0f, 1.0f, 0.0f);
        m.colors.push_back(engine::Color::White());
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        m.indices.push_back(base + i);
}

}  // namespace

// Names are matched exactly; any other name, a misspelt one included, falls through to the ring.
engine::MeshData TouchMarkerLook::Build(const std::string& shape) {
    engine::MeshData m;
    if (shape == "Chevron") {
        // Two bars meeting at a point ahead along +z: an arrow head pointing the way.
        Quad(m, {-0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.25f}, {-0.5f, 0.0f, -0.25f});
        Quad(m, {0.0f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, -0.25f}, {0.0f, 0.0f, 0.25f});
        return m;
    }
    if (shape == "Diamond") {
        Quad(m, {0.0f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.0f});
        return m;
    }
    constexpr int kSteps = 48;
    constexpr float kOuter = 0.5f, kInner = 0.4f;
    // Angle 0 lies along +z, as x takes the sine and z the cosine. The last step ends at a full
    // turn, which closes the ring.
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kSteps;
        const float a1 = 2.0f * engine::Mathf::PI * static_cast<float>(i + 1) / kSteps;
        const engine::Vector3 d0(std::sin(a0), 0.0f, std::cos(a0)), d1(std::sin(a1), 0.0f, std::cos(a1));
        Quad(m, d0 * kInner, d0 * kOuter, d1 * kOuter, d1 * kInner);
    }
    // The pointer: a wedge ahead of the ring.
    Quad(m, {-0.16f, 0.0f, 0.46f}, {0.0f, 0.0f, 0.72f}, {0.16f, 0.0f, 0.46f}, {0.0f, 0.0f, 0.5f});
    return m;
}

void TouchMarkerLook::Read(const engine::FieldReader& r) {
    r.Read("shape", shape);
}

void TouchMarkerLook::Awake() {
    // An object that already has a mesh filter gets no renderer or material here either.
    if (GetComponent<engine::MeshFilter>()) return;
    gameObject().AddComponent<engine::MeshFilter>().SetMesh(
        std::make_shared<engine::Mesh>(Build(shape), shape));
    auto material = std::make_shared<engine::Material>("Custom/VertexColour");
    material->name = "TouchMarker";
    // Without writing depth: a train under it does not count as hidden (see-through zones).
    material->SetRenderQueue(engine::render_queue::TRANSPARENT);
    gameObject().AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

}  // namespace sy
