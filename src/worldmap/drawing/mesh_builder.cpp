/*
 * Builds the solids by reducing each to calls of Triangle, the one place that appends to the mesh
 * data. Cone goes through Peak and Box through Prism, so a change to either shows in both shapes.
 * Winding decides which way a face's normal points, so each shape orders its corners, or tests and
 * swaps them, to face outwards. BakeSoftLight works on the finished data and relies on those
 * normals, so it belongs after the shapes have been added.
 */
#include "worldmap/drawing/mesh_builder.h"

#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sy {

void MeshBuilder::Triangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                           const engine::Color& colour) {
    // Corners are not shared between triangles; each triangle appends three vertices of its own,
    // which keeps its normal flat and its edges hard.
    engine::Vector3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A triangle with almost no area has no usable direction, and dividing by its length would
    // give NaN, so it gets the up vector.
    n = len > 1e-8f ? n / len : engine::vec3::up;
    const auto base = static_cast<std::uint32_t>(out_.positions.size());
    for (const engine::Vector3& p : {a, b, c}) {
        out_.positions.push_back(p);
        out_.normals.push_back(n);
        out_.colors.push_back(colour);
        out_.uv0.emplace_back(0.5f, 0.5f);
    }
    out_.indices.insert(out_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                       const engine::Vector3& d, const engine::Color& colour) {
    // Split along the a-c diagonal, so the corners must be given in order round the edge, and must
    // lie in one plane for both halves to get the same normal.
    Triangle(a, b, c, colour);
    Triangle(a, c, d, colour);
}

void MeshBuilder::Prism(std::span<const engine::Vector2> outline, float y, float wallDepth,
                        const engine::Color& top, const engine::Color& wall) {
    if (outline.size() < 3) return;
    // Anticlockwise seen from above (+y) is clockwise in x-z with z up the page; the fan's winding is
    // chosen so that its normal points up.
    const engine::Vector3 o(outline[0].x, y, outline[0].y);
    // The fan starts at the first point, which covers the outline properly only when it is convex.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        const engine::Vector3 b(outline[i].x, y, outline[i].y);
        const engine::Vector3 c(outline[i + 1].x, y, outline[i + 1].y);
        if (glm::cross(b - o, c - o).y >= 0.0f)
            Triangle(o, b, c, top);
        else
            Triangle(o, c, b, top);
    }
    if (wallDepth <= 0.0f) return;
    // The mean of the points lies inside a convex outline, so the way from it to an edge's middle
    // points outwards.
    engine::Vector2 centre(0.0f);
    for (const engine::Vector2& p : outline)
        centre += p;
    centre /= static_cast<float>(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const engine::Vector2 p = outline[i];
        const engine::Vector2 q = outline[(i + 1) % outline.size()];
        const engine::Vector3 a(p.x, y, p.y), b(q.x, y, q.y);
        const engine::Vector3 c(q.x, y - wallDepth, q.y), d(p.x, y - wallDepth, p.y);
        // The wall faces away from the polygon's centre.
        const engine::Vector2 mid = (p + q) * 0.5f - centre;
        // For a unit box's edge from (0,0) to (1,0), n is (0,0,-1) and mid is (0,-0.5); the
        // product 0.5 is not negative, so the order a, b, c, d already faces out.
        const engine::Vector3 n = glm::cross(b - a, d - a);
        if (n.x * mid.x + n.z * mid.y >= 0.0f)
            Quad(a, b, c, d, wall);
        else
            Quad(a, d, c, b, wall);
    }
}

void MeshBuilder::Cone(const engine::Vector3& base, float radius, float height, int sides,
                       const engine::Color& colour) {
    // With capFrom at 1 the sides run to the tip in one piece and the cap colour is not used.
    Peak(base, radius, height, sides, colour, colour, 1.0f);
}

void MeshBuilder::Peak(const engine::Vector3& base, float radius, float height, int sides,
                       const engine::Color& rock, const engine::Color& cap, float capFrom) {
    const engine::Vector3 tip = base + engine::Vector3(0.0f, height, 0.0f);
    const float step = 2.0f * engine::Mathf::PI / static_cast<float>(sides);
    for (int i = 0; i < sides; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const engine::Vector3 p(base.x + radius * std::cos(a0), base.y, base.z + radius * std::sin(a0));
        const engine::Vector3 q(base.x + radius * std::cos(a1), base.y, base.z + radius * std::sin(a1));
        if (capFrom >= 1.0f) {
            Triangle(p, tip, q, rock);
            continue;
        }
        // capFrom is a fraction of the way from foot to tip: with 0.7 and height 2 the cap starts
        // 1.4 above the base, where the radius has shrunk to 30 %. The base itself gets no face.
        const engine::Vector3 pc = glm::mix(p, tip, capFrom), qc = glm::mix(q, tip, capFrom);
        Quad(p, pc, qc, q, rock);
        Triangle(pc, tip, qc, cap);
    }
}

void MeshBuilder::Puff(const engine::Vector3& centre, const engine::Vector3& size,
                       const engine::Color& colour) {
    const engine::Vector3 top = centre + engine::Vector3(0.0f, size.y, 0.0f);
    // The underside reaches down only 0.3 of size.y, so the lump is 1.3 times size.y high in all
    // and flatter below `centre` than above.
    const engine::Vector3 bottom = centre - engine::Vector3(0.0f, size.y * 0.3f, 0.0f);
    const engine::Vector3 ring[4] = {
        centre + engine::Vector3(size.x, 0.0f, 0.0f), centre + engine::Vector3(0.0f, 0.0f, size.z),
        centre - engine::Vector3(size.x, 0.0f, 0.0f), centre - engine::Vector3(0.0f, 0.0f, size.z)};
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3& a = ring[i];
        const engine::Vector3& b = ring[(i + 1) % 4];
        Triangle(a, top, b, colour);
        Triangle(b, bottom, a, colour);
    }
}

void MeshBuilder::Dome(const engine::Vector3& centre, const engine::Vector3& size, int segments, int rings,
                       const engine::Color& colour) {
    const float pi = engine::Mathf::PI;
    auto point = [&](int ring, int seg) {
        // Ring 0 is the rim at the centre's height and ring `rings` the pole; with two rings the
        // latitudes are 0, 45 and 90 degrees.
        const float lat = 0.5f * pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float lon = 2.0f * pi * static_cast<float>(seg) / static_cast<float>(segments);
        return centre + engine::Vector3(size.x * std::cos(lat) * std::cos(lon), size.y * std::sin(lat),
                                        size.z * std::cos(lat) * std::sin(lon));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int seg = 0; seg < segments; ++seg) {
            const engine::Vector3 a = point(ring, seg), b = point(ring, seg + 1);
            const engine::Vector3 c = point(ring + 1, seg + 1), d = point(ring + 1, seg);
            // At the pole c and d fall together, so a quad would add a triangle without area. 8
            // segments and 3 rings give 2 * 16 + 8 = 40 triangles.
            if (ring + 1 == rings)
                Triangle(a, d, b, colour);
            else
                Quad(a, d, c, b, colour);
        }
}

void MeshBuilder::BakeSoftLight(engine::MeshData& data, float sideShade) {
    for (std::size_t i = 0; i < data.colors.size() && i < data.normals.size(); ++i) {
        const float up = std::max(data.normals[i].y, 0.0f);
        // With sideShade 0.6 a face looking straight up keeps its full colour, one with normal y
        // 0.5 gets 0.8, and sideways or downward ones get 0.6. The colours are overwritten, so a
        // second run would darken them again.
        const float f = sideShade + (1.0f - sideShade) * up;
        engine::Color& c = data.colors[i];
        c = engine::Color(c.r * f, c.g * f, c.b * f, c.a);
    }
}

void MeshBuilder::Box(const engine::Vector3& mn, const engine::Vector3& mx, const engine::Color& colour) {
    const engine::Vector2 outline[4] = {{mn.x, mn.z}, {mx.x, mn.z}, {mx.x, mx.z}, {mn.x, mx.z}};
    // The box is a prism hung from its top, so it has no underside.
    Prism(outline, mx.y, mx.y - mn.y, colour, colour);
}

}  // namespace sy
