#pragma once
// PlayerDataInfoSummary: what the save comparison screens show of one save, taken when it is made: who
// wrote it and where (its save information), its tile counts by value, its built and destroyed bridges.
// IsBetterThan is the merge preference's map comparison (the larger map value first, then the rarer
// tiles; on a full tie this save wins).
#include <array>
#include <cstdint>
#include <optional>

#include "playerdata/save/player_data_store.h"

namespace sy {

struct PlayerDataInfoSummary {
    /// The summarised save (none for an empty summary).
    std::optional<PlayerDataStore> playerData;
    PlayerDataInfo playerInfo;
    /// Tile counts by tile value (Wood, Iron, Alloy, Platinum).
    std::array<std::int64_t, 4> tileCounts{};
    std::int64_t bridgeCount = 0;
    std::int64_t destroyedBridgeCount = 0;

    std::int64_t woodCount() const { return tileCounts[static_cast<std::size_t>(TileValue::Wood)]; }
    std::int64_t ironCount() const { return tileCounts[static_cast<std::size_t>(TileValue::Iron)]; }
    std::int64_t alloyCount() const { return tileCounts[static_cast<std::size_t>(TileValue::Alloy)]; }
    std::int64_t platinumCount() const { return tileCounts[static_cast<std::size_t>(TileValue::Platinum)]; }

    /// This save counts as the better one for the merge choice: an empty summary is never better than a
    /// save; two saves are compared by their maps.
    bool IsBetterThan(const PlayerDataInfoSummary& other) const;
};

struct PlayerDataUtilities {
    /// The summary of `save`; an all-zero summary without one.
    static PlayerDataInfoSummary GetPlayerDataInfoSummary(const PlayerDataStore* save);
};

}  // namespace sy
