#pragma once
// DestinationHash: a counted set of destinations (a gate's barred destinations): a destination stays in
// the set until it has been removed as often as it was added.
#include <string>

#include "core/containers/counted_set.h"
#include "track/destinations/destination.h"

namespace sy {

class DestinationHash : public CountedHash<Destination> {
  public:
    /// "[DestinationHash: [label,count]...]".
    std::string ToString() const;
};

}  // namespace sy
