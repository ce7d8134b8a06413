/*
 * Formats the counted set for logs: destination 1 with count 2 gives [DestinationHash:
 * [[Dest'n:1],2]].
 */
#include "track/destinations/destination_hash.h"

#include <fmt/format.h>

namespace sy {

std::string DestinationHash::ToString() const {
    std::string s = "[DestinationHash: ";
    for (const auto& [destination, count] : dictionary)
        s += fmt::format("[{0},{1}]", destination.ToString(), count);
    return s + "]";
}

}  // namespace sy
