#pragma once
// JSON forms of the engine's value types. Vectors, quaternions, colours, rects and bounds are written as
// objects of named members ({"x":..,"y":..,"z":..}) and read from either that object or an array of the
// members in order ([x, y, z]). Anything else is a nlohmann type_error; a missing member an out_of_range.
// Color32 members are integers 0..255. Works with both nlohmann::json and nlohmann::ordered_json.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/math/types.h"

namespace engine::json_detail {

template <typename J>
[[noreturn]] void ThrowType(const J& j, const std::string& what) {
    throw nlohmann::json::type_error::create(302, what, &j);
}

/// A number (not a boolean, not a string) as a float.
template <typename J>
float ReadFloat(const J& j, const char* typeName) {
    if (!j.is_number()) {
        ThrowType(
            j, std::string("type must be number for a member of ") + typeName + ", but is " + j.type_name());
    }
    // A double beyond the float range has no float value (converting it is undefined).
    const double d = j.template get<double>();
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw nlohmann::json::out_of_range::create(
            406, std::string("member of ") + typeName + " out of float range: " + j.dump(), &j);
    }
    return static_cast<float>(d);
}

/// A whole number within [lo, hi]; 2.0 counts as whole, 2.5 does not.
template <typename J>
int ReadInt(const J& j, const char* typeName, long long lo = std::numeric_limits<int>::min(),
            long long hi = std::numeric_limits<int>::max()) {
    if (!j.is_number()) {
        ThrowType(
            j, std::string("type must be number for a member of ") + typeName + ", but is " + j.type_name());
    }
    const double d = j.template get<double>();
    if (std::floor(d) != d)
        ThrowType(j, std::string("type must be a whole number for a member of ") + typeName);
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
        throw nlohmann::json::out_of_range::create(
            406, std::string("member of ") + typeName + " out of range: " + j.dump(), &j);
    }
    return static_cast<int>(d);
}

/// The members of `j` named `names[0..count)`, from an object or from an array of at least `required`
/// and at most `count` elements. `read(element, index)` stores one member; members not given keep their
/// value (only those past `required` may be left out).
template <typename J, typename Read>
void ReadMembers(const J& j, const char* const* names, std::size_t count, std::size_t required,
                 const char* typeName, Read read) {
    if (j.is_array()) {
        if (j.size() < required || j.size() > count) {
            ThrowType(j, std::string("type must be an array of ") + std::to_string(required) +
                             (required == count ? "" : " to " + std::to_string(count)) + " numbers for " +
                             typeName + ", but has " + std::to_string(j.size()) + " elements");
        }
        for (std::size_t i = 0; i < j.size(); ++i)
            read(j[i], i);
    } else if (j.is_object()) {
        for (std::size_t i = 0; i < count; ++i) {
            if (i >= required && !j.contains(names[i])) continue;
            read(j.at(names[i]), i);
        }
    } else {
        ThrowType(j, std::string("type must be an array or an object for ") + typeName + ", but is " +
                         j.type_name());
    }
}

inline constexpr const char* XYZW[] = {"x", "y", "z", "w"};
inline constexpr const char* RGBA[] = {"r", "g", "b", "a"};
inline constexpr const char* RECT[] = {"x", "y", "width", "height"};

template <glm::length_t L, typename T>
constexpr const char* VecName() {
    if constexpr (std::is_integral_v<T>) {
        return L == 2 ? "Vector2Int" : L == 3 ? "Vector3Int" : "Vector4Int";
    } else {
        return L == 2 ? "Vector2" : L == 3 ? "Vector3" : "Vector4";
    }
}

}  // namespace engine::json_detail

namespace nlohmann {

/// Vector2/3/4 and their integer twins: members x, y, z, w as far as the vector goes.
template <glm::length_t L, typename T>
struct adl_serializer<glm::vec<L, T, glm::defaultp>> {
    using Vec = glm::vec<L, T, glm::defaultp>;

    template <typename J>
    static void to_json(J& j, const Vec& v) {
        j = J::object();
        for (glm::length_t i = 0; i < L; ++i)
            j[engine::json_detail::XYZW[i]] = v[i];
    }
    template <typename J>
    static void from_json(const J& j, Vec& v) {
        constexpr const char* name = engine::json_detail::VecName<L, T>();
        engine::json_detail::ReadMembers(j, engine::json_detail::XYZW, L, L, name,
                                         [&](const J& e, std::size_t i) {
                                             const auto k = static_cast<glm::length_t>(i);
                                             if constexpr (std::is_integral_v<T>) {
                                                 v[k] = engine::json_detail::ReadInt(e, name);
                                             } else {
                                                 v[k] = engine::json_detail::ReadFloat(e, name);
                                             }
                                         });
    }
};

/// Members x, y, z, w (w is the real part), as the array [x, y, z, w] too.
template <>
struct adl_serializer<glm::quat> {
    template <typename J>
    static void to_json(J& j, const glm::quat& q) {
        j = J::object();
        j["x"] = q.x;
        j["y"] = q.y;
        j["z"] = q.z;
        j["w"] = q.w;
    }
    template <typename J>
    static void from_json(const J& j, glm::quat& q) {
        float c[4] = {0, 0, 0, 1};
        engine::json_detail::ReadMembers(
            j, engine::json_detail::XYZW, 4, 4, "Quaternion",
            [&](const J& e, std::size_t i) { c[i] = engine::json_detail::ReadFloat(e, "Quaternion"); });
        q = glm::quat(c[3], c[0], c[1], c[2]);
    }
};

}  // namespace nlohmann

namespace engine {

// Alpha may be left out (opaque): [r, g, b] or {"r":..,"g":..,"b":..}.
template <typename J>
void to_json(J& j, const Color& c) {
    j = J::object();
    j["r"] = c.r;
    j["g"] = c.g;
    j["b"] = c.b;
    j["a"] = c.a;
}
template <typename J>
void from_json(const J& j, Color& c) {
    float v[4] = {0, 0, 0, 1};
    json_detail::ReadMembers(j, json_detail::RGBA, 4, 3, "Color",
                             [&](const J& e, std::size_t i) { v[i] = json_detail::ReadFloat(e, "Color"); });
    c = Color(v[0], v[1], v[2], v[3]);
}

// Integers 0..255; alpha may be left out (255).
template <typename J>
void to_json(J& j, const Color32& c) {
    j = J::object();
    j["r"] = static_cast<int>(c.r);
    j["g"] = static_cast<int>(c.g);
    j["b"] = static_cast<int>(c.b);
    j["a"] = static_cast<int>(c.a);
}
template <typename J>
void from_json(const J& j, Color32& c) {
    int v[4] = {0, 0, 0, 255};
    json_detail::ReadMembers(j, json_detail::RGBA, 4, 3, "Color32", [&](const J& e, std::size_t i) {
        v[i] = json_detail::ReadInt(e, "Color32", 0, 255);
    });
    c = Color32(static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
                static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3]));
}

// {"x":..,"y":..,"width":..,"height":..} or [x, y, width, height].
template <typename J>
void to_json(J& j, const Rect& r) {
    j = J::object();
    j["x"] = r.x;
    j["y"] = r.y;
    j["width"] = r.width;
    j["height"] = r.height;
}
template <typename J>
void from_json(const J& j, Rect& r) {
    float v[4] = {0, 0, 0, 0};
    json_detail::ReadMembers(j, json_detail::RECT, 4, 4, "Rect",
                             [&](const J& e, std::size_t i) { v[i] = json_detail::ReadFloat(e, "Rect"); });
    r = Rect{v[0], v[1], v[2], v[3]};
}

// {"center":{..},"extents":{..}} or [cx, cy, cz, ex, ey, ez].
template <typename J>
void to_json(J& j, const Bounds& b) {
    j = J::object();
    j["center"] = b.center;
    j["extents"] = b.extents;
}
template <typename J>
void from_json(const J& j, Bounds& b) {
    if (j.is_array()) {
        if (j.size() != 6) {
            json_detail::ThrowType(j, "type must be an array of 6 numbers for Bounds, but has " +
                                          std::to_string(j.size()) + " elements");
        }
        for (int i = 0; i < 3; ++i) {
            b.center[i] = json_detail::ReadFloat(j[i], "Bounds");
            b.extents[i] = json_detail::ReadFloat(j[i + 3], "Bounds");
        }
    } else if (j.is_object()) {
        b.center = j.at("center").template get<Vector3>();
        b.extents = j.at("extents").template get<Vector3>();
    } else {
        json_detail::ThrowType(
            j, std::string("type must be an array or an object for Bounds, but is ") + j.type_name());
    }
}

}  // namespace engine
