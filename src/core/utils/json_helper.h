#pragma once
// JsonHelper: the JSON forms of the game's own data (the save, the analytics queue, key-chain records).
//
// Vectors are written as {"x","y"(,"z","w")}, colours as {"r","g","b","a"} and 32-bit colours as the same
// members holding the bytes 0..255. Floats are written in the shortest text that reads back to the same
// single-precision value ("0.1", not the double 0.10000000149011612), so a saved text is the same on every
// write of the same data; NaN and infinity are written as null. Reading reuses the engine's forms
// (engine/math/json.h), which take the same objects.
//
// Types of the game give their form through to_json/from_json (nlohmann's ADL hooks); a member that is a
// vector or colour is written with JsonHelper::ToJson so that it takes the form above.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/math/types.h"

namespace sy {

using OrderedJson = nlohmann::ordered_json;

/// The JSON number for a float: the double whose shortest text is the float's shortest text.
double JsonFloat(float value);

struct VectorConverter {
    template <typename T>
    static constexpr bool CanConvert =
        std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
        std::is_same_v<T, engine::Vector4>;

    template <glm::length_t L>
    static OrderedJson WriteJson(const glm::vec<L, float, glm::defaultp>& v) {
        OrderedJson j = OrderedJson::object();
        for (glm::length_t i = 0; i < L; ++i)
            j[engine::json_detail::XYZW[i]] = JsonFloat(v[i]);
        return j;
    }
    /// Every member must be there (a missing one throws nlohmann's out_of_range).
    template <typename T, typename J>
    static T ReadJson(const J& j) {
        static_assert(CanConvert<T>, "Can only read Vector2,3,4");
        return j.template get<T>();
    }
};

struct ColorConverter {
    template <typename T>
    static constexpr bool CanConvert = std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Color32>;

    static OrderedJson WriteJson(const engine::Color& c);
    /// The bytes as integers 0..255.
    static OrderedJson WriteJson(const engine::Color32& c);
    /// A Color32 is read back from its bytes (a member outside 0..255 or with a fraction fails the read).
    template <typename T, typename J>
    static T ReadJson(const J& j) {
        static_assert(CanConvert<T>, "Can only read Color and Color32");
        return j.template get<T>();
    }
};

/// {"cx","cy","cz","ex","ey","ez"}: centre and extents (half the size). Not used by the save.
struct BoundsConverter {
    template <typename T>
    static constexpr bool CanConvert = std::is_same_v<T, engine::Bounds>;

    static OrderedJson WriteJson(const engine::Bounds& b);
    template <typename J>
    static engine::Bounds ReadJson(const J& j) {
        engine::Bounds b;
        b.center = {Float(j.at("cx")), Float(j.at("cy")), Float(j.at("cz"))};
        b.extents = {Float(j.at("ex")), Float(j.at("ey")), Float(j.at("ez"))};
        return b;
    }

  private:
    template <typename J>
    static float Float(const J& j) {
        return engine::json_detail::ReadFloat(j, "Bounds");
    }
};

/// {"value": mask} for a 32-bit layer mask. Not used by the save.
struct LayerMaskConverter {
    static OrderedJson WriteJson(std::int32_t mask);
    template <typename J>
    static std::int32_t ReadJson(const J& j) {
        return engine::json_detail::ReadInt(j.at("value"), "LayerMask");
    }
};

/// How a text is written: the game's own data is always compact.
struct JsonWriterSettings {
    bool prettyPrint = false;
};

struct JsonReaderSettings {};

class JsonHelper {
  public:
    static JsonWriterSettings MakeWriterSettings() { return {}; }
    static JsonReaderSettings MakeReaderSettings() { return {}; }

    /// The JSON of a value: vectors and colours in the converters' forms, everything else by its to_json.
    template <typename T>
    static OrderedJson ToJson(const T& value) {
        if constexpr (VectorConverter::CanConvert<T> || ColorConverter::CanConvert<T>) {
            if constexpr (VectorConverter::CanConvert<T>) {
                return VectorConverter::WriteJson(value);
            } else {
                return ColorConverter::WriteJson(value);
            }
        } else if constexpr (std::is_same_v<T, float>) {
            return JsonFloat(value);
        } else {
            return OrderedJson(value);
        }
    }
    /// The value read from JSON; throws nlohmann's errors when the JSON does not hold a T.
    template <typename T, typename J>
    static T FromJson(const J& j) {
        return j.template get<T>();
    }

    static std::string Serialize(const OrderedJson& j,
                                 const JsonWriterSettings& settings = MakeWriterSettings());
    template <typename T>
    static std::string Serialize(const T& value, const JsonWriterSettings& settings = MakeWriterSettings()) {
        return Serialize(ToJson(value), settings);
    }

    /// The value the text holds; none when the text holds null or something that is not a T (logged as a
    /// warning) or is not JSON at all (logged as an error).
    template <typename T>
    static std::optional<T> Deserialize(std::string_view text,
                                        const JsonReaderSettings& settings = MakeReaderSettings()) {
        std::optional<OrderedJson> j = Parse(text, settings);
        if (!j || j->is_null()) return std::nullopt;
        try {
            return FromJson<T>(*j);
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Warning("JSON text does not hold the expected type: {0}", e.what());
            return std::nullopt;
        }
    }
    /// Deserialize, or a default-made T when that gives none.
    template <typename T>
    static T DeserializeOrInstantiate(std::string_view text) {
        std::optional<T> v = Deserialize<T>(text);
        return v ? std::move(*v) : T{};
    }

    /// The parsed text; none (logged) when it is not JSON.
    static std::optional<OrderedJson> Parse(std::string_view text,
                                            const JsonReaderSettings& settings = MakeReaderSettings());
};

}  // namespace sy
