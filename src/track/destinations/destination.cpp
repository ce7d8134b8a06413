/*
 * Turns destination labels into numbers, log text and JSON.
 */
#include "track/destinations/destination.h"

#include <fmt/format.h>

namespace sy {

const Destination& Destination::Wildcard() {
    static const Destination wildcard(WILDCARD);
    return wildcard;
}

int Destination::GetDestinationNumber() const {
    // Exactly one character is required, so "10", "03" and "8" all give 0.
    if (label.size() == 1 && label[0] >= '1' && label[0] <= '7') return label[0] - '0';
    return 0;
}

std::string Destination::ToString() const {
    return fmt::format("[Dest'n:{0}]", label);
}

void to_json(nlohmann::json& j, const Destination& d) {
    j = d.label;
}

void from_json(const nlohmann::json& j, Destination& d) {
    // An authored 3 becomes "3" and is written back as text. Values that are neither integer nor
    // string make the get below throw.
    if (j.is_number_integer()) {
        d.label = std::to_string(j.get<long long>());
        return;
    }
    d.label = j.get<std::string>();
}

}  // namespace sy
