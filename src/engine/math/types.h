#pragma once
// The engine's value types: glm vectors and quaternions under the names the game uses, plus colours,
// rectangles, bounds, rays and planes. Axes: +X right, +Y up, +Z forward.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
}  // namespace vec3

inline Quaternion IdentityQuaternion() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

/// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) {
    return Euler(e.x, e.y, e.z);
}
/// Euler angles in degrees (each in [0, 360)) of a rotation; the inverse of Euler().
Vector3 EulerAngles(const Quaternion& q);
/// Rotation that looks along `forward` with `up` as near to up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::up);
Quaternion AngleAxis(float degrees, const Vector3& axis);

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    static Color Lerp(const Color& a, const Color& b, float t);
    Vector4 ToVector() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    static Color32 FromColor(const Color& c);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& mn, const Vector3& mx);
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& o) const;
    Vector3 ClosestPoint(const Vector3& p) const;
    float SqrDistance(const Vector3& p) const;
};

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // kept normalised

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d);
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  // signed distance of the origin from the plane, along the normal

    Plane() = default;
    Plane(const Vector3& n, const Vector3& point);
    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
    /// True and the distance along the ray when the ray meets the plane in front of its origin.
    bool Raycast(const Ray& ray, float& enter) const;
    Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
};

}  // namespace engine
