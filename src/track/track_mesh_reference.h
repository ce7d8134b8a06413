#pragma once
// TrackMeshReference: on an extra mesh object of a track (a parapet, a second rail), keeps that mesh fitted
// to its track: the spline mesh draws along the track's spline over the track's visible span, cut into
// segments of about `meshSize` world units, and the object stands at the track's position plus `offset`.
// Fitting is a level-authoring step (the level tools run it on the loaded level); the mesh does not follow
// the track while a round plays.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class SplineMesh;
}  // namespace engine

namespace sy {

class Track;

class TrackMeshReference : public engine::Behaviour {
  public:
    engine::Ref<Track> track;
    /// The spline mesh drawing the extra mesh; the one on this object when unset.
    engine::Ref<engine::SplineMesh> splineMesh;
    float meshSize = 12.0f;
    engine::Vector3 offset{0.0f};

    /// Authored: "meshSize" (above 0), "offset".
    void Read(const engine::FieldReader& r);

    /// Fits the mesh to the track; false (nothing changed) without a track, its spline or a spline mesh.
    bool TrackUpdate();
    /// The number of segments the track's visible length takes: at least one.
    int SegmentCountFor(const Track& t) const;
};

}  // namespace sy
