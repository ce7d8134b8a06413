#pragma once
// MeshVertexExtruder and MirrorTransform: the settings of two modelling aids, kept with the props they
// shaped (pushing a mesh's vertices out along their normals; mirroring an object's pose onto a target
// across chosen axes). The game reads and keeps the settings and does nothing with them: the shaping was
// done when the props were made.
//
// Authored fields: MeshVertexExtruder "distance" (1), "minDistBetweenVerts" (0.0001); MirrorTransform
// "target" (the name of the mirrored object), "X", "Y", "Z".
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Mesh;
class MeshFilter;
class Transform;
}  // namespace engine

namespace sy {

class MeshVertexExtruder : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Mesh> copyMesh;
    engine::Ref<engine::MeshFilter> filter;
    float distance = 1.0f;
    float minDistBetweenVerts = 0.0001f;

    void Read(const engine::FieldReader& r);
    void Awake() override;
};

class MirrorTransform : public engine::Behaviour {
  public:
    std::string targetName;
    engine::Ref<engine::Transform> target;
    bool X = false;
    bool Y = false;
    bool Z = false;

    void Read(const engine::FieldReader& r);
    void Awake() override;
};

}  // namespace sy
