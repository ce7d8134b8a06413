/*
 * Builds a save's comparison summary and ranks two summaries, sending two present saves to
 * MapValueEvaluator.
 */
#include "playerdata/player_data_info_summary.h"

#include "playerdata/merge/map_value_evaluator.h"

namespace sy {

bool PlayerDataInfoSummary::IsBetterThan(const PlayerDataInfoSummary& other) const {
    // Checked before the other side, so two empty summaries give false both ways.
    if (!playerData) return false;
    if (!other.playerData) return true;
    return MapValueEvaluator::IsMapABetter(*playerData, *other.playerData);
}

PlayerDataInfoSummary PlayerDataUtilities::GetPlayerDataInfoSummary(const PlayerDataStore* save) {
    PlayerDataInfoSummary summary;
    if (!save) return summary;
    // Copies the whole save, so the summary stays valid after `save` changes or goes.
    summary.playerData.emplace(*save);
    summary.playerInfo = save->saveInfoData;
    summary.tileCounts = MapValueEvaluator::CountTiles(save->tiles).counts;
    const StoredTrackTileBridges& bridges = save->builtTileBridges;
    summary.bridgeCount = bridges._bridges ? static_cast<std::int64_t>(bridges._bridges->size()) : 0;
    summary.destroyedBridgeCount =
        bridges._destroyedBridges ? static_cast<std::int64_t>(bridges._destroyedBridges->size()) : 0;
    return summary;
}

}  // namespace sy
