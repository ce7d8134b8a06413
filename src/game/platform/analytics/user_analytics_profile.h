#pragma once
// UserAnalyticsProfile: the snapshot of the player that most analytics events carry, read from the
// active save before each use.
#include <cstdint>
#include <functional>

#include "playerdata/ab/ab_group.h"

namespace sy {

class AnalyticsEvent_Internal;

class UserAnalyticsProfile {
  public:
    std::int32_t numObjectivesComplete = 0;
    std::int32_t numRoundsPlayed = 0;
    std::int32_t dayNumber = 0;
    std::int32_t daysSinceInstall = 0;
    std::int32_t numCities = 0;
    std::int32_t coinEarnings = 0;
    std::int32_t coinSpend = 0;
    std::int32_t realMoneyPurchases = 0;
    std::int32_t numXpBarFills = 0;
    ABGroup abGroup = ABGroup::Unassigned;

    /// How often the XP bar's item was bought; the shop fills this in (0 until then).
    static inline std::function<std::int32_t()> xpBarFills;

    /// A profile of the active save (all zero without one).
    static UserAnalyticsProfile Current();

    /// The objective, round and day counts, "numXpBarFills", the A/B group's name, then "numCities".
    void AddAll(AnalyticsEvent_Internal& event) const;
    void AddNumCities(AnalyticsEvent_Internal& event) const;
};

}  // namespace sy
