/*
 * Compares track shapes, hashes them and makes shapes on demand from a bare connection list. A new
 * shape gets its connections and estimated rarity first, because the hash behind its display order
 * is computed from both. Equivalence looks only at connections and attachment name, while the hash
 * counts the rarity too.
 */
#include "tiles/track_tile_definition.h"

#include "worldmap/square_grid_connection_utils.h"

namespace sy {

TileRarity TrackTileDefinition::EstimateTileRarity(const std::vector<SquareGridConnection>& connections) {
    // The length of the list decides, so a repeated connection counts again.
    switch (connections.size()) {
        case 0:
        case 1:
            return TileRarity::Common;
        case 2:
            return TileRarity::Special;
        case 3:
            return TileRarity::Rare;
        default:
            return TileRarity::Unique;
    }
}

std::shared_ptr<TrackTileDefinition> TrackTileDefinition::CreateNewDefinition(
    const std::vector<SquareGridConnection>& connections) {
    auto def = std::make_shared<TrackTileDefinition>();
    def->connections = connections;
    def->rarity = EstimateTileRarity(connections);
    // |hash + 35| without the overflow of negating the smallest integer.
    const std::int64_t shifted = static_cast<std::int64_t>(def->GetHashCode()) + 35;
    const std::int64_t magnitude = shifted < 0 ? -shifted : shifted;
    def->orderInBank = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    return def;
}

bool TrackTileDefinition::IsEquivalent(const std::vector<SquareGridConnection>& other,
                                       const std::string& attachName) const {
    return SquareGridConnectionUtils::MatchesOtherList(connections, other) && AttachMatchesName(attachName);
}

bool TrackTileDefinition::IsEquivalent(const TrackTileDefinition& other) const {
    return SquareGridConnectionUtils::MatchesOtherList(connections, other.connections) &&
           cosmeticName == other.cosmeticName;
}

std::int32_t TrackTileDefinition::GetHashCode() const {
    // Connection hashes 1 and 2 with rarity 1 give (1 × 31 + 2) × 31 + 1 = 1024; swapped they give
    // 1954, so list order matters here, unlike in IsEquivalent.
    std::uint32_t h = 0;
    for (const SquareGridConnection& c : connections)
        h = (h + static_cast<std::uint32_t>(SquareGridConnectionUtils::GetHashCode(c))) * 31u;
    h += static_cast<std::uint32_t>(rarity);
    return static_cast<std::int32_t>(h);
}

}  // namespace sy
