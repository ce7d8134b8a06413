#pragma once
// Forgiving reads of authored train data: a field of the wrong type or out of range is logged as an
// error that names the file and field, and the field keeps its default, so one bad value never stops a
// whole train definition from loading.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"

namespace sy::data_fields {

/// Logs `what` as an error about `key` of the reader's file.
void Report(const engine::FieldReader& r, std::string_view key, const std::string& what);

/// Reads `key` into `out` when present; keeps `out` (and logs) when it has the wrong type.
template <typename T>
void Read(const engine::FieldReader& r, std::string_view key, T& out) {
    try {
        r.Read(key, out);
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; the default is kept", e.what());
    }
}

/// Reads an enumeration authored as a member name or as its number.
template <typename E>
void ReadEnum(const engine::FieldReader& r, std::string_view key, E& out,
              std::initializer_list<std::pair<std::string_view, E>> members) {
    if (!r.Has(key)) return;
    const nlohmann::json& v = r.json()[std::string(key)];
    if (v.is_string()) {
        const std::string name = v.get<std::string>();
        for (const auto& [n, e] : members)
            if (n == name) {
                out = e;
                return;
            }
    } else if (v.is_number_integer()) {
        const std::optional<int> number = engine::ExactInt(v);
        for (const auto& [n, e] : members)
            if (number && static_cast<int>(e) == *number) {
                out = e;
                return;
            }
    }
    std::string names;
    for (const auto& [n, e] : members)
        names += (names.empty() ? "" : ", ") + std::string(n);
    Report(r, key, fmt::format("'{0}' is not one of {1}; the default is kept", v.dump(), names));
}

}  // namespace sy::data_fields
