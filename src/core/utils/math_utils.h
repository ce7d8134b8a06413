#pragma once
// Small numeric and geometric helpers shared by the track, train and map code.
#include <span>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace sy {

/// A local position, rotation and scale.
struct TRS {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation = engine::IdentityQuaternion();
    engine::Vector3 scale{1.0f};
};

/// A 2D segment.
struct Line {
    engine::Vector2 A{0.0f};
    engine::Vector2 B{0.0f};
    /// "[Line (x, y)->(x, y)]".
    std::string ToString() const;
};

struct MathUtils {
    static constexpr float AVERAGE_HEART_BPM = 72.0f;
    static constexpr float SECONDS_PER_HEARTBEAT = 60.0f / 72.0f;
    static constexpr int MAX_EXPONENT = 127;

    // Components.
    static engine::Vector3 WithX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 WithY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 WithZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector2 WithX(engine::Vector2 v, float x) { return {x, v.y}; }
    static engine::Vector2 WithY(engine::Vector2 v, float y) { return {v.x, y}; }
    static engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector2 YZ(engine::Vector3 v) { return {v.y, v.z}; }
    static engine::Vector2 XZ(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector3 ToVec3XY(engine::Vector2 q, float z) { return {q.x, q.y, z}; }
    static engine::Vector3 ToVec3YZ(engine::Vector2 q, float x) { return {x, q.x, q.y}; }
    static engine::Vector3 ToVec3XZ(engine::Vector2 q, float y) { return {q.x, y, q.y}; }
    static engine::Vector3 SwizzleXZY(engine::Vector3 v) { return {v.x, v.z, v.y}; }
    static engine::Vector2 Multiply(engine::Vector2 a, engine::Vector2 b) { return a * b; }
    static engine::Vector3 Multiply(engine::Vector3 a, engine::Vector3 b) { return a * b; }
    /// a × (1 / b) per component; a zero component of b gives 0.
    static engine::Vector3 Divide(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 LerpUnclamped(engine::Vector3 a, engine::Vector3 b, float ratio) {
        return a * (1.0f - ratio) + b * ratio;
    }
    /// The shorter way round, in degrees, neither clamped nor wrapped.
    static float LerpAngleUnclamped(float a, float b, float ratio);
    static float DistanceSq(engine::Vector3 a, engine::Vector3 b);
    /// Counter-clockwise by a positive angle in radians.
    static engine::Vector2 RotateVec2(engine::Vector2 v, float radians);
    static bool IsValid(float f);
    static bool IsValid(engine::Vector2 v) { return IsValid(v.x) && IsValid(v.y); }
    static bool IsValid(engine::Vector3 v) { return IsValid(v.x) && IsValid(v.y) && IsValid(v.z); }

    // Numbers.
    /// Values from 20 up rounded down to their leading digit (99 → 90, 1999 → 1000); below 20 unchanged.
    static int FloorToLeadingDigit(int value);
    static float Product(std::span<const float> values);
    static float Average(std::span<const float> values);
    static float Sum(std::span<const float> values);
    /// Wraps on 32-bit overflow.
    static int Sum(std::span<const int> values);
    /// Of a sorted copy; the even case averages the middle two (ints truncating toward zero); 0 when empty.
    static int Median(std::span<const int> values);
    static float Median(std::span<const float> values);
    /// ((index rem n) + n) rem n; n must not be 0 (0 gives 0 and logs an error).
    static int GetWrappedIndex(int index, int n);
    static int CountSparseBits(int value);
    static int CountBitsMIT(int value);

    // Geometry.
    static engine::Vector3 ClosestPointOnLine(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p);
    static engine::Vector2 ClosestPointOnLine(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p);
    static float LineDistanceToPointSq(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p);
    static float LineDistanceToPointSq(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p);
    /// On the segment from the ray's origin to origin + direction × 1000.
    static engine::Vector3 ClosestPointOnRay(const engine::Ray& ray, engine::Vector3 p);
    static float RayDistanceToPointSq(const engine::Ray& ray, engine::Vector3 p);
    static float DistanceBetweenLineSegments(engine::Vector3 a0, engine::Vector3 a1, engine::Vector3 b0,
                                             engine::Vector3 b1);
    /// The offset from a0 of segment a's point closest to segment b.
    static engine::Vector3 ClosestPointOnLineToOtherLine(engine::Vector3 a0, engine::Vector3 a1,
                                                         engine::Vector3 b0, engine::Vector3 b1);
    /// The point on line A closest to line B; false (and zero) for parallel lines.
    static bool ClosestPointOnRayAToRayB(engine::Vector3& result, engine::Vector3 originA,
                                         engine::Vector3 directionA, engine::Vector3 originB,
                                         engine::Vector3 directionB);
    /// Distance from a point to the origin-centred axis-aligned ellipse, and the closest point on it.
    static float DistancePointEllipse(engine::Vector2 radii, engine::Vector2 point, engine::Vector2& closest);
    /// The first-quadrant case: e0 ≥ e1 > 0, y0 ≥ 0, y1 ≥ 0.
    static float DistancePointEllipseSpecial(const float e[2], const float y[2], float x[2]);
    /// Strictly inside.
    static bool NormalisedPointInsideEllipse(engine::Vector2 radii, engine::Vector2 point);
};

}  // namespace sy
