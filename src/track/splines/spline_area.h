#pragma once
// SplineArea: a stretch of one track (the track and a parameter range), sampled like a spline stretch.
#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "track/splines/spline_utilities.h"

namespace sy {

class Track;

class SplineArea {
  public:
    SplineArea() = default;
    SplineArea(Track* t, float from_, float to_);

    float from() const { return area.from; }
    float to() const { return area.to; }
    /// The track's position at the area's ends; zero without a track.
    engine::Vector3 From() const;
    engine::Vector3 To() const;

    /// Empty without a track.
    SplineSteppedPositions StepAlongSpline(float stepDistance) const;
    SplineParamSequence StepAlongSplineParams(float stepDistance) const;
    SplineEvenPositions StepAlongSplineN(int numSteps) const;

    engine::Ref<Track> spline;  // the track whose spline the area lies on
    FloatRange area{0.0f, 1.0f};

  private:
    const engine::Spline* TrackSpline() const;
};

}  // namespace sy
