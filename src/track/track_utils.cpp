/*
 * Converts between world points and normalised parameters on a track's spline. Queries that start
 * from a world point go through DistanceAlongTrack, which searches between the two gates; the
 * position and tangent getters then evaluate the spline at a parameter. Nothing is cached here:
 * gates and spline are read from the track on each call, so results follow a change of gate
 * distance at once. A track without a spline gives a fallback value instead of an error.
 */
#include "track/track_utils.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/spline/spline.h"
#include "track/track.h"

namespace sy {

bool TrackUtils::IsPositionBeforeExit(const Track& track, float param, Heading heading) {
    // Both comparisons are strict, so a point exactly at the gate is no longer before the exit:
    // with the right gate at 0.9, heading Right, 0.89 gives true and 0.9 gives false.
    if (heading == Heading::Left) return track.leftGate.distanceOnTrack() < param;
    return param < track.rightGate.distanceOnTrack();
}

float TrackUtils::DistanceAlongTrack(const Track& track, const engine::Vector3& position) {
    const engine::Spline* spline = track.GetSplineOrNull();
    const float lo = track.leftGate.distanceOnTrack();
    const float hi = track.rightGate.distanceOnTrack();
    // Without a spline the left gate's parameter is returned, which still lies within the gates'
    // range.
    if (!spline) return lo;
    // The step is a share of the gate span, not of the whole spline: gates at 0.1 and 0.9 give 0.8
    // * 0.05 = 0.04, so 20 steps cover the span however far apart the gates are.
    return spline->ClosestParameter(position, SPLINE_SEARCH_ITERATIONS, lo, hi,
                                    (hi - lo) * SPLINE_SEARCH_STEP_SIZE);
}

engine::SplineSegmentParameter TrackUtils::GetSplineParamAlongTrack(const Track& track,
                                                                    const engine::Vector3& position) {
    const engine::Spline* spline = track.GetSplineOrNull();
    if (!spline) return {};
    return spline->ToSegmentParameter(DistanceAlongTrack(track, position));
}

engine::Vector3 TrackUtils::FindClosestPoint(const Track& track, const engine::Vector3& position) {
    return GetPositionAtDistance(track, DistanceAlongTrack(track, position));
}

float TrackUtils::DistanceOnTrack(const Track& track, const engine::Vector3& from,
                                  const engine::Vector3& to) {
    // Parameters are fractions of the full length, so 0.25 and 0.75 on a track of length 200 are
    // 100 units apart. The absolute value makes the order of the two points irrelevant.
    return std::abs(DistanceAlongTrack(track, to) - DistanceAlongTrack(track, from)) * track.FullLength();
}

float TrackUtils::DistanceFromPositionSq(const Track& track, const engine::Vector3& position) {
    // Left squared to save a root; compare it with a squared radius.
    const engine::Vector3 d = FindClosestPoint(track, position) - position;
    return glm::dot(d, d);
}

engine::Vector3 TrackUtils::GetPositionAtDistance(const Track& track, float d) {
    const engine::Spline* spline = track.GetSplineOrNull();
    // The zero vector stands for a missing spline, but it is also a valid position, so a caller
    // that must tell them apart has to check the spline itself.
    return spline ? spline->GetPosition(d) : engine::Vector3(0.0f);
}

engine::Vector3 TrackUtils::GetPositionAtDistance(const Track& track, float d, bool ignoreHoverPosition) {
    const engine::Vector3 p = GetPositionAtDistance(track, d);
    return ignoreHoverPosition ? track.GetPosWithInitialHeight(p) : p;
}

engine::Vector3 TrackUtils::GetPositionAtDistance(const Track& track,
                                                  const engine::SplineSegmentParameter& p) {
    const engine::Spline* spline = track.GetSplineOrNull();
    return spline ? spline->GetPosition(p) : engine::Vector3(0.0f);
}

engine::Vector3 TrackUtils::GetTangentAtDistance(const Track& track, float d) {
    const engine::Spline* spline = track.GetSplineOrNull();
    return spline ? spline->GetTangent(d) : engine::Vector3(0.0f);
}

engine::Vector3 TrackUtils::GetTangentAtDistance(const Track& track, float d, Heading heading) {
    return GetTangentAtDistance(track, d) * HeadingUtils::GetValue(heading);
}

engine::Vector3 TrackUtils::GetTangentAtDistance(const Track& track,
                                                 const engine::SplineSegmentParameter& p) {
    const engine::Spline* spline = track.GetSplineOrNull();
    return spline ? spline->GetTangent(p) : engine::Vector3(0.0f);
}

engine::Vector3 TrackUtils::GetTangentAtDistance(const Track& track, const engine::SplineSegmentParameter& p,
                                                 Heading heading) {
    return GetTangentAtDistance(track, p) * HeadingUtils::GetValue(heading);
}

}  // namespace sy
