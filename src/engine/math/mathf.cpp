/*
 * Holds the longer scalar and vector helpers: damped following, stepping, projection, angles and
 * spherical interpolation. They are stateless; SmoothDamp's velocity belongs to the caller, who
 * passes the same variable back on each step. Most of the branches deal with zero lengths, or with
 * rounding that would otherwise reach a division or acos.
 */
#include "engine/math/mathf.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Written negated so that NaN is caught along with zero and negative steps; velocity stays
    // untouched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    // A critically damped spring, integrated with a cheap approximation of exp(-omega * dt).
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // With smoothTime 0.5 and deltaTime 0.1, omega is 4, x is 0.4 and decay about 0.6703, close to
    // exp(-0.4).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target nearer: maxSpeed 10 and smoothTime 0.5 allow a gap of 5,
    // so going from 0 to 100 aims at 5 for this step. The real target stays in `goal` for the
    // overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = target;
    const float limitedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // Never pass the goal: stop on it instead.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

Vector3 vec3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sq = glm::dot(to, to);
    // A negative step moves away from the target. Without the sign test its square would pass as
    // reach: a step of -5 at distance 5 would land on the target.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

Vector3 vec3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sq = glm::dot(planeNormal, planeNormal);
    if (sq < std::numeric_limits<float>::epsilon()) return v;
    // Dividing by the squared length lets the normal have any length: (1, 2, 0) with normal (0, 2,
    // 0) gives (1, 0, 0).
    return v - planeNormal * (glm::dot(v, planeNormal) / sq);
}

float vec3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float vec3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The sign tells whether the turn's cross product points along the axis or against it;
    // opposite axes give opposite signs.
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 vec3::Slerp(const Vector3& a, const Vector3& b, float t) {
    // The ends exactly, which the trigonometry below only comes close to.
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    const float lenA = glm::length(a);
    const float lenB = glm::length(b);
    // A vector this short has no reliable direction, so the blend is a straight one.
    if (lenA < 1e-6f || lenB < 1e-6f) return a + (b - a) * t;
    const Vector3 dirA = a / lenA;
    const Vector3 dirB = b / lenB;
    const float length = lenA + (lenB - lenA) * t;
    const float cosine = Mathf::Clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // Nearly parallel directions leave almost nothing to build ortho from, so they are blended
    // linearly and renormalized.
    if (angle < 1e-5f) return glm::normalize(dirA + (dirB - dirA) * t) * length;

    // The unit direction at right angles to dirA in the plane of the turn; for opposite directions the
    // plane is any one through dirA.
    Vector3 ortho = dirB - dirA * cosine;
    if (glm::dot(ortho, ortho) < 1e-10f) {
        // The helper axis switches when dirA lies close to x, since a cross product with a
        // parallel axis would vanish.
        ortho = glm::cross(dirA, std::abs(dirA.x) < 0.9f ? vec3::right : vec3::up);
    }
    ortho = glm::normalize(ortho);
    const float turned = angle * t;
    // Direction and length blend separately: (2, 0, 0) to (0, 4, 0) at t = 0.5 turns 45 degrees
    // with length 3, about (2.12, 2.12, 0).
    return (dirA * std::cos(turned) + ortho * std::sin(turned)) * length;
}

}  // namespace engine
