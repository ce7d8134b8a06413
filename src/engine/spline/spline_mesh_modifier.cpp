/*
 * Supplies pass-through defaults for the vertex hooks, so that a subclass overrides just those it
 * needs, and forwards rebuild requests to the mesh component.
 */
#include "engine/spline/spline_mesh_modifier.h"

#include "engine/object/game_object.h"
#include "engine/spline/spline_mesh.h"

namespace engine {

Vector3 SplineMeshModifier::ModifyVertex(const SplineMesh&, const Vector3& vertex, float) const {
    return vertex;
}

Vector2 SplineMeshModifier::ModifyUV(const SplineMesh&, const Vector2& uv, float) const {
    return uv;
}

Vector3 SplineMeshModifier::ModifyNormal(const SplineMesh&, const Vector3& normal, float) const {
    return normal;
}

Vector4 SplineMeshModifier::ModifyTangent(const SplineMesh&, const Vector4& tangent, float) const {
    return tangent;
}

// Looks the mesh up at each call and does nothing when the object has no SplineMesh.
void SplineMeshModifier::MarkMeshDirty() const {
    if (SplineMesh* mesh = gameObject().GetComponent<SplineMesh>()) mesh->MarkDirty();
}

}  // namespace engine
