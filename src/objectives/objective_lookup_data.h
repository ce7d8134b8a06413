#pragma once
// ObjectiveScriptableObjectLookupData: a table of names and the resource paths of the assets they stand
// for, through which the objectives' tables name rewards, trains, boosts, levels and tutorials.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"

namespace sy::objectives {

struct ObjectiveScriptableObjectLookupData {
    struct ObjectLookupPair {
        std::string key;
        std::string asset;  // resource path
    };
    std::vector<ObjectLookupPair> scriptableObjects;

    /// {"key": name, "asset": path} pairs.
    void Read(const engine::FieldReader& r, std::string_view field);
    /// The path of the first pair whose key equals the name, letter case ignored; empty for none.
    std::string LookupByName(std::string_view name) const;
    /// The asset of that pair when it is a T; none (with a warning) when no key matches or the asset is not
    /// a T; none without a warning for an empty name.
    template <typename T>
    std::shared_ptr<T> LookupByNameAs(std::string_view name) const {
        if (name.empty()) return nullptr;
        const std::string path = LookupByName(name);
        std::shared_ptr<T> asset;
        if (!path.empty() && engine::Resources::Exists(path))
            asset = std::dynamic_pointer_cast<T>(engine::Resources::LoadAsset(path));
        if (!asset) engine::Log::Warning("ScriptableObject '{0}' found was not of type specified", name);
        return asset;
    }
};

}  // namespace sy::objectives
