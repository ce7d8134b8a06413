#pragma once
// CatmullRomSolver: a uniform Catmull-Rom curve through a list of points, sampled by a normalised parameter.
//
// t = 0 is the first point and t = 1 the last; the parameter is shared out evenly between the segments
// (segment i covers t in [i, i + 1] / (count - 1)), so it is not proportional to distance. The missing
// outer points at either end are the neighbour mirrored through the end point, so the curve leaves each
// end heading for its neighbour.
#include <vector>

#include "engine/math/types.h"

namespace engine {

class CatmullRomSolver {
  public:
    CatmullRomSolver() = default;
    explicit CatmullRomSolver(std::vector<Vector3> points) : points_(std::move(points)) {}

    const std::vector<Vector3>& points() const { return points_; }
    /// The curve's point at t (clamped to 0..1). One point gives that point; none gives the origin.
    Vector3 GetPoint(float t) const;

  private:
    std::vector<Vector3> points_;
};

}  // namespace engine
