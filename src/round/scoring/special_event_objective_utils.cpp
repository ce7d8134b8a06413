/*
 * Looks up an event's distributor by linear scan, then asks the same source for its city.
 */
#include "round/scoring/special_event_objective_utils.h"

namespace sy {

int SpecialEventObjectiveUtils::GetObjectiveDistributor(const SpecialEventObjectiveSource* manager,
                                                        SpecialEvent::Type type) {
    // A null source gives -1, which GetSpecialEventObjective turns into an empty string before it
    // would dereference the pointer.
    if (!manager) return -1;
    for (int i = 0; i < manager->CustomDistributorCount(); ++i) {
        if (manager->DistributorSpecialEvent(i) == type) return i;
    }
    return -1;
}

std::string SpecialEventObjectiveUtils::GetSpecialEventObjective(const SpecialEventObjectiveSource* manager,
                                                                 SpecialEvent::Type type) {
    const int distributor = GetObjectiveDistributor(manager, type);
    return distributor < 0 ? std::string() : manager->ActiveOrNextFutureObjectiveLocation(distributor);
}

}  // namespace sy
