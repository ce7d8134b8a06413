#pragma once
// TrackTilePiece: one track tile wherever it is: on the map it stands in one cell and answers the path
// searches (which sides it joins, its travel time and value); off the map (drawer, displays) its
// coordinate is Invalid. The drawing, dragging and selection of tiles build on it.
#include <memory>

#include "core/physics_layers.h"
#include "engine/event/event.h"
#include "tiles/dragdrop/dropped_tile_event_data.h"
#include "tiles/track_tile_definition.h"
#include "worldmap/cell_object.h"

namespace sy {

class SnapToGrid;
class TrackTileMesh;

class TrackTilePiece : public CellObject {
  public:
    static constexpr int TILE_LAYER = PhysicsLayers::TILES;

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

    // Dragging, called by the tile's drag input in the order of a drag.
    /// Leaves the cell (the coordinate becomes Invalid) and reports the cell it left.
    void HandleTileDragBegin();
    /// Each move: selects the tile and reports the move.
    void HandleTileDrag();
    /// Highlights the cell under the finger (ends the highlight for Invalid).
    void UpdateDragHover(MapCoord coord);
    void EndDragHover();
    /// Acts on a judged drop: stays, moves to the nearest buildable cell, or goes back to the drawer (at
    /// once, or after a short wait for refusals the player is shown).
    void HandleTileEndDrag(const DroppedTileEventData& result);
    /// Whether this tile could stand on that cell now.
    bool CanBuild(MapCoord coord) const;
    MapCoord lastHoveredMapCoord() const { return lastHoveredMapCoord_; }
    bool selected() const { return selected_; }
    void Select();
    void Deselect();
    /// A refused drop is still waiting to go back to the drawer.
    bool IsRunningWarning() const { return warningTimeLeft_ >= 0.0f; }
    /// Ends a waiting refusal now (the tile goes back to the drawer).
    void FinishTileWarning();
    /// Seconds a refused tile waits on the map before it flies back.
    float cantPlaceReturnToDrawerWaitTime = 0.5f;

    static inline engine::Event<TrackTilePiece&> OnSelectedStatic;
    static inline engine::Event<TrackTilePiece&> OnDeselectedStatic;
    static inline engine::Event<TrackTilePiece&> OnPieceMovedStatic;
    static inline engine::Event<TrackTilePiece&, MapCoord> OnPiecePickedUpStatic;
    /// Raised after every drag of a tile, whatever became of it.
    static inline engine::Event<TrackTilePiece&> OnPieceFinishedDragStatic;

    // CellObject.
    int GetVisionRadius() const override { return 0; }
    std::string GetLocationName() const override;
    bool ConnectsNeighbours(CompassDirection from, CompassDirection to) const override;
    bool ConnectsFrom(CompassDirection from) const override;
    std::uint8_t AddConnectionMasks(std::uint8_t (&exits)[4]) const override;
    float GetTravelTime() const override;
    TileCounter GetCellTileValue() const override;
    std::vector<MapCell*> GetConnectedCellsFromDirection(CompassDirection direction) const override;
    // The path network's looks, passed to the track pieces.
    void Unhighlight() override;
    void Highlight(const UsedConnections& used) override;
    void HighlightFromDirection(CompassDirection from) override;
    void HighlightFromDirection(CompassDirection from, CompassDirection to) override;
    /// The tile's track pieces (added by the catalogue); nullptr for a tile made without it.
    TrackTileMesh* trackMesh() const;

    /// Release steps, run by the tile pool: a waiting refusal ends quietly, the hover ends, the drag input
    /// lets go and the tile leaves its cell.
    void OnDespawned();
    /// Reuse steps, run by the tile pool: the drag input listens again; the pieces look unconnected.
    void OnRespawned();
    /// Counts the times the tile went back to the pool (engine::PooledRef reads it).
    std::uint32_t handOutCount() const { return handOutCount_; }

    /// Set by the catalogue when it makes the tile.
    std::shared_ptr<const TrackTileDefinition> tileDef;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PlaceAtCellAfterDrop(MapCoord coord);
    /// The grid snapper that places the tile on its cell (made on first use).
    SnapToGrid& snapToGrid();
    void RemoveTileFromBoardAndReturnToDrawer();
    void FinishDrag();
    bool IsInDropArea() const;

    TileValue tileValue_ = TileValue::Wood;
    MapCoord lastHoveredMapCoord_ = MapCoord::Invalid();
    bool selected_ = false;
    float warningTimeLeft_ = -1.0f;  // below 0: no refusal waiting
    std::uint32_t handOutCount_ = 0;
};

}  // namespace sy
