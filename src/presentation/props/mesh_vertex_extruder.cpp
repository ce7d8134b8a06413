/*
 * Reads the settings of two components and looks up what they refer to when they wake. No vertex
 * or pose is changed here.
 */
#include "presentation/props/mesh_vertex_extruder.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(MeshVertexExtruder);
SY_REGISTER_COMPONENT(MirrorTransform);

void MeshVertexExtruder::Read(const engine::FieldReader& r) {
    r.Read("distance", distance);
    r.Read("minDistBetweenVerts", minDistBetweenVerts);
    // A value of exactly 0 is kept.
    if (minDistBetweenVerts < 0.0f) {
        engine::Log::Error("{0}: field '{1}': {2} is below 0; 0.0001 is used", r.file(),
                           r.FieldPath("minDistBetweenVerts"), minDistBetweenVerts);
        minDistBetweenVerts = 0.0001f;
    }
}

void MeshVertexExtruder::Awake() {
    filter = gameObject().GetComponent<engine::MeshFilter>();
    // This shares the filter's mesh and copies nothing, so a change made through copyMesh would
    // show wherever that mesh is used.
    if (engine::MeshFilter* f = filter.Get()) copyMesh = f->sharedMesh;
}

void MirrorTransform::Read(const engine::FieldReader& r) {
    r.Read("target", targetName);
    r.Read("X", X);
    r.Read("Y", Y);
    r.Read("Z", Z);
}

// A target that is already alive wins over the name. The name is looked up under the parent, so an
// object without a parent gets the warning too.
void MirrorTransform::Awake() {
    if (targetName.empty() || target.IsAlive()) return;
    engine::Transform* parent = transform().parent();
    engine::Transform* found = parent ? parent->Find(targetName) : nullptr;
    if (!found) {
        engine::Log::Warning("MirrorTransform '{0}': field 'target': no sibling '{1}'", gameObject().name,
                             targetName);
        return;
    }
    target = found;
}

}  // namespace sy
