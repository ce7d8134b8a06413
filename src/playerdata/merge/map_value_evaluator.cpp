/*
 * Puts a number on a save's world map and picks the better of two maps. Tile stacks are first
 * summed into four counts, then each count is multiplied by its weight; a bridge counts its weight
 * once per cell. An evaluator object holds its own copies of one save's lists, so Value() does not
 * follow later changes to that save. IsMapABetter needs no such object and works on the two saves
 * directly.
 */
#include "playerdata/merge/map_value_evaluator.h"

#include "playerdata/save/player_data_store.h"

namespace sy {

MapValueEvaluator::MapValueEvaluator(const PlayerDataStore& save)
    : tiles(save.tiles),
      bridges(save.builtTileBridges._bridges.value_or(std::vector<TrackTileBridgeData>{})),
      destroyedBridges(save.builtTileBridges._destroyedBridges.value_or(std::vector<TrackTileBridgeData>{})) {
}

std::int64_t MapValueEvaluator::RelativeValue(TileValue value) {
    std::int64_t v = 1;
    for (int i = 0; i < static_cast<int>(value); ++i)
        v *= 5;
    return v;
}

TileCounter MapValueEvaluator::CountTiles(const std::vector<TileDefinition>& tiles) {
    TileCounter counter;
    for (const TileDefinition& tile : tiles) {
        const auto index = static_cast<std::size_t>(tile.tileValue);
        // A value outside the four counts as Wood, as the tile counter does.
        counter.counts[index < counter.counts.size() ? index : 0] += tile.count;
    }
    return counter;
}

std::int64_t MapValueEvaluator::TilesValue(const TileCounter& counter) {
    std::int64_t value = 0;
    for (int v = 0; v < 4; ++v)
        value += counter.counts[static_cast<std::size_t>(v)] * RelativeValue(static_cast<TileValue>(v));
    return value;
}

// An Iron bridge over 3 cells adds 5 * 3 = 15; one without cells adds nothing.
std::int64_t MapValueEvaluator::BridgeValue(const std::vector<TrackTileBridgeData>& list) {
    std::int64_t value = 0;
    for (const TrackTileBridgeData& bridge : list)
        value += RelativeValue(bridge.value) * static_cast<std::int64_t>(bridge.cells.size());
    return value;
}

std::int64_t MapValueEvaluator::BridgeValue(const StoredTrackTileBridges& record) {
    return (record._bridges ? BridgeValue(*record._bridges) : 0) +
           (record._destroyedBridges ? BridgeValue(*record._destroyedBridges) : 0);
}

std::int64_t MapValueEvaluator::Value() const {
    return TilesValue(tiles) + BridgeValue(bridges) + BridgeValue(destroyedBridges);
}

namespace {

// A save without the stamp counts as the start of 2000, so on a full tie it loses to a save
// stamped later.
DateTime SaveTileUtc(const PlayerDataStore& save) {
    const auto it = save.timeStampKeyStore.find("SaveTileUTC");
    return it == save.timeStampKeyStore.end() ? DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc)
                                              : it->second;
}

}  // namespace

bool MapValueEvaluator::IsMapABetter(const PlayerDataStore& a, const PlayerDataStore& b) {
    const TileCounter ta = CountTiles(a.tiles);
    const TileCounter tb = CountTiles(b.tiles);
    const std::int64_t bridgesA = BridgeValue(a.builtTileBridges);
    const std::int64_t bridgesB = BridgeValue(b.builtTileBridges);
    // The first differing pair decides, so the order of the rows is the rule. Without bridges, 5
    // Wood against 1 Iron ties at a total of 5, then on Platinum, bridges and Alloy; the Iron row,
    // 0 against 1, gives it to b.
    const std::int64_t steps[][2] = {
        {TilesValue(ta) + bridgesA, TilesValue(tb) + bridgesB},
        {ta.Count(TileValue::Platinum), tb.Count(TileValue::Platinum)},
        {bridgesA, bridgesB},
        {ta.Count(TileValue::Alloy), tb.Count(TileValue::Alloy)},
        {ta.Count(TileValue::Iron), tb.Count(TileValue::Iron)},
        {ta.Count(TileValue::Wood), tb.Count(TileValue::Wood)},
    };
    for (const auto& [va, vb] : steps) {
        if (va != vb) return va > vb;
    }
    // With equal stamps the answer is true whichever save is passed first, so the order of the
    // arguments settles such a tie.
    return SaveTileUtc(a) >= SaveTileUtc(b);
}

}  // namespace sy
