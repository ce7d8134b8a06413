/*
 * Builds and takes apart rotations, converts colours, and answers box, ray and plane queries.
 * Euler and EulerAngles share one order, Y * X * Z, and have to change together. The box queries
 * work on min() and max(), and both Encapsulate overloads end in SetMinMax, which writes the
 * centre and half size back. Plane::Raycast yields a true distance because the Ray constructor
 * normalises the direction.
 */
#include "engine/math/types.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(glm::radians(x), vec3::right);
    const Quaternion qy = glm::angleAxis(glm::radians(y), vec3::up);
    const Quaternion qz = glm::angleAxis(glm::radians(z), vec3::forward);
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
    // Decompose R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    // asin gives x in -90..90, so a steeper pitch comes back as other numbers for the same
    // rotation: Euler(100, 0, 0) returns about (80, 180, 180).
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = +-90 cos(x) is almost 0, so the atan2 calls above would work on noise. Y and Z
        // then turn about the same axis, so y takes the whole turn and z is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float rad) {
        float d = glm::degrees(rad);
        d = std::fmod(d, 360.0f);
        if (d < 0.0f) d += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360.0f, which has to become 0.
        if (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return IdentityQuaternion();
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // forward is parallel to up: pick any perpendicular right.
        r = glm::cross(std::abs(f.y) < 0.99f ? vec3::up : vec3::forward, f);
    }
    r = glm::normalize(r);
    // Recomputed from f and r, so the three columns are perpendicular even when `up` was tilted.
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 Color32::FromColor(const Color& c) {
    auto byte = [](float v) {
        // Clamped first so the result fits a byte; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

// A default Bounds is the point at the origin, so a box grown from one keeps the origin inside.
void Bounds::Encapsulate(const Vector3& p) {
    SetMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// Boxes that only touch count as intersecting, unlike Rect::Overlaps.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    return glm::clamp(p, min(), max());
}

float Bounds::SqrDistance(const Vector3& p) const {
    const Vector3 d = p - ClosestPoint(p);
    return glm::dot(d, d);
}

Ray::Ray(const Vector3& o, const Vector3& d) : origin(o) {
    direction = glm::dot(d, d) > 0.0f ? glm::normalize(d) : Vector3(0.0f, 0.0f, 1.0f);
}

Plane::Plane(const Vector3& n, const Vector3& point) {
    normal = glm::normalize(n);
    distance = -glm::dot(normal, point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float vdot = glm::dot(ray.direction, normal);
    // Minus the origin's signed distance. From (0, 10, 0) straight down onto y = 0, vdot is -1 and
    // ndot -10, so enter is 10; a plane behind the ray gives a negative enter and false.
    const float ndot = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(vdot) < 1e-8f) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

}  // namespace engine
