#include "objectives/objective_lookup_data.h"

#include <algorithm>
#include <cctype>

namespace sy::objectives {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

void ObjectiveScriptableObjectLookupData::Read(const engine::FieldReader& r, std::string_view field) {
    if (!r.Has(field)) return;
    for (const engine::FieldReader& pair : r.Array(field))
        scriptableObjects.push_back({pair.Get<std::string>("key"), pair.Get<std::string>("asset")});
}

std::string ObjectiveScriptableObjectLookupData::LookupByName(std::string_view name) const {
    if (name.empty()) return {};
    const std::string wanted = Lower(name);
    for (const ObjectLookupPair& pair : scriptableObjects) {
        if (Lower(pair.key) == wanted) return pair.asset;
    }
    return {};
}

}  // namespace sy::objectives
