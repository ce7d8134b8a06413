#pragma once
// SpecialEventObjectiveUtils: finds the objective distributor that runs a special event's objectives, and
// the city where that event's objective is.
#include <string>

#include "round/scoring/special_event.h"

namespace sy {

/// The objective system's custom objective distributors, as the special events look them up.
class SpecialEventObjectiveSource {
  public:
    virtual ~SpecialEventObjectiveSource() = default;
    virtual int CustomDistributorCount() const = 0;
    virtual SpecialEvent::Type DistributorSpecialEvent(int distributor) const = 0;
    /// The city where the distributor has its active or next future objective; empty for none.
    virtual std::string ActiveOrNextFutureObjectiveLocation(int distributor) const = 0;
};

class SpecialEventObjectiveUtils {
  public:
    /// The first custom distributor of that event, -1 for none (or no objective system).
    static int GetObjectiveDistributor(const SpecialEventObjectiveSource* manager, SpecialEvent::Type type);
    /// The city of that event's active or next objective; empty for none.
    static std::string GetSpecialEventObjective(const SpecialEventObjectiveSource* manager,
                                                SpecialEvent::Type type);
};

}  // namespace sy
