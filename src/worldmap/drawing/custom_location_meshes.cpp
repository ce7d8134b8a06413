#include "worldmap/drawing/custom_location_meshes.h"

#include <cmath>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "worldmap/drawing/mesh_builder.h"

namespace sy {
namespace custom_location_meshes_detail {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color SNOW{0.97f, 0.98f, 1.0f, 1.0f};
const Color RIBBON{0.78f, 0.16f, 0.18f, 1.0f};
const Color FIR{0.12f, 0.42f, 0.24f, 1.0f};
const Color FIR_DARK{0.08f, 0.30f, 0.17f, 1.0f};
const Color GOLD{0.98f, 0.80f, 0.26f, 1.0f};
const Color WALL{0.93f, 0.86f, 0.74f, 1.0f};
const Color BARK{0.42f, 0.27f, 0.16f, 1.0f};

engine::MeshData FestiveTownData() {
    engine::MeshData data;
    MeshBuilder b(data);
    // The platform: red walls under a snowy top, the same oval as a town's.
    std::vector<Vector2> ring;
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 12.0f;
        ring.emplace_back(1.35f * std::cos(a), 1.15f * std::sin(a));
    }
    b.Prism(ring, 0.22f, 0.4f, SNOW, RIBBON);
    // Five houses round the square, their roofs under snow.
    const Vector2 houses[5] = {
        {-0.75f, -0.35f}, {0.0f, -0.7f}, {0.75f, -0.3f}, {-0.6f, 0.5f}, {0.62f, 0.52f}};
    for (int i = 0; i < 5; ++i) {
        const Vector2 p = houses[i];
        const float w = 0.2f + 0.03f * static_cast<float>(i % 2);
        const float h = 0.34f + 0.08f * static_cast<float>(i % 3);
        b.Box({p.x - w, 0.22f, p.y - w}, {p.x + w, 0.22f + h, p.y + w}, WALL);
        b.Peak({p.x, 0.22f + h, p.y}, w * 1.45f, 0.34f, 4, RIBBON, SNOW, 0.45f);
    }
    // The fir in the middle: a trunk, three tiers narrowing upwards, a gold star on top.
    b.Box({-0.07f, 0.22f, -0.07f}, {0.07f, 0.42f, 0.07f}, BARK);
    const float tiers[3][3] = {{0.42f, 0.55f, 0.55f}, {0.78f, 0.42f, 0.5f}, {1.1f, 0.3f, 0.45f}};
    for (int i = 0; i < 3; ++i)
        b.Peak({0.0f, tiers[i][0], 0.0f}, tiers[i][1], tiers[i][2], 8, i == 1 ? FIR_DARK : FIR, SNOW, 0.85f);
    b.Puff({0.0f, 1.62f, 0.0f}, {0.12f, 0.12f, 0.12f}, GOLD);
    // Lights on the tiers.
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * engine::Mathf::PI * (static_cast<float>(i) + 0.5f) / 8.0f;
        const float r = i % 2 == 0 ? 0.5f : 0.36f;
        const float y = i % 2 == 0 ? 0.48f : 0.84f;
        b.Puff({r * std::cos(a), y, r * std::sin(a)}, {0.05f, 0.05f, 0.05f}, i % 3 == 0 ? RIBBON : GOLD);
    }
    return data;
}

engine::MeshData FestiveLabelData() {
    engine::MeshData data;
    MeshBuilder b(data);
    // Flat in the XY plane like the name in front of it, a little behind it (+z).
    auto quad = [&](float x0, float y0, float x1, float y1, float z, const Color& c) {
        b.Quad({x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}, c);
    };
    quad(-1.0f, -1.0f, 1.0f, 1.0f, 0.03f, FIR_DARK);
    // Ribbons along the top and the bottom edge, with a thin gold line inside each.
    quad(-1.0f, 0.74f, 1.0f, 1.0f, 0.02f, RIBBON);
    quad(-1.0f, -1.0f, 1.0f, -0.74f, 0.02f, RIBBON);
    quad(-1.0f, 0.66f, 1.0f, 0.7f, 0.02f, GOLD);
    quad(-1.0f, -0.7f, 1.0f, -0.66f, 0.02f, GOLD);
    // Gold studs at the corners.
    for (const Vector2 c :
         {Vector2(-0.94f, 0.87f), Vector2(0.94f, 0.87f), Vector2(-0.94f, -0.87f), Vector2(0.94f, -0.87f)})
        quad(c.x - 0.035f, c.y - 0.09f, c.x + 0.035f, c.y + 0.09f, 0.01f, GOLD);
    return data;
}

}  // namespace custom_location_meshes_detail

std::shared_ptr<engine::Mesh> CustomLocationMeshes::FestiveTown() {
    return std::make_shared<engine::Mesh>(custom_location_meshes_detail::FestiveTownData(), "FestiveTown");
}

std::shared_ptr<engine::Mesh> CustomLocationMeshes::FestiveLabel() {
    return std::make_shared<engine::Mesh>(custom_location_meshes_detail::FestiveLabelData(), "FestiveLabel");
}

std::shared_ptr<engine::Mesh> CustomLocationMeshes::Find(std::string_view name, std::string_view context) {
    if (name == "FestiveTown") return FestiveTown();
    if (name == "FestiveLabel") return FestiveLabel();
    engine::Log::Error("{0}: no location mesh is called '{1}'; the city keeps its own look", context, name);
    return nullptr;
}

}  // namespace sy
