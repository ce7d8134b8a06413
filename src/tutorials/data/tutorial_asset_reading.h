#pragma once
// Reading helpers shared by the tutorial assets: flag sets (by number, as assets store them, or as names
// joined by ", "), and lists of sub-assets (criteria, actions, step components), each given either as the
// resource path of a shared asset or inline as an object with its "type".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/field_reader.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy::tutorial_reading {

/// The flag set under `key`, or `fallback` when absent; an unknown name or a value of another kind fails
/// the asset with the field named.
TutorialCompleteFlags ReadFlags(const engine::FieldReader& r, std::string_view key,
                                TutorialCompleteFlags fallback);

/// One sub-asset: a resource path or an inline typed object. Fails when it cannot be made or is not a
/// `wanted` (named in the message).
std::shared_ptr<engine::DataAsset> ReadSubAsset(const engine::FieldReader& element, const char* wantedName,
                                                bool (*isWanted)(const engine::DataAsset&));

template <typename T>
std::vector<std::shared_ptr<T>> ReadSubAssets(const engine::FieldReader& r, std::string_view key,
                                              const char* wantedName) {
    std::vector<std::shared_ptr<T>> out;
    if (!r.Has(key)) return out;
    for (const engine::FieldReader& element : r.Array(key)) {
        std::shared_ptr<engine::DataAsset> asset =
            ReadSubAsset(element, wantedName,
                         [](const engine::DataAsset& a) { return dynamic_cast<const T*>(&a) != nullptr; });
        out.push_back(std::static_pointer_cast<T>(asset));
    }
    return out;
}

/// The sub-asset under `key`, or null when absent.
template <typename T>
std::shared_ptr<T> ReadOptionalSubAsset(const engine::FieldReader& r, std::string_view key,
                                        const char* wantedName) {
    if (!r.Has(key) || r.json().at(key).is_null()) return nullptr;
    const engine::FieldReader element(r.json().at(key), r.file(), r.FieldPath(key));
    return std::static_pointer_cast<T>(ReadSubAsset(element, wantedName, [](const engine::DataAsset& a) {
        return dynamic_cast<const T*>(&a) != nullptr;
    }));
}

}  // namespace sy::tutorial_reading
