#pragma once
// The game's leaderboards: one per city with a score board, and the network-quality board of the map.
// The values are stored.
#include <cstdint>

namespace sy {

enum class LeaderboardId : std::int32_t {
    INVALID = -1,
    Amsterdam = 0,
    Bruges = 1,
    Koln = 2,
    Copenhagen = 3,
    Paris = 4,
    Millau = 5,
    Berlin = 6,
    London = 7,
    Matterhorn = 8,
    Mons = 9,
    VerdonGorge = 10,
    BasteiBridge = 11,
    Lyon = 12,
    Prague = 13,
    Warsaw = 14,
    Edinburgh = 15,
    Gothenburg = 16,
    Bernina = 17,
    Belfast = 18,
    Mostar = 19,
    Madrid = 20,
    Budapest = 21,
    Florence = 22,
    NetworkRating = 256,
};

/// The member's name ("Amsterdam"), "INVALID" for a value that is no member.
const char* ToString(LeaderboardId id);
/// The member of that name; INVALID when none.
LeaderboardId LeaderboardIdFromName(const char* name);

}  // namespace sy
