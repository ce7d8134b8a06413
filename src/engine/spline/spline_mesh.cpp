/*
 * Keeps a bent mesh in step with a spline. Setters only mark the mesh dirty, so several changes in
 * a frame cost one build. LateUpdate compares the spline's id, update count and relative placement
 * with those recorded by the last Rebuild, and builds again on any difference. Rebuild gathers
 * meshes and enabled modifiers, hands them to BuildSplineMesh and refills the same mesh object.
 */
#include "engine/spline/spline_mesh.h"

#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh_builder.h"
#include "engine/spline/spline_mesh_modifier.h"

namespace engine {

SY_REGISTER_COMPONENT(SplineMesh);

// mesh_, dirty_ and the build records are left out so that they take their defaults. Copying the
// mesh_ pointer would make both components write their geometry into one mesh.
SplineMesh::SplineMesh(const SplineMesh& other)
    : Behaviour(other),
      followed_(other.followed_),
      segmentStart_(other.segmentStart_),
      segmentEnd_(other.segmentEnd_),
      segmentCount_(other.segmentCount_),
      ribbonWidth_(other.ribbonWidth_),
      segmentMesh_(other.segmentMesh_),
      startCapMesh_(other.startCapMesh_),
      endCapMesh_(other.endCapMesh_) {}

void SplineMesh::Read(const FieldReader& r) {
    SetSegmentRange(r.Get<float>("segmentStart", segmentStart_), r.Get<float>("segmentEnd", segmentEnd_));
    SetSegmentCount(r.Get<int>("segmentCount", segmentCount_));
    SetRibbonWidth(r.Get<float>("ribbonWidth", ribbonWidth_));
}

Spline* SplineMesh::spline() const {
    if (Spline* s = followed_.Get()) return s;
    return GetComponent<Spline>();
}

void SplineMesh::SetSpline(Spline* target) {
    followed_ = target;
    MarkDirty();
}

void SplineMesh::SetSegmentRange(float start, float end) {
    if (start == segmentStart_ && end == segmentEnd_) return;
    segmentStart_ = start;
    segmentEnd_ = end;
    MarkDirty();
}

void SplineMesh::SetSegmentCount(int count) {
    if (count < 1) {
        Log::Warning(this, "Spline mesh segment count {0} is below 1; using 1", count);
        count = 1;
    }
    // Compared after clamping: a count of 0 when the current one is 1 logs the warning but causes
    // no build.
    if (count == segmentCount_) return;
    segmentCount_ = count;
    MarkDirty();
}

void SplineMesh::SetRibbonWidth(float width) {
    if (width == ribbonWidth_) return;
    ribbonWidth_ = width;
    MarkDirty();
}

void SplineMesh::SetSegmentMesh(std::shared_ptr<const Mesh> m) {
    segmentMesh_ = std::move(m);
    MarkDirty();
}

void SplineMesh::SetStartCapMesh(std::shared_ptr<const Mesh> m) {
    startCapMesh_ = std::move(m);
    MarkDirty();
}

void SplineMesh::SetEndCapMesh(std::shared_ptr<const Mesh> m) {
    endCapMesh_ = std::move(m);
    MarkDirty();
}

Matrix4x4 SplineMesh::CurveToMesh(const Spline& s) const {
    // On the same object the two spaces coincide. The constant identity also means that moving the
    // object never triggers a build.
    if (&s.gameObject() == &gameObject()) return Matrix4x4(1.0f);
    return transform().worldToLocalMatrix() * s.transform().localToWorldMatrix();
}

void SplineMesh::Rebuild() {
    dirty_ = false;
    ++buildCount_;
    Spline* s = spline();
    if (!s) {
        Log::Warning(this, "Spline mesh on '{0}' has no spline to follow; its mesh is empty",
                     gameObject().name);
        // Forgetting the old spline lets LateUpdate see a difference when it comes back, since
        // dirty_ is already cleared.
        builtSpline_ = {};
        mesh_->Clear();
        return;
    }
    builtSpline_ = s->id();
    builtUpdateCount_ = s->updateCount();
    builtCurveToMesh_ = CurveToMesh(*s);

    SplineMeshParts parts;
    parts.segment = segmentMesh_ ? &segmentMesh_->data() : nullptr;
    parts.startCap = startCapMesh_ ? &startCapMesh_->data() : nullptr;
    parts.endCap = endCapMesh_ ? &endCapMesh_->data() : nullptr;
    parts.ribbonWidth = ribbonWidth_;
    std::vector<const SplineMeshModifier*> modifiers;
    for (const SplineMeshModifier* m : gameObject().GetComponents<SplineMeshModifier>())
        if (m->enabled()) modifiers.push_back(m);
    if (!modifiers.empty()) {
        // Modifiers chain in list order, each receiving the previous one's result. The lambda
        // holds the local list by reference, so it must not outlive this call.
        parts.modify = [this, &modifiers](Vector3& position, Vector2& uv, Vector3& normal, float t) {
            for (const SplineMeshModifier* m : modifiers) {
                position = m->ModifyVertex(*this, position, t);
                uv = m->ModifyUV(*this, uv, t);
                normal = m->ModifyNormal(*this, normal, t);
            }
        };
    }
    mesh_->SetData(
        BuildSplineMesh(s->curve(), segmentStart_, segmentEnd_, segmentCount_, parts, builtCurveToMesh_));
}

void SplineMesh::LateUpdate() {
    Spline* s = spline();
    // Leaving before the dirty check avoids a warning every frame, and a pending dirty_ waits
    // until a spline is found.
    if (!s) return;
    // The count alone is not enough, as two different splines can have equal counts.
    if (dirty_ || s->id() != builtSpline_ || s->updateCount() != builtUpdateCount_ ||
        CurveToMesh(*s) != builtCurveToMesh_) {
        Rebuild();
    }
}

}  // namespace engine
