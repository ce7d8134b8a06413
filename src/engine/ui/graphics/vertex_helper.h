#pragma once
// VertexHelper: the vertex list a graphic fills to say what it draws (the custom mesh hook): positions in the
// graphic's local space, a colour and two uv sets per vertex, and triangles.
#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace engine::ui {

struct UIVertex {
    Vector3 position{0.0f};
    Color color = Color::White();
    Vector2 uv0{0.0f};
    /// uv1.y = 1 marks a distance-field glyph (sampled from the font atlas); uv1.x then widens it (bold).
    Vector2 uv1{0.0f};
};

class VertexHelper {
  public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(Vector3 position, Color color, Vector2 uv0, Vector2 uv1 = Vector2(0.0f)) {
        vertices_.push_back(UIVertex{position, color, uv0, uv1});
    }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(static_cast<std::uint32_t>(a));
        indices_.push_back(static_cast<std::uint32_t>(b));
        indices_.push_back(static_cast<std::uint32_t>(c));
    }
    /// Four corners in order (bottom left, top left, top right, bottom right), two triangles.
    void AddQuad(const UIVertex (&quad)[4]) {
        const int start = currentVertCount();
        for (const UIVertex& v : quad)
            vertices_.push_back(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    /// An axis-aligned quad from `min` to `max` with uvs from `uvMin` to `uvMax`.
    void AddRect(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color,
                 Vector2 uv1 = Vector2(0.0f)) {
        const UIVertex q[4] = {{Vector3(min.x, min.y, 0), color, {uvMin.x, uvMin.y}, uv1},
                               {Vector3(min.x, max.y, 0), color, {uvMin.x, uvMax.y}, uv1},
                               {Vector3(max.x, max.y, 0), color, {uvMax.x, uvMax.y}, uv1},
                               {Vector3(max.x, min.y, 0), color, {uvMax.x, uvMin.y}, uv1}};
        AddQuad(q);
    }

    UIVertex& vertex(int i) { return vertices_[static_cast<std::size_t>(i)]; }
    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    std::vector<std::uint32_t>& indices() { return indices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

  private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::ui
