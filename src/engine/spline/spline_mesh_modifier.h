#pragma once
// SplineMeshModifier: a component beside a SplineMesh that changes the mesh's vertices as it is bent: each
// vertex of the segment meshes (in the mesh's own space, z along the curve) with the spline parameter it
// is bent to. The spline mesh applies every enabled modifier on its object, in component order, when it
// builds; a modifier that changes its settings asks the mesh to build again (MarkMeshDirty).
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {

class SplineMesh;

class SplineMeshModifier : public Behaviour {
  public:
    virtual Vector3 ModifyVertex(const SplineMesh& mesh, const Vector3& vertex, float t) const;
    virtual Vector2 ModifyUV(const SplineMesh& mesh, const Vector2& uv, float t) const;
    virtual Vector3 ModifyNormal(const SplineMesh& mesh, const Vector3& normal, float t) const;
    virtual Vector4 ModifyTangent(const SplineMesh& mesh, const Vector4& tangent, float t) const;

  protected:
    SplineMeshModifier() = default;
    SplineMeshModifier(const SplineMeshModifier&) = default;
    /// The spline mesh on this object builds again at the end of the frame.
    void MarkMeshDirty() const;
};

}  // namespace engine
