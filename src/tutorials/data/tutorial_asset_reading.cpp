/*
 * Makes the sub-assets of tutorial data from JSON and checks their kind before handing them on.
 * The header's templates pass a dynamic_cast test as isWanted and then cast statically, so the
 * check made here is what that cast rests on.
 */
#include "tutorials/data/tutorial_asset_reading.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "playerdata/records/tutorial_flags_field.h"

namespace sy::tutorial_reading {

TutorialCompleteFlags ReadFlags(const engine::FieldReader& r, std::string_view key,
                                TutorialCompleteFlags fallback) {
    return ReadTutorialFlagsField(r, key, fallback);
}

std::shared_ptr<engine::DataAsset> ReadSubAsset(const engine::FieldReader& element, const char* wantedName,
                                                bool (*isWanted)(const engine::DataAsset&)) {
    const nlohmann::json& j = element.json();
    std::shared_ptr<engine::DataAsset> asset;
    if (j.is_string()) {
        const std::string path = j.get<std::string>();
        asset = engine::Resources::LoadAsset(path);
        // The code below dereferences the asset, so it relies on Fail not returning.
        if (!asset) element.Fail({}, fmt::format("{0} '{1}' could not be loaded", wantedName, path));
    } else if (j.is_object()) {
        const std::string type = element.Get<std::string>("type");
        const engine::DataAssetTypes::Entry* entry = engine::DataAssetTypes::Find(type);
        if (!entry) element.Fail("type", fmt::format("unknown {0} type '{1}'", wantedName, type));
        asset = entry->create();
        // The type stands in for a missing name. The name is set before Read, so the asset already
        // has it while reading its fields.
        asset->name = element.Get<std::string>("name", type);
        asset->Read(element);
        // Called by hand for an inline object, once its fields are in.
        asset->OnLoaded();
    } else {
        element.Fail({}, fmt::format("expected a {0} (a resource path or an object with its type), got {1}",
                                     wantedName, j.type_name()));
    }
    // Tested for both forms, as a path can also lead to an asset of another kind.
    if (!isWanted(*asset)) element.Fail({}, fmt::format("'{0}' is not a {1}", asset->name, wantedName));
    return asset;
}

}  // namespace sy::tutorial_reading
