/*
 * Fits an extra spline mesh to a track by giving it the track's spline, visible limits and offset
 * position, with a segment count rounded from the visible length.
 */
#include "track/track_mesh_reference.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/spline/spline_mesh.h"
#include "track/track.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackMeshReference);

void TrackMeshReference::Read(const engine::FieldReader& r) {
    r.Read("meshSize", meshSize);
    // The negated comparison catches NaN as well as zero and negatives; SegmentCountFor divides by
    // this value.
    if (!(meshSize > 0.0f)) r.Fail("meshSize", "the length of one mesh segment must be above 0");
    offset = r.Get<engine::Vector3>("offset", offset);
}

int TrackMeshReference::SegmentCountFor(const Track& t) const {
    // With the default size of 12, a visible length of 100 gives 8.33 and so 8 segments; a length
    // of 5 gives 0.42, which rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(t.visibleLength / meshSize)));
}

bool TrackMeshReference::TrackUpdate() {
    if (!splineMesh) splineMesh = GetComponent<engine::SplineMesh>();
    Track* t = track.Get();
    engine::SplineMesh* mesh = splineMesh.Get();
    engine::Spline* followed = t ? t->GetSplineOrNull() : nullptr;
    if (!mesh || !followed) return false;
    mesh->SetSpline(followed);
    mesh->SetSegmentRange(t->VisibleLeftLimit(), t->VisibleRightLimit());
    mesh->SetSegmentCount(SegmentCountFor(*t));
    transform().SetPosition(t->transform().position() + offset);
    mesh->Rebuild();
    return true;
}

}  // namespace sy
