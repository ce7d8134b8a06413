#pragma once
// The advert placements (a member's name is the placement id given to the advertising service) and the
// result of a shown advert.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sy {

enum class AdPlacement : std::int32_t {
    rewardedVideo = 0,
    video = 1,  // the interstitial placement
    crash_undo = 2,
    dailyTile = 3,
    freeCoins = 4,
    skipObjective = 5,
    moreObjectives = 6,
    moreCrashObjectives = 7,
};

enum class AdShowResult : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };

/// The placement id of a member.
std::string_view PlacementId(AdPlacement p);
/// The member whose name is exactly `id` (case-sensitive), or nothing.
std::optional<AdPlacement> ParsePlacement(std::string_view id);

}  // namespace sy
