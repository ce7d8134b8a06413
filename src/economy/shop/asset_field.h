#pragma once
// Reading authored references between economy assets: a field naming another data asset by its path
// under data/, and a field listing tutorial flags by name. A wrong reference fails the asset with its file
// and field named, like any other malformed field.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy::economy {

template <typename T>
std::shared_ptr<T> ReadAssetField(const engine::FieldReader& r, std::string_view key) {
    const std::string path = r.Get<std::string>(key);
    if (!engine::Resources::Exists(path)) r.Fail(key, "no asset \"" + path + "\"");
    std::shared_ptr<T> asset = engine::Resources::Load<T>(path);
    if (!asset) r.Fail(key, "\"" + path + "\" could not be loaded as the kind asked for");
    return asset;
}

template <typename T>
std::shared_ptr<T> ReadOptionalAssetField(const engine::FieldReader& r, std::string_view key) {
    if (!r.Has(key) || r.json().at(key).is_null()) return nullptr;
    return ReadAssetField<T>(r, key);
}

/// ["Flag", "Other"] → the flags ORed; NONE when missing.
inline TutorialCompleteFlags ReadFlagsField(const engine::FieldReader& r, std::string_view key) {
    TutorialCompleteFlags flags = TutorialCompleteFlags::NONE;
    if (!r.Has(key)) return flags;
    for (const auto& name : r.json().at(key)) {
        if (!name.is_string()) r.Fail(key, "expected tutorial flag names");
        const auto flag = TutorialCompleteFlagsUtils::FromName(name.get<std::string>());
        if (!flag) r.Fail(key, "no tutorial flag \"" + name.get<std::string>() + "\"");
        flags = TutorialCompleteFlagsUtils::SetFlags(flags, *flag);
    }
    return flags;
}

}  // namespace sy::economy
