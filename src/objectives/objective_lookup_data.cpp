/*
 * Fills a table of name and asset pairs in the order read and searches it from the front, so the
 * earlier of two equal keys answers.
 */
#include "objectives/objective_lookup_data.h"

#include "objectives/text_compare.h"

namespace sy::objectives {

void ObjectiveScriptableObjectLookupData::Read(const engine::FieldReader& r, std::string_view field) {
    if (!r.Has(field)) return;
    for (const engine::FieldReader& pair : r.Array(field))
        scriptableObjects.push_back({pair.Get<std::string>("key"), pair.Get<std::string>("asset")});
}

std::string ObjectiveScriptableObjectLookupData::LookupByName(std::string_view name) const {
    // Ends here so that a pair with an empty key cannot match.
    if (name.empty()) return {};
    for (const ObjectLookupPair& pair : scriptableObjects) {
        if (EqualsIgnoreCase(pair.key, name)) return pair.asset;
    }
    return {};
}

}  // namespace sy::objectives
