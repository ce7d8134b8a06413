#pragma once
// SplineAccuracy: how finely a connection's spline is sampled (interpolation steps per segment).
namespace sy {

enum class SplineAccuracy : int { FAST = 1, ACCURATE = 3, ULTRA_ACCURATE = 6 };

}  // namespace sy
