/*
 * Translates between placement members and their text ids through one table, searched from the
 * front in both directions.
 */
#include "services/ad_placement.h"

#include <utility>

namespace sy {
namespace {

// A new member needs an entry here and a larger array size; without an entry it has an empty id
// and cannot be parsed.
constexpr std::array<std::pair<AdPlacement, std::string_view>, 8> kIds{{
    {AdPlacement::rewardedVideo, "rewardedVideo"},
    {AdPlacement::video, "video"},
    {AdPlacement::crash_undo, "crash_undo"},
    {AdPlacement::dailyTile, "dailyTile"},
    {AdPlacement::freeCoins, "freeCoins"},
    {AdPlacement::skipObjective, "skipObjective"},
    {AdPlacement::moreObjectives, "moreObjectives"},
    {AdPlacement::moreCrashObjectives, "moreCrashObjectives"},
}};

}  // namespace

std::string_view PlacementId(AdPlacement p) {
    for (const auto& [member, id] : kIds) {
        if (member == p) return id;
    }
    // Reached for a number outside the table, such as one cast from an integer.
    return {};
}

std::optional<AdPlacement> ParsePlacement(std::string_view id) {
    for (const auto& [member, name] : kIds) {
        if (name == id) return member;
    }
    return std::nullopt;
}

}  // namespace sy
