#pragma once
// MeshBuilder: appends the simple solids the map is made of (flat polygons with walls, cones, pyramids,
// squashed puffs, boxes) to a MeshData, each face in one colour with its own flat normal.
#include <span>

#include "engine/render/assets/mesh_data.h"

namespace sy {

class MeshBuilder {
  public:
    explicit MeshBuilder(engine::MeshData& out) : out_(out) {}

    /// One triangle, wound so its normal faces the side the points turn anticlockwise towards.
    void Triangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                  const engine::Color& colour);
    void Quad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
              const engine::Vector3& d, const engine::Color& colour);
    /// A convex polygon lying at height `y` (points in the xz plane, anticlockwise seen from above) and,
    /// when `wallDepth` > 0, its walls down to y - wallDepth.
    void Prism(std::span<const engine::Vector2> outline, float y, float wallDepth, const engine::Color& top,
               const engine::Color& wall);
    /// A cone of `sides` faces standing on `base`.
    void Cone(const engine::Vector3& base, float radius, float height, int sides,
              const engine::Color& colour);
    /// A cone whose top part (above `capFrom` of its height) is in another colour: a peak with snow.
    void Peak(const engine::Vector3& base, float radius, float height, int sides, const engine::Color& rock,
              const engine::Color& cap, float capFrom);
    /// An octahedron stretched by `size` per axis: a low, soft lump.
    void Puff(const engine::Vector3& centre, const engine::Vector3& size, const engine::Color& colour);
    /// A low dome of `segments` sides and `rings` bands standing on `centre`, stretched by `size`.
    void Dome(const engine::Vector3& centre, const engine::Vector3& size, int segments, int rings,
              const engine::Color& colour);
    void Box(const engine::Vector3& min, const engine::Vector3& max, const engine::Color& colour);

    /// Shades every vertex colour by how much its normal faces up, for unlit materials: soft, even light.
    static void BakeSoftLight(engine::MeshData& data, float sideShade);

  private:
    engine::MeshData& out_;
};

}  // namespace sy
