#pragma once
// TrackTileBank: the tile catalogue (data/worldmap/TrackTileBank.json, "type": "TrackTileBank"): the
// authored tile shapes in lookup order, the tile prices, and the making of tile objects. A shape the
// catalogue lacks is made ad hoc when it has no attachment; a shape with an attachment is never invented.
//
// A malformed file (no shapes, a shape without connections or with a side joined to itself, a duplicate
// name, an empty price table) fails to load with the file and field named.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "tiles/track_tile_definition.h"

namespace sy {

class TrackTilePiece;

class TrackTileBank : public engine::DataAsset {
  public:
    static constexpr const char* RESOURCE = "worldmap/TrackTileBank";

    void Read(const engine::FieldReader& r) override;

    const std::vector<std::shared_ptr<TrackTileDefinition>>& tiles() const { return tiles_; }
    /// The first catalogue shape equivalent to the connections and attachment; an ad-hoc shape for an
    /// unknown set without attachment; null for an unknown attachment.
    std::shared_ptr<const TrackTileDefinition> GetMatchingTilePrefab(
        const std::vector<SquareGridConnection>& connections, const std::string& attachName) const;
    std::shared_ptr<const TrackTileDefinition> FindByName(const std::string& name) const;
    /// baseTileValue × value multiplier × rarity multiplier, each table read with a clamped index.
    int GetTileValue(const TrackTileDefinition& tile, TileValue value) const;
    /// A tile object of the shape and value, off the map (coordinate Invalid): a released one of that
    /// very shape from the tile pool, else a new one.
    static TrackTilePiece& CreateTile(std::shared_ptr<const TrackTileDefinition> definition, TileValue value);
    /// Gives the tile to the tile pool; without a pool the tile object is destroyed.
    static void DestroyTile(TrackTilePiece& tile);
    /// Every tile object the catalogue makes (the map screen gives them their look).
    static inline engine::Event<TrackTilePiece&> OnTileCreated;

    int baseTileValue = 1;
    std::vector<int> tileValueMultiplier;
    std::vector<int> tileRarityMultiplier;

  private:
    std::vector<std::shared_ptr<TrackTileDefinition>> tiles_;
};

}  // namespace sy
