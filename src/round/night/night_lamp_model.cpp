/*
 * Builds the geometry of one lamp part when the component awakes, choosing post or light by part.
 * Both depend on height, so part and height must be read before Awake; a later change does not
 * rebuild the mesh. The light merges its two meshes into one, so pool and head are shown together.
 */
#include "round/night/night_lamp_model.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/mesh_data.h"
#include "round/collect/extra_meshes.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_COMPONENT(NightLampModel);

namespace {

/// The lamp head glowing and a flat disc of light just above the ground, fading outward by vertex colour.
engine::MeshData LightMesh(float height) {
    engine::MeshData m;
    const int segments = 28;
    const float radius = height * 1.6f;
    const engine::Color centre = NightLampModel::LightColour();
    // Fading into the night ground at the rim, so the pool reads as light rather than a disc.
    const engine::Color edge{0.13f, 0.18f, 0.15f, 1.0f};
    // Vertex 0 is the centre and the rim takes 1 to 28; the index arithmetic below relies on this
    // order.
    m.positions.push_back({0.0f, 0.15f, 0.0f});
    m.normals.push_back({0.0f, 1.0f, 0.0f});
    m.colors.push_back(centre);
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / segments;
        m.positions.push_back({radius * std::cos(a), 0.15f, radius * std::sin(a)});
        m.normals.push_back({0.0f, 1.0f, 0.0f});
        m.colors.push_back(edge);
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = static_cast<std::uint32_t>(1 + i);
        // The modulo closes the ring: for i = 27, a is 28 and b wraps back to 1.
        const auto b = static_cast<std::uint32_t>(1 + (i + 1) % segments);
        // With b before a, the triangle's cross product points up, matching the normals.
        m.indices.insert(m.indices.end(), {0u, b, a});
    }
    engine::MeshData head = ExtraMeshes::Star(height * 0.2f, height * 0.12f);
    // Only the head is raised: at height 12 it moves up by 12 while the pool stays at 0.15.
    const engine::Matrix4x4 lift =
        glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(0.0f, height, 0.0f));
    return engine::Combine({{&m, engine::Matrix4x4(1.0f)}, {&head, lift}});
}

}  // namespace

void NightLampModel::Read(const engine::FieldReader& r) {
    data_fields::ReadEnum(r, "part", part, {{"Post", Part::Post}, {"Light", Part::Light}});
    r.Read("height", height);
}

void NightLampModel::Awake() {
    if (part == Part::Post) {
        ExtraMeshes::Show(gameObject(), ExtraMeshes::LampPost(height), "LampPost", engine::Color::White(),
                          false);
    } else {
        ExtraMeshes::Show(gameObject(), LightMesh(height), "LampLight", engine::Color::White(), true);
    }
}

}  // namespace sy
