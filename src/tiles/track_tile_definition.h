#pragma once
// TrackTileDefinition: one tile shape: its connections across the cell, its rarity, its place in sorted
// displays and the decorative attachment its tiles carry (by name; empty for none). The catalogue holds
// the authored shapes; shapes it lacks are made ad hoc for connection sets without an attachment.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tiles/tile_value_utilities.h"

namespace sy {

class TrackTileDefinition {
  public:
    static TileRarity EstimateTileRarity(const std::vector<SquareGridConnection>& connections);
    /// A shape for connections the catalogue lacks: the rarity estimated, no attachment, ordered after
    /// |hash + 35|.
    static std::shared_ptr<TrackTileDefinition> CreateNewDefinition(
        const std::vector<SquareGridConnection>& connections);

    bool IsSinglePiece() const { return connections.size() == 1; }
    const std::vector<SquareGridConnection>& GetConnections() const { return connections; }
    /// The same connection set (order ignored) and the attachment named `attachName` (empty: none).
    bool IsEquivalent(const std::vector<SquareGridConnection>& other, const std::string& attachName) const;
    bool IsEquivalent(const TrackTileDefinition& other) const;
    bool AttachMatchesName(const std::string& name) const { return cosmeticName == name; }
    /// h = (h + connection hash) × 31 per connection in order, plus the rarity; computed unsigned and
    /// wrapping, so no connection list overflows a signed number.
    std::int32_t GetHashCode() const;
    const std::string& GetUniqueTileName() const { return name; }

    std::string name;
    std::vector<SquareGridConnection> connections;
    TileRarity rarity = TileRarity::Common;
    std::int32_t orderInBank = 0;
    /// The attachment's name, stored in saves; empty for none.
    std::string cosmeticName;
};

}  // namespace sy
