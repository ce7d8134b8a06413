#pragma once
// FieldReader: reads an authored JSON object with errors that name the file and the field.
#include <nlohmann/json.hpp>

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
