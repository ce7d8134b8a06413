#pragma once
// PlayerDataInfoSummary: what the save comparison screens show of one save, taken when it is made: who
// wrote it and where (its save information), its tile counts by value, its built and destroyed bridges.
// IsBetterThan is the merge preference's map comparison (the larger map value first, then the rarer
// tiles; on a full tie this save wins).
#include <cstdint>
#include <optional>

#include "playerdata/merge/map_value_evaluator.h"
#include "playerdata/player_data_store.h"

namespace sy {

struct PlayerDataInfoSummary {
    /// The summarised save (none for an empty summary).
    std::optional<PlayerDataStore> playerData;
    PlayerDataInfo playerInfo;
    TileCounter tiles;
    std::int64_t bridgeCount = 0;
    std::int64_t destroyedBridgeCount = 0;

    std::int64_t woodCount() const { return tiles.Count(TileValue::Wood); }
    std::int64_t ironCount() const { return tiles.Count(TileValue::Iron); }
    std::int64_t alloyCount() const { return tiles.Count(TileValue::Alloy); }
    std::int64_t platinumCount() const { return tiles.Count(TileValue::Platinum); }

    /// This save counts as the better one for the merge choice: an empty summary is never better than a
    /// save; two saves are compared by their maps.
    bool IsBetterThan(const PlayerDataInfoSummary& other) const;
};

struct PlayerDataUtilities {
    /// The summary of `save`; an all-zero summary without one.
    static PlayerDataInfoSummary GetPlayerDataInfoSummary(const PlayerDataStore* save);
};

}  // namespace sy
