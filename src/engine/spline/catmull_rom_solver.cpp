/*
 * Evaluates the curve straight from its points on each call: the parameter picks a segment, and
 * that segment's two ends and their outer neighbours are blended by one cubic.
 */
#include "engine/spline/catmull_rom_solver.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 CatmullRomSolver::GetPoint(float t) const {
    const int n = static_cast<int>(points_.size());
    if (n == 0) return vec3::zero;
    if (n == 1) return points_[0];
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;

    const int segments = n - 1;
    const float x = t * static_cast<float>(segments);
    // With 5 points, t = 0.6 gives x = 2.4: segment 2, u = 0.4. At t = 1 the cap keeps the last
    // segment with u = 1.
    const int i = std::min(static_cast<int>(x), segments - 1);
    const float u = x - static_cast<float>(i);

    auto at = [&](int k) { return points_[static_cast<std::size_t>(k)]; };
    const Vector3 p1 = at(i);
    const Vector3 p2 = at(i + 1);
    const Vector3 p0 = i > 0 ? at(i - 1) : p1 * 2.0f - p2;
    const Vector3 p3 = i + 2 < n ? at(i + 2) : p2 * 2.0f - p1;

    // The uniform Catmull-Rom basis: tangents are half the chord between the outer neighbours.
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                   (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3);
}

}  // namespace engine
