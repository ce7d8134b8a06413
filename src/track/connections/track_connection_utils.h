#pragma once
// TrackConnectionUtils: stepping along a connection's spline.
#include "track/splines/spline_utilities.h"

namespace sy {

class TrackConnectionUtils {
  public:
    /// The parameters 0 … 1 of the connection's spline, `step` world units apart (as SplineUtilities
    /// steps). Any connection with a `spline()` accessor will do.
    template <typename Connection>
    static SplineParamSequence StepAlongSpline(const Connection& connection, float step) {
        return SplineUtilities::StepAlongSplineParams(connection.spline(), step, 0.0f, 1.0f);
    }
};

}  // namespace sy
