/*
 * Ties a track handle to a from and to distance and resolves both on demand, as end points or as
 * stepped samples. Nothing is cached, so each call works with the track and area as they are then.
 */
#include "track/splines/spline_area.h"

#include "track/track.h"
#include "track/track_utils.h"

namespace sy {

SplineArea::SplineArea(Track* t, float from_, float to_) : spline(t), area(from_, to_) {}

const engine::Spline* SplineArea::TrackSpline() const {
    // The handle is resolved once, so the null test and the use share one pointer.
    const Track* t = spline.Get();
    return t ? t->GetSplineOrNull() : nullptr;
}

// A missing track yields the zero vector, so check the handle where that matters.
engine::Vector3 SplineArea::From() const {
    Track* t = spline.Get();
    return t ? TrackUtils::GetPositionAtDistance(*t, area.from) : engine::Vector3(0.0f);
}

engine::Vector3 SplineArea::To() const {
    Track* t = spline.Get();
    return t ? TrackUtils::GetPositionAtDistance(*t, area.to) : engine::Vector3(0.0f);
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
