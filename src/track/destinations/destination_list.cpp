/*
 * Holds the destinations offered in a choice list and gives out their labels. Read takes the field
 * as authored; the check for duplicates is made in Include alone.
 */
#include "track/destinations/destination_list.h"

#include <algorithm>

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(DestinationList);

void DestinationList::Read(const engine::FieldReader& r) {
    r.Read("possibleDestinations", possibleDestinations);
}

void DestinationList::Include(const Destination& dest) {
    if (!Contains(dest)) possibleDestinations.push_back(dest);
}

bool DestinationList::Contains(const Destination& d) const {
    return std::find(possibleDestinations.begin(), possibleDestinations.end(), d) !=
           possibleDestinations.end();
}

std::vector<std::string> DestinationList::GetList() const {
    std::vector<std::string> out;
    out.reserve(possibleDestinations.size() + 1);
    for (const Destination& d : possibleDestinations)
        out.push_back(d.label);
    // Stays last, so that every earlier index matches the same index in possibleDestinations.
    out.emplace_back(ADD);
    return out;
}

}  // namespace sy
