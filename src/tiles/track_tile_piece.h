#pragma once
// TrackTilePiece: one track tile wherever it is: on the map it stands in one cell and answers the path
// searches (which sides it joins, its travel time and value); off the map (drawer, displays) its
// coordinate is Invalid. The drawing, dragging and selection of tiles build on it.
#include <memory>

#include "tiles/track_tile_definition.h"
#include "worldmap/cell_object.h"

namespace sy {

class TrackTilePiece : public CellObject {
  public:
    static constexpr int TILE_LAYER = 16;
    /// Raised after every drag of a tile, whatever became of it.
    static engine::Event<TrackTilePiece&>& OnPieceFinishedDragStatic();

    const std::vector<SquareGridConnection>& GetConnections() const;
    TileValue tileValue() const { return tileValue_; }
    void SetTileValue(TileValue value) { tileValue_ = value; }
    TileRarity rarity() const { return tileDef ? tileDef->rarity : TileRarity::Common; }
    bool IsSinglePiece() const { return tileDef && tileDef->IsSinglePiece(); }
    bool IsEquivalent(const TrackTilePiece& other) const;
    bool ContainsConnection(const SquareGridConnection& c) const;
    /// The other ends of every connection with an end at `dir`.
    CompassDirectionMask GetConnectedDirectionMaskFrom(CompassDirection dir) const;
    std::vector<CompassDirection> GetConnectedDirectionsFrom(CompassDirection dir) const;
    bool isPlacedInWorld() const { return !(coordinate() == MapCoord::Invalid()); }
    bool IsTileLocked() const { return IsInteractionBlocked(InteractionBlockReason::LOCKED_PATH); }
    void LockTile() { BlockInteraction(InteractionBlockReason::LOCKED_PATH); }
    void UnlockTile() { UnblockInteraction(InteractionBlockReason::LOCKED_PATH); }
    /// Puts the tile into the cell at `coord` without a drag.
    void PlaceOnMapAtCellCoord(MapCoord coord);

    // CellObject.
    int GetVisionRadius() const override { return 0; }
    std::string GetLocationName() const override;
    bool ConnectsNeighbours(CompassDirection from, CompassDirection to) const override;
    bool ConnectsFrom(CompassDirection from) const override;
    std::uint8_t AddConnectionMasks(std::uint8_t (&exits)[4]) const override;
    float GetTravelTime() const override;
    TileCounter GetCellTileValue() const override;
    std::vector<MapCell*> GetConnectedCellsFromDirection(CompassDirection direction) const override;

    /// Set by the catalogue when it makes the tile.
    std::shared_ptr<const TrackTileDefinition> tileDef;

  protected:
    void Start() override;

  private:
    TileValue tileValue_ = TileValue::Wood;
};

}  // namespace sy
