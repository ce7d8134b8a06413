#pragma once
// CopyMeshOverwriteUV: copies a mesh with every texture coordinate set to one point, so a model whose
// colours come from one texel of a palette texture reads that texel all over. On the first frame it copies
// its object's own mesh (positions, vertex colours, triangles; normals worked out again) into a new mesh
// that takes the old one's place, then stops.
//
// Authored fields: "uv" ([u, v]).
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
class Mesh;
}  // namespace engine

namespace sy {

class CopyMeshOverwriteUV : public engine::Behaviour {
  public:
    std::shared_ptr<const engine::Mesh> copyFrom;
    std::shared_ptr<engine::Mesh> copyTo;
    engine::Vector2 uv{0.0f};

    void Read(const engine::FieldReader& r);
    /// `copyTo` becomes `copyFrom` with every texture coordinate `uv` and area-weighted smooth normals.
    static void DoCopyMeshOverwriteUV(const engine::Mesh& copyFrom, engine::Mesh& copyTo,
                                      const engine::Vector2& uv);

    void Start() override;
    void Update() override;
};

}  // namespace sy
