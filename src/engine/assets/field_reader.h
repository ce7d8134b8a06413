#pragma once
// FieldReader: reads an authored JSON object with errors that name the file and the field.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A malformed asset: "level_worlds/mons_1.json: field 'tracks[2].gates': expected array, got string".
class AssetError : public std::runtime_error {
  public:
    AssetError(std::string file, std::string field, const std::string& what);
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

  private:
    std::string file_;
    std::string field_;
};

/// Parses authored JSON text; malformed text is an AssetError naming the file.
nlohmann::json ParseJsonText(const std::string& text, const std::string& file);

/// A JSON number that is a whole number within int range (2.0 counts, 2.5 and 4294967296 do not).
std::optional<int> ExactInt(const nlohmann::json& v);

/// Whether the JSON number `v` fits T: a float read as an integer must lie in the integer's range (its
/// conversion is undefined otherwise) and a double read as a float in the float's range.
template <typename T>
bool NumberFits(const nlohmann::json& v) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        using Limits = std::numeric_limits<T>;
        if (v.is_number_unsigned())
            return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
        if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) return i >= Limits::min() && i <= Limits::max();
            return i >= 0 && static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(Limits::max());
        }
        if (v.is_number_float()) {
            const double t = std::trunc(v.get<double>());
            // 2^(bits) and -2^(bits-1) are exact doubles, unlike the largest values of 64-bit types.
            const double top = std::ldexp(1.0, Limits::digits);
            const double bottom = std::is_signed_v<T> ? -top : 0.0;
            return std::isfinite(t) && t >= bottom && t < top;
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (v.is_number_float()) return std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
    }
    return true;
}

class FieldReader {
  public:
    FieldReader(const nlohmann::json& j, std::string file, std::string path = {});

    const nlohmann::json& json() const { return *json_; }
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    bool Has(std::string_view key) const;

    /// A field that must be there.
    template <typename T>
    T Get(std::string_view key) const {
        const nlohmann::json& v = At(key);
        return Convert<T>(v, key);
    }
    /// A field that may be missing (then `fallback`); present with the wrong type is an error.
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        auto it = json_->find(key);
        if (it == json_->end() || it->is_null()) return fallback;
        return Convert<T>(*it, key);
    }
    /// Reads into `out` when present; keeps its current value (the default) when missing.
    template <typename T>
    void Read(std::string_view key, T& out) const {
        out = Get<T>(key, std::move(out));
    }
    /// An object member that must be there.
    FieldReader Child(std::string_view key) const;
    /// The elements of an array member (empty when missing); each element read with its index in the path.
    std::vector<FieldReader> Array(std::string_view key) const;
    /// The same reader over each element of this reader's own array.
    std::vector<FieldReader> Elements() const;

    [[noreturn]] void Fail(std::string_view key, const std::string& what) const;
    std::string FieldPath(std::string_view key) const;

  private:
    const nlohmann::json& At(std::string_view key) const;
    template <typename T>
    T Convert(const nlohmann::json& v, std::string_view key) const {
        if constexpr (std::is_arithmetic_v<T>) {
            if (v.is_number() && !NumberFits<T>(v)) Fail(key, v.dump() + " is out of range");
        }
        try {
            return v.get<T>();
        } catch (const nlohmann::json::exception& e) {
            Fail(key, std::string("wrong type (") + v.type_name() + "): " + e.what());
        }
    }

    const nlohmann::json* json_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
