#pragma once
// MapValueEvaluator: how much a save's world map is worth (its tiles and bridges, each tile value weighing
// five times the one below), and which of two saves has the better map.
#include <array>
#include <cstdint>
#include <vector>

#include "playerdata/records/tile_save_records.h"

namespace sy {

class PlayerDataStore;

/// Tile counts per tile value (Wood, Iron, Alloy, Platinum).
struct TileCounter {
    std::array<std::int64_t, 4> counts{};
    std::int64_t Count(TileValue v) const { return counts[static_cast<std::size_t>(v)]; }
};

class MapValueEvaluator {
  public:
    explicit MapValueEvaluator(const PlayerDataStore& save);

    /// 5 to the power of the value's number: Wood 1, Iron 5, Alloy 25, Platinum 125.
    static std::int64_t RelativeValue(TileValue value);
    static TileCounter CountTiles(const std::vector<TileDefinition>& tiles);
    static std::int64_t TilesValue(const TileCounter& counter);
    static std::int64_t TilesValue(const std::vector<TileDefinition>& tiles) {
        return TilesValue(CountTiles(tiles));
    }
    static std::int64_t BridgeValue(const std::vector<TrackTileBridgeData>& bridges);
    /// Built and destroyed bridges together.
    static std::int64_t BridgeValue(const StoredTrackTileBridges& record);
    static std::int64_t CalculateValue(const TileCounter& counter, const StoredTrackTileBridges& record) {
        return TilesValue(counter) + BridgeValue(record);
    }
    std::int64_t Value() const;

    /// Whether save a has the better map: the larger total, then more Platinum tiles, the larger bridge
    /// value, more Alloy, Iron and Wood tiles; on a full tie the later (or equal) "SaveTileUTC" stamp.
    static bool IsMapABetter(const PlayerDataStore& a, const PlayerDataStore& b);

    std::vector<TileDefinition> tiles;
    std::vector<TrackTileBridgeData> bridges;
    std::vector<TrackTileBridgeData> destroyedBridges;
};

}  // namespace sy
