#pragma once
// Float helpers with the conventions the game's code was written against (angles in degrees, Sign(0) = 1,
// Lerp clamped), and the matching Vector3 helpers.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/types.h"

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
/// The smallest positive float (a denormal).
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Equal within a relative 1e-6 (or a few Epsilons near zero).
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

inline constexpr float Clamp(float v, float min, float max) {
    return v < min ? min : (v > max ? max : v);
}
inline constexpr int Clamp(int v, int min, int max) {
    return v < min ? min : (v > max ? max : v);
}
inline constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

/// 1 for zero and positive values, -1 for negative ones.
inline constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Where v lies between a and b, clamped to 0..1; 0 when a == b.
inline constexpr float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

/// current moved towards target by at most maxDelta (a negative maxDelta moves away).
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

/// Between from and to with a smooth start and end (3t^2 - 2t^3 of t clamped to 0..1).
inline constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

/// Follows target like a critically damped spring that takes about smoothTime to get there, never faster
/// than maxSpeed and without overshooting. `velocity` carries the state between calls. A deltaTime of 0
/// or less leaves everything unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// t wrapped into [0, length).
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
/// t bouncing between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

/// The shortest signed difference from current to target, in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
/// Lerp of angles in degrees, the shorter way round (t clamped to 0..1).
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

}  // namespace engine::Mathf

namespace engine::vec3 {

inline float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(b - a);
}
/// current moved towards target by at most maxDistanceDelta.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
/// v without its component along the plane's normal (the normal need not be unit length).
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
/// The unsigned angle between two directions in degrees, 0..180; 0 when either is (near) zero.
float Angle(const Vector3& from, const Vector3& to);
/// Angle() with the sign of the turn about `axis` (positive when counter-clockwise looking down the
/// axis, that is when cross(from, to) points along it; 0 turns count as positive).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
/// Rotates a towards b by the fraction t (clamped) of the angle between them, lerping the length.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);

}  // namespace engine::vec3
