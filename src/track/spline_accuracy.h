#pragma once
// SplineAccuracy: how finely a connection's spline is sampled (interpolation steps per segment).
namespace sy {

enum class SplineAccuracy : int { FAST = 1, ACCURACTE = 3, ULTRA_ACCURACTE = 6 };

}  // namespace sy
