/*
 * Supplies stateless arithmetic, bit-counting and closest-point functions. The squared-distance
 * functions for lines and rays first find the closest point and then measure to it, and a ray is
 * handled as a long segment. Both segment-to-segment functions take their answer from
 * ClosestSegmentParams. DistancePointEllipse mirrors and reorders its input so that
 * DistancePointEllipseSpecial has one quadrant to solve, then maps the result back.
 */
#include "core/utils/math_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/log/log.h"

namespace sy {

using engine::Vector2;
using engine::Vector3;

std::string Line::ToString() const {
    return fmt::format("[Line ({0}, {1})->({2}, {3})]", A.x, A.y, B.x, B.y);
}

Vector3 MathUtils::Divide(Vector3 a, Vector3 b) {
    auto d = [](float x, float y) { return y == 0.0f ? 0.0f : x * (1.0f / y); };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

float MathUtils::LerpAngleUnclamped(float a, float b, float ratio) {
    // The two corrections bring the difference into (-180, 180]. From 350 to 10 it is -340, which
    // becomes 20, so a ratio of 0.5 gives 360 and not 180.
    float d = std::fmod(b - a, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return a + d * ratio;
}

float MathUtils::DistanceSq(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

Vector2 MathUtils::RotateVec2(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.y * c + v.x * s};
}

bool MathUtils::IsValid(float f) {
    return std::isfinite(f);
}

int MathUtils::FloorToLeadingDigit(int value) {
    if (value < 20) return value;
    // Comparing p with a tenth of the value finds the power of ten of the leading digit. For 256,
    // q is 25, p grows from 10 to 100, and 256 / 100 * 100 gives 200.
    const int q = value / 10;
    long long p = 10;
    while (p < q)
        p *= 10;
    return static_cast<int>((value / p) * p);
}

float MathUtils::Product(std::span<const float> values) {
    float p = 1.0f;
    for (float v : values)
        p *= v;
    return p;
}

float MathUtils::Sum(std::span<const float> values) {
    float s = 0.0f;
    for (float v : values)
        s += v;
    return s;
}

int MathUtils::Sum(std::span<const int> values) {
    // Added as unsigned because signed overflow is undefined in C++, while unsigned addition
    // wraps.
    std::uint32_t s = 0;
    for (int v : values)
        s += static_cast<std::uint32_t>(v);
    return static_cast<int>(s);
}

float MathUtils::Average(std::span<const float> values) {
    return values.empty() ? 0.0f : Sum(values) / static_cast<float>(values.size());
}

int MathUtils::Median(std::span<const int> values) {
    if (values.empty()) return 0;
    std::vector<int> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    if (n % 2 == 1) return sorted[n / 2];
    // Widened before adding, since two middle values near the int limit would overflow their sum.
    return static_cast<int>((static_cast<long long>(sorted[n / 2 - 1]) + sorted[n / 2]) / 2);
}

float MathUtils::Median(std::span<const float> values) {
    if (values.empty()) return 0.0f;
    std::vector<float> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    if (n % 2 == 1) return sorted[n / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) * 0.5f;
}

int MathUtils::GetWrappedIndex(int index, int n) {
    if (n == 0) {
        engine::Log::Error("GetWrappedIndex of {0} over no elements", index);
        return 0;
    }
    // The remainder takes the sign of index, so n is added and the remainder taken again: -1 over
    // 5 gives -1, then 4.
    return ((index % n) + n) % n;
}

int MathUtils::CountSparseBits(int value) {
    auto v = static_cast<std::uint32_t>(value);
    int count = 0;
    while (v != 0) {
        // Clears the lowest set bit, so the loop runs once per set bit; -1 takes 32 rounds.
        v &= v - 1;
        ++count;
    }
    return count;
}

int MathUtils::CountBitsMIT(int value) {
    auto v = static_cast<std::uint32_t>(value);
    // Adds neighbouring bits in parallel, first into 2-bit counts, then 4-bit, then one count per
    // byte. The multiplication sums the four bytes into the top one, which the shift brings down.
    // 0xFF goes through 0xAA, 0x44 and 0x08 to 8.
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    v = (v + (v >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((v * 0x01010101u) >> 24);
}

Vector3 MathUtils::ClosestPointOnLine(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 d = b - a;
    // The projection of p as a fraction of the way from a to b. Clamping it below makes this a
    // segment query; a and b must differ, as their squared distance is the divisor.
    const float t = glm::dot(p - a, d) / glm::dot(d, d);
    if (t < 0.0f) return a;
    if (t > 1.0f) return b;
    return a + d * t;
}

Vector2 MathUtils::ClosestPointOnLine(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 d = b - a;
    const float t = glm::dot(p - a, d) / glm::dot(d, d);
    if (t < 0.0f) return a;
    if (t > 1.0f) return b;
    return a + d * t;
}

float MathUtils::LineDistanceToPointSq(Vector3 a, Vector3 b, Vector3 p) {
    return DistanceSq(ClosestPointOnLine(a, b, p), p);
}

float MathUtils::LineDistanceToPointSq(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 d = ClosestPointOnLine(a, b, p) - p;
    return glm::dot(d, d);
}

Vector3 MathUtils::ClosestPointOnRay(const engine::Ray& ray, Vector3 p) {
    // A point behind the origin clamps to the origin, and the reach grows with the length of the
    // direction.
    return ClosestPointOnLine(ray.origin, ray.origin + ray.direction * 1000.0f, p);
}

float MathUtils::RayDistanceToPointSq(const engine::Ray& ray, Vector3 p) {
    return DistanceSq(ClosestPointOnRay(ray, p), p);
}

namespace {
constexpr float SMALL = 1e-6f;

struct SegmentParams {
    float s;
    float t;
};

// Gives the fractions along both segments where they come closest. Numerators and denominators
// stay apart until the end, so each 0..1 test is made without dividing. For (0,0,0)-(1,0,0) and
// (2,1,0)-(2,3,0), sNum is 8 against a den of 4 and is cut to 4; tNum becomes -2 and is raised to
// 0; -D is 2, above A, so s stays 1 and t is 0.
SegmentParams ClosestSegmentParams(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1) {
    const Vector3 u = a1 - a0, v = b1 - b0, w = a0 - b0;
    const float A = glm::dot(u, u), B = glm::dot(u, v), C = glm::dot(v, v), D = glm::dot(u, w),
                E = glm::dot(v, w);
    const float den = A * C - B * B;
    float sNum, sDen = den, tNum, tDen = den;
    if (den < SMALL) {
        // The segments are nearly parallel, or one is nearly a point, so den can't be divided by;
        // s is fixed at the start of a and t follows from it.
        sNum = 0.0f;
        sDen = 1.0f;
        tNum = E;
        tDen = C;
    } else {
        sNum = B * E - C * D;
        tNum = A * E - B * D;
        if (sNum < 0.0f) {
            sNum = 0.0f;
            tNum = E;
            tDen = C;
        } else if (sNum > sDen) {
            sNum = sDen;
            tNum = E + B;
            tDen = C;
        }
    }
    if (tNum < 0.0f) {
        tNum = 0.0f;
        // Clamping t moves the point on b, so s has to be worked out again for that end and
        // clamped in its turn.
        if (-D < 0.0f) {
            sNum = 0.0f;
        } else if (-D > A) {
            sNum = sDen;
        } else {
            sNum = -D;
            sDen = A;
        }
    } else if (tNum > tDen) {
        tNum = tDen;
        if (-D + B < 0.0f) {
            sNum = 0.0f;
        } else if (-D + B > A) {
            sNum = sDen;
        } else {
            sNum = -D + B;
            sDen = A;
        }
    }
    return {std::fabs(sNum) < SMALL ? 0.0f : sNum / sDen, std::fabs(tNum) < SMALL ? 0.0f : tNum / tDen};
}
}  // namespace

float MathUtils::DistanceBetweenLineSegments(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1) {
    const SegmentParams p = ClosestSegmentParams(a0, a1, b0, b1);
    return glm::length((a0 - b0) + p.s * (a1 - a0) - p.t * (b1 - b0));
}

Vector3 MathUtils::ClosestPointOnLineToOtherLine(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1) {
    return ClosestSegmentParams(a0, a1, b0, b1).s * (a1 - a0);
}

bool MathUtils::ClosestPointOnRayAToRayB(Vector3& result, Vector3 originA, Vector3 dA, Vector3 originB,
                                         Vector3 dB) {
    result = Vector3(0.0f);
    const float A = glm::dot(dA, dA), B = glm::dot(dA, dB), C = glm::dot(dB, dB);
    const float den = A * C - B * B;
    if (den == 0.0f) return false;
    const Vector3 r = originA - originB;
    const float D = glm::dot(dA, r), E = glm::dot(dB, r);
    const float s = (B * E - C * D) / den;
    // Dividing by den means the directions need not be unit length. s isn't clamped, so the point
    // can lie behind originA.
    result = originA + dA * s;
    return true;
}

float MathUtils::DistancePointEllipseSpecial(const float e[2], const float y[2], float x[2]) {
    constexpr float ZERO = 1e-4f;
    if (y[1] > ZERO) {
        if (y[0] > ZERO) {
            const float es0 = e[0] * e[0], es1 = e[1] * e[1];
            const float ey0 = e[0] * y[0], ey1 = e[1] * y[1];
            // The closest point has the form e² * y / (t + e²) on each axis, and t is the root
            // that puts it on the ellipse. The function f falls as t grows; at t0 it is at least 0
            // and at t1 at most 0, so bisection between them finds the root.
            float t0 = -es1 + ey1;
            float t1 = -es1 + std::sqrt(ey0 * ey0 + ey1 * ey1);
            float t = t0;
            for (int i = 0; i < 2 * MAX_EXPONENT; ++i) {
                t = (t0 + t1) * 0.5f;
                // The midpoint equals an end once no float lies between them, so further halving
                // would change nothing.
                if (t == t0 || t == t1) break;
                const float r0 = ey0 / (t + es0), r1 = ey1 / (t + es1);
                const float f = r0 * r0 + r1 * r1 - 1.0f;
                if (f > 0.0f) {
                    t0 = t;
                } else if (f < 0.0f) {
                    t1 = t;
                } else {
                    break;
                }
            }
            x[0] = es0 * y[0] / (t + es0);
            x[1] = es1 * y[1] / (t + es1);
            const float d0 = x[0] - y[0], d1 = x[1] - y[1];
            return std::sqrt(d0 * d0 + d1 * d1);
        }
        x[0] = 0.0f;
        x[1] = e[1];
        return std::fabs(y[1] - e[1]);
    }
    const float den0 = e[0] * e[0] - e[1] * e[1];
    const float num0 = e[0] * y[0];
    // On the major axis, a point near the centre is closer to the flank than to the tip. With e =
    // (2, 1) and y = (1, 0), xi is 2/3 and the distance about 0.816, while the tip is 1 away.
    if (num0 < den0) {
        const float xi = num0 / den0;
        x[0] = e[0] * xi;
        x[1] = e[1] * std::sqrt(std::fabs(1.0f - xi * xi));
        const float d0 = x[0] - y[0];
        return std::sqrt(d0 * d0 + x[1] * x[1]);
    }
    x[0] = e[0];
    x[1] = 0.0f;
    return std::fabs(y[0] - e[0]);
}

// Example: radii (1, 2) and point (-3, 0) are solved as e = (2, 1), y = (0, 3), which gives (0, 1)
// at distance 2; swapping back and restoring the sign makes closest (-1, 0).
float MathUtils::DistancePointEllipse(Vector2 radii, Vector2 point, Vector2& closest) {
    const float e[2] = {radii.x, radii.y};
    const float y[2] = {point.x, point.y};
    const bool reflect[2] = {y[0] < 0.0f, y[1] < 0.0f};
    // Order the axes by decreasing semi-axis; equal semi-axes keep their order.
    const int order[2] = {e[0] < e[1] ? 1 : 0, e[0] < e[1] ? 0 : 1};
    int inverse[2];
    inverse[order[0]] = 0;
    inverse[order[1]] = 1;
    float re[2], ry[2], rx[2];
    for (int i = 0; i < 2; ++i) {
        re[i] = e[order[i]];
        ry[i] = reflect[order[i]] ? -y[order[i]] : y[order[i]];
    }
    const float distance = DistancePointEllipseSpecial(re, ry, rx);
    float x[2];
    for (int i = 0; i < 2; ++i) {
        const int j = inverse[i];
        x[i] = reflect[i] ? -rx[j] : rx[j];
    }
    closest = {x[0], x[1]};
    return distance;
}

bool MathUtils::NormalisedPointInsideEllipse(Vector2 radii, Vector2 point) {
    // Scaling by the radii turns the ellipse into the unit circle; both radii must be non-zero.
    const float a = point.x / radii.x, b = point.y / radii.y;
    return a * a + b * b < 1.0f;
}

}  // namespace sy
