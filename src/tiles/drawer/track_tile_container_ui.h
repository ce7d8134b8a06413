#pragma once
// TrackTileContainerUI: a grid of tile stacks that shows a fixed set of tiles on a shop or reward panel, one
// stack per kind of tile (or per tile when asked). Its slots have no drawer: they are not drop areas and an
// emptied one stays. The grid's rows and cell size follow how many stacks there are.
#include <string>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"

namespace engine::ui {
class GridLayoutGroup;
}

namespace sy {

class TrackTileDrawerSlot;
class TrackTilePiece;

class TrackTileContainerUI : public engine::Behaviour {
  public:
    /// For a count of stacks in `numTiles` (both ends included): so many rows of cells of that size.
    struct GridLayoutRows {
        IntRange numTiles;
        int numRows = 1;
        engine::Vector2 cellSize{100.0f, 100.0f};
    };

    engine::Ref<engine::ui::GridLayoutGroup> gridLayout;
    std::vector<GridLayoutRows> gridLayoutRows;
    /// The template stack, hidden at the first frame; new stacks are made beside it.
    engine::Ref<TrackTileDrawerSlot> openSlot;
    bool forceNewTileSlotPerTile = false;
    float focusTilePopDelay = 0.02f;

    std::vector<TrackTileDrawerSlot*> slots() const;
    const std::vector<GridLayoutRows>& GetRowLayout() const { return gridLayoutRows; }
    void UpdateRowLayout(const std::vector<GridLayoutRows>& rows) { gridLayoutRows = rows; }

    void AddTile(TrackTilePiece& tile);
    /// One tile of that kind leaves its stack (its look is destroyed); a warning when none holds it.
    void RemoveTile(const TrackTilePiece& tile);
    void RemoveAllTilesFromContainer();
    void RemoveRow(TrackTileDrawerSlot& slot);
    /// Every stack bounces, one a little after the other.
    void PopTiles();
    /// The stacks of those tiles bounce at once.
    void PopTiles(const std::vector<TileValueDefinition>& tiles);
    TrackTileDrawerSlot* GetDrawerSlotForTile(const TrackTileDefinition& definition, TileValue value) const;
    TrackTileDrawerSlot* GetDrawerSlotForTile(const TrackTilePiece& tile) const;
    int GetTileCount() const;
    engine::Transform* GetTargetPositionForTile(const TrackTilePiece& tile) const;

  protected:
    void Start() override;

  private:
    void ChooseRowLayout();

    std::vector<engine::Ref<TrackTileDrawerSlot>> filledSlots_;
};

}  // namespace sy
