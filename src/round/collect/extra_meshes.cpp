/*
 * Builds the meshes of stars, tokens and lamp posts from boxes and prisms, and puts them on game
 * objects. Each shape is appended piece by piece to one MeshData, so the pieces take their indices
 * from the vertices already there. ShowSharedStar and ShowSharedToken draw mesh and material from
 * caches keyed by size and by colour, while Show makes a new material on each call. Both ways end
 * in ShowShared, which sets them on the object's filter and renderer.
 */
#include "round/collect/extra_meshes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/assets/shared_while_held.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "track/track_mesh.h"

namespace sy {
namespace {

constexpr float kTau = 2.0f * engine::Mathf::PI;

/// A flat prism over a closed outline round the origin (a fan from the centre), `y0` to `y1`.
void AppendPrism(engine::MeshData& m, const std::vector<engine::Vector2>& outline, float y0, float y1,
                 const engine::Color& colour) {
    const auto n = static_cast<std::uint32_t>(outline.size());
    // The two caps come first, top then bottom, each a centre vertex plus one per outline point; a
    // ten-point outline gives 2 × 11 cap vertices and 10 × 4 side vertices, 62 in all.
    for (float y : {y1, y0}) {
        const std::uint32_t centre = static_cast<std::uint32_t>(m.positions.size());
        const float up = y == y1 ? 1.0f : -1.0f;
        m.positions.push_back({0.0f, y, 0.0f});
        m.normals.push_back({0.0f, up, 0.0f});
        m.colors.push_back(colour);
        for (const engine::Vector2& p : outline) {
            m.positions.push_back({p.x, y, p.y});
            m.normals.push_back({0.0f, up, 0.0f});
            m.colors.push_back(colour);
        }
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t a = centre + 1 + i;
            // The modulo closes the ring: with n = 10, i = 9 joins the last outline point to the
            // first.
            const std::uint32_t b = centre + 1 + (i + 1) % n;
            // The caps are wound in opposite orders so that they face away from each other; this
            // relies on the outline running from +x towards +z, as Circle and Star do.
            if (up > 0.0f) {
                m.indices.insert(m.indices.end(), {centre, b, a});
            } else {
                m.indices.insert(m.indices.end(), {centre, a, b});
            }
        }
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const engine::Vector2 a = outline[i];
        const engine::Vector2 b = outline[(i + 1) % n];
        engine::Vector3 side{b.y - a.y, 0.0f, a.x - b.x};
        if (glm::dot(side, side) > 0.0f) side = glm::normalize(side);
        const std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
        for (const engine::Vector3& p : {engine::Vector3{a.x, y0, a.y}, engine::Vector3{b.x, y0, b.y},
                                         engine::Vector3{b.x, y1, b.y}, engine::Vector3{a.x, y1, a.y}}) {
            m.positions.push_back(p);
            m.normals.push_back(-side);
            m.colors.push_back(colour);
        }
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

// The first point is not repeated at the end, since AppendPrism closes the outline itself; 24
// segments give steps of 15 degrees.
std::vector<engine::Vector2> Circle(float radius, int segments) {
    std::vector<engine::Vector2> out;
    for (int i = 0; i < segments; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

constexpr int STAR_FORM = 0;
constexpr int TOKEN_FORM = 1;

std::shared_ptr<engine::Material> MakeMaterial(const char* name, const engine::Color& colour, bool unlit) {
    auto material = std::make_shared<engine::Material>(unlit ? "Custom/VertexColour" : "Standard");
    material->name = name;
    material->SetColor(colour);
    return material;
}

// Stars and tokens of one size share a mesh, and those of one colour a material, while any is shown.
std::shared_ptr<engine::Mesh> SharedMesh(int form, float a, float b, const char* name) {
    using Key = std::tuple<int, float, float>;
    static engine::SharedWhileHeld<Key, engine::Mesh> meshes;
    // The form is part of the key, so a star and a token with equal numbers stay apart; sizes
    // match only if the floats are exactly equal.
    return meshes.Get(Key{form, a, b}, [&] {
        return std::make_shared<engine::Mesh>(
            form == STAR_FORM ? ExtraMeshes::Star(a, b) : ExtraMeshes::Token(a, b), name);
    });
}

std::shared_ptr<engine::Material> SharedUnlitMaterial(const char* name, const engine::Color& colour) {
    using Key = std::tuple<std::string, float, float, float, float>;
    static engine::SharedWhileHeld<Key, engine::Material> materials;
    return materials.Get(Key{name, colour.r, colour.g, colour.b, colour.a},
                         [&] { return MakeMaterial(name, colour, true); });
}

void ShowShared(engine::GameObject& go, std::shared_ptr<engine::Mesh> mesh,
                std::shared_ptr<engine::Material> material) {
    auto* filter = go.GetComponent<engine::MeshFilter>();
    // Existing components are reused, so showing another shape on the same object replaces the
    // first instead of adding a second renderer.
    if (!filter) filter = &go.AddComponent<engine::MeshFilter>();
    filter->SetMesh(std::move(mesh));
    auto* renderer = go.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &go.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
}

}  // namespace

void ExtraMeshes::ShowSharedStar(engine::GameObject& go, float radius, float thickness,
                                 const engine::Color& colour) {
    ShowShared(go, SharedMesh(STAR_FORM, radius, thickness, "TrainStar"),
               SharedUnlitMaterial("TrainStar", colour));
}

void ExtraMeshes::ShowSharedToken(engine::GameObject& go, float radius, float height,
                                  const engine::Color& colour) {
    ShowShared(go, SharedMesh(TOKEN_FORM, radius, height, "Token"), SharedUnlitMaterial("Token", colour));
}

engine::MeshData ExtraMeshes::Star(float radius, float thickness) {
    std::vector<engine::Vector2> outline;
    for (int i = 0; i < 10; ++i) {
        // Even points are the tips, odd ones the notches: with radius 1, i = 0 lies at (0, 1) and
        // i = 1, at 126 degrees, at about (-0.26, 0.36).
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        // The first point faces the level's far side (+z), which is the top of the screen.
        const float a = kTau * static_cast<float>(i) / 10.0f + engine::Mathf::PI * 0.5f;
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    engine::MeshData m;
    AppendPrism(m, outline, 0.0f, thickness, engine::Color::White());
    return m;
}

engine::MeshData ExtraMeshes::Token(float radius, float height) {
    engine::MeshData m;
    const engine::Color post{0.30f, 0.30f, 0.32f, 1.0f};
    AppendBox(m, {-radius * 0.12f, 0.0f, -radius * 0.12f}, {radius * 0.12f, height, radius * 0.12f}, post);
    // The height is that of the disc's underside: radius 1 and height 2 put the disc between 2 and
    // 2.2 and the smaller one on it up to 2.32.
    AppendPrism(m, Circle(radius, 24), height, height + radius * 0.2f, engine::Color::White());
    const engine::Color rim{0.92f, 0.92f, 0.95f, 1.0f};
    AppendPrism(m, Circle(radius * 0.55f, 24), height + radius * 0.2f, height + radius * 0.32f, rim);
    return m;
}

engine::MeshData ExtraMeshes::LampPost(float height) {
    engine::MeshData m;
    const engine::Color post{0.18f, 0.18f, 0.20f, 1.0f};
    // For height 4, w is 0.2: a foot 0.8 wide and 0.2 high, a post 0.4 wide, and a head of radius
    // 0.64 from 4 up to 4.56.
    const float w = height * 0.05f;
    AppendBox(m, {-w * 2.0f, 0.0f, -w * 2.0f}, {w * 2.0f, w, w * 2.0f}, post);
    AppendBox(m, {-w, 0.0f, -w}, {w, height, w}, post);
    AppendPrism(m, Circle(height * 0.16f, 16), height, height + height * 0.14f, engine::Color::White());
    return m;
}

std::shared_ptr<engine::Material> ExtraMeshes::Show(engine::GameObject& go, engine::MeshData mesh,
                                                    const char* name, const engine::Color& colour,
                                                    bool unlit) {
    std::shared_ptr<engine::Material> material = MakeMaterial(name, colour, unlit);
    // The pointer is copied, not moved, as the caller gets the same material back to recolour.
    ShowShared(go, std::make_shared<engine::Mesh>(std::move(mesh), name), material);
    return material;
}

}  // namespace sy
