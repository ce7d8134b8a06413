/*
 * Turns authored JSON text into values, or into an AssetError that names the file and the field.
 * ParseJsonText refuses bad text first; a FieldReader then walks the tree, and each reader made
 * from it carries the path that led there, so an error deep down still says where it is. Readers
 * only point into the parsed tree, which must outlive them and stay unchanged.
 */
#include "engine/assets/field_reader.h"

#include <fmt/format.h>

#include "engine/assets/json_text_check.h"

namespace engine {

nlohmann::json ParseJsonText(const std::string& text, const std::string& file) {
    if (std::optional<std::string> tooDeep = JsonTextCheck::NestingError(text))
        throw AssetError(file, {}, *tooDeep);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Any error of the parser (a syntax error, a number outside double range such as 1e400, bad
        // UTF-8) makes the text malformed.
        throw AssetError(file, {}, std::string("not valid JSON: ") + e.what());
    }
}

// A float counts when it has no fraction: 3.0 gives 3, while 3.5 or a string gives nothing. The
// range test comes before the conversion to int.
std::optional<int> ExactInt(const nlohmann::json& v) {
    if (!v.is_number() || !NumberFits<int>(v)) return std::nullopt;
    if (v.is_number_float() && std::trunc(v.get<double>()) != v.get<double>()) return std::nullopt;
    return v.get<int>();
}

// The base class is initialised before the members, so the message is formatted before the two
// strings are moved away.
AssetError::AssetError(std::string file, std::string field, const std::string& what)
    : std::runtime_error(field.empty() ? fmt::format("{0}: {1}", file, what)
                                       : fmt::format("{0}: field '{1}': {2}", file, field, what)),
      file_(std::move(file)),
      field_(std::move(field)) {}

FieldReader::FieldReader(const nlohmann::json& j, std::string file, std::string path)
    : json_(&j), file_(std::move(file)), path_(std::move(path)) {}

bool FieldReader::Has(std::string_view key) const {
    // The contains test must come first: the const operator[] may not be given a missing key.
    return json_->is_object() && json_->contains(key) && !(*json_)[std::string(key)].is_null();
}

std::string FieldReader::FieldPath(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    // An empty key means the object itself: under "tracks[2]", "gates" gives "tracks[2].gates" and
    // an empty key gives "tracks[2]".
    if (key.empty()) return path_;
    return path_ + "." + std::string(key);
}

void FieldReader::Fail(std::string_view key, const std::string& what) const {
    throw AssetError(file_, FieldPath(key), what);
}

const nlohmann::json& FieldReader::At(std::string_view key) const {
    if (!json_->is_object()) Fail({}, std::string("expected an object, got ") + json_->type_name());
    auto it = json_->find(key);
    // A null member counts as missing, as in Has.
    if (it == json_->end() || it->is_null()) Fail(key, "is missing");
    return *it;
}

FieldReader FieldReader::Child(std::string_view key) const {
    const nlohmann::json& v = At(key);
    if (!v.is_object()) Fail(key, std::string("expected an object, got ") + v.type_name());
    return FieldReader(v, file_, FieldPath(key));
}

std::vector<FieldReader> FieldReader::Array(std::string_view key) const {
    std::vector<FieldReader> out;
    if (!json_->is_object()) Fail({}, std::string("expected an object, got ") + json_->type_name());
    auto it = json_->find(key);
    if (it == json_->end() || it->is_null()) return out;
    if (!it->is_array()) Fail(key, std::string("expected an array, got ") + it->type_name());
    for (std::size_t i = 0; i < it->size(); ++i) {
        out.emplace_back((*it)[i], file_, fmt::format("{0}[{1}]", FieldPath(key), i));
    }
    return out;
}

std::vector<FieldReader> FieldReader::Elements() const {
    std::vector<FieldReader> out;
    if (!json_->is_array()) Fail({}, std::string("expected an array, got ") + json_->type_name());
    for (std::size_t i = 0; i < json_->size(); ++i) {
        // In a root array the path is empty, so its first element is named "[0]".
        out.emplace_back((*json_)[i], file_, fmt::format("{0}[{1}]", path_, i));
    }
    return out;
}

}  // namespace engine
