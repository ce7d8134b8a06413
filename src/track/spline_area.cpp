/*
 * Turns a stretch of a track into its two world end points or into samples along it, by handing
 * the track or its spline and the area's bounds to shared helpers.
 */
#include "track/spline_area.h"

#include "track/track.h"
#include "track/track_utils.h"

namespace sy {

// Gives null without a track, and the stepping methods pass that on unchecked to SplineUtilities.
const engine::Spline* SplineArea::TrackSpline() const {
    return spline ? spline->GetSplineOrNull() : nullptr;
}

// Without a track this is the zero vector, indistinguishable from a point at the origin.
engine::Vector3 SplineArea::From() const {
    return spline ? TrackUtils::GetPositionAtDistance(*spline, area.from) : engine::Vector3(0.0f);
}

engine::Vector3 SplineArea::To() const {
    return spline ? TrackUtils::GetPositionAtDistance(*spline, area.to) : engine::Vector3(0.0f);
}

SplineSteppedPositions SplineArea::StepAlongSpline(float stepDistance) const {
    return SplineUtilities::StepAlongSpline(TrackSpline(), stepDistance, area.from, area.to);
}

SplineParamSequence SplineArea::StepAlongSplineParams(float stepDistance) const {
    return SplineUtilities::StepAlongSplineParams(TrackSpline(), stepDistance, area.from, area.to);
}

SplineEvenPositions SplineArea::StepAlongSplineN(int numSteps) const {
    return SplineUtilities::StepAlongSplineN(TrackSpline(), numSteps, area.from, area.to);
}

}  // namespace sy
