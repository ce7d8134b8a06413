#pragma once
// TrackUtils: stateless geometry on a track: where a parameter lies in the world, which parameter is
// closest to a world point, tangents by heading, and whether a point lies before the exit.
#include "core/heading.h"
#include "engine/math/types.h"
#include "engine/spline/spline_curve.h"

namespace sy {

class Track;

class TrackUtils {
  public:
    static constexpr int SPLINE_SEARCH_ITERATIONS = 2;
    static constexpr int SPLINE_SEARCH_NUM_STEPS = 20;
    static constexpr float SPLINE_SEARCH_STEP_SIZE = 0.05f;

    /// Heading Left: the left gate lies before `param`; Right: `param` lies before the right gate.
    static bool IsPositionBeforeExit(const Track& track, float param, Heading heading);
    /// The parameter of the track point closest to `position`, searched only between the two gates, so a
    /// point beyond a gate maps to that gate (or just inside it). Used every frame by trains and touches.
    static float DistanceAlongTrack(const Track& track, const engine::Vector3& position);
    static engine::SplineSegmentParameter GetSplineParamAlongTrack(const Track& track,
                                                                   const engine::Vector3& position);
    /// The world position at DistanceAlongTrack.
    static engine::Vector3 FindClosestPoint(const Track& track, const engine::Vector3& position);
    /// World distance along the track between the track points closest to two positions.
    static float DistanceOnTrack(const Track& track, const engine::Vector3& from, const engine::Vector3& to);
    static float DistanceFromPositionSq(const Track& track, const engine::Vector3& position);

    static engine::Vector3 GetPositionAtDistance(const Track& track, float d);
    /// With `ignoreHoverPosition`, the height is the one the track had at set-up.
    static engine::Vector3 GetPositionAtDistance(const Track& track, float d, bool ignoreHoverPosition);
    static engine::Vector3 GetPositionAtDistance(const Track& track, const engine::SplineSegmentParameter& p);
    /// Unit tangent towards rising parameter.
    static engine::Vector3 GetTangentAtDistance(const Track& track, float d);
    /// Unit tangent in the direction of travel of `heading`.
    static engine::Vector3 GetTangentAtDistance(const Track& track, float d, Heading heading);
    static engine::Vector3 GetTangentAtDistance(const Track& track, const engine::SplineSegmentParameter& p);
    static engine::Vector3 GetTangentAtDistance(const Track& track, const engine::SplineSegmentParameter& p,
                                                Heading heading);
};

}  // namespace sy
