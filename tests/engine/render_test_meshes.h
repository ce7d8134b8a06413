#pragma once
// Small meshes for the render tests: a unit cube and quads, built the way game code builds meshes.
#include "engine/render/assets/mesh_data.h"

namespace render_test {

using engine::Color;
using engine::MeshData;
using engine::Vector2;
using engine::Vector3;

/// A quad in the XY plane, centred on the origin, facing -Z (towards a camera looking along +Z).
inline MeshData Quad(float w = 1.0f, float h = 1.0f, Color c = Color::White()) {
    MeshData m;
    const float x = w * 0.5f, y = h * 0.5f;
    m.positions = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    m.normals.assign(4, Vector3(0, 0, -1));
    m.uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.colors.assign(4, c);
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

/// A flat square on the XZ plane at y = 0, facing up.
inline MeshData Ground(float size, Color c = Color::White()) {
    MeshData m;
    const float s = size * 0.5f;
    m.positions = {{-s, 0, -s}, {s, 0, -s}, {s, 0, s}, {-s, 0, s}};
    m.normals.assign(4, Vector3(0, 1, 0));
    m.uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.colors.assign(4, c);
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

/// A cube of side `size` centred on the origin, with flat normals.
inline MeshData Cube(float size = 1.0f) {
    MeshData m;
    const float h = size * 0.5f;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes across the face.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(m.positions.size());
        const Vector3 c = n * h;
        m.positions.push_back(c - u * h - v * h);
        m.positions.push_back(c + u * h - v * h);
        m.positions.push_back(c + u * h + v * h);
        m.positions.push_back(c - u * h + v * h);
        for (int i = 0; i < 4; ++i)
            m.normals.push_back(n);
        m.uv0.insert(m.uv0.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

}  // namespace render_test
