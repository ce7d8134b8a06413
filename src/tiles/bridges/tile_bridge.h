#pragma once
// TileBridge: one bridge on the map. Its cells and their connections define it; the Alloy tiles standing on
// those cells only stand for it. A ghost bridge (not yet built) leaves the tiles as they are; building it
// takes them over: they are parented to the bridge, raised onto its deck and blocked for input, and they
// go with the bridge when it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/bridge_save_records.h"
#include "tiles/bridges/bridge_connection_map.h"
#include "tiles/bridges/visual_tile_bridge.h"

namespace sy {

class TrackTilePiece;
class TrackTileBridgeStyleMeshData;

class TileBridge : public engine::Behaviour {
  public:
    /// Local height of a built bridge's tiles: on its deck.
    static constexpr float TILE_HEIGHT = 0.4f;

    /// Stores the cells, stands at the median cell and has the look build its pieces.
    void CreateBridgeForCells(BridgeConnectionMap cells,
                              std::shared_ptr<const TrackTileBridgeStyleMeshData> style);
    /// Built: the look turns solid and the bridge owns the tiles.
    void CommitBridgeAndTakeTiles(const std::vector<TrackTilePiece*>& tiles);
    /// Takes a tile over as part of the built bridge (parent, height, input blocked).
    void TakeTile(TrackTilePiece& tile);
    /// The record of the bridge: its style's name (or the name it was saved with), Alloy, its cells.
    TrackTileBridgeData GetSaveData() const;
    /// A bridge built from a save keeps the style name it was saved with, also when that style is gone and
    /// it is drawn in another: it stays the same bridge in the save.
    void KeepSavedStyleName(std::string name) { savedStyleName_ = std::move(name); }
    /// Destruction particles, then the look collapses over `deathTime`.
    void Collapse(float deathTime);
    /// The bridge-created sound once, then the single-tile sound once per owned tile.
    void PlayCreationSFX() const;
    /// Destroys every owned tile through the tile catalogue.
    void DestroyTiles();
    /// Forgets the owned tiles and hands them back, no longer blocked or parented to the bridge.
    std::vector<TrackTilePiece*> ReleaseOwnedTiles();
    void RemovePickedupTile(MapCoord coord) { tiles_.RemoveAt(coord); }
    /// The player tapped the built bridge: an active one offers its destroy bubble.
    void HandleOnTouchedTileBridge();

    bool hasBeenCommitted() const { return hasBeenCommitted_; }
    const BridgeConnectionMap& tiles() const { return tiles_; }
    std::vector<MapCoord> GetUniqueCoordinates() const { return tiles_.GetUniqueCoordinates(); }
    /// The median cell (by column, then row), where the bridge stands; invalid without cells.
    MapCoord MedianCell() const;
    bool HasPathInDirection(MapCoord coord, CompassDirection d) const {
        return tiles_.HasPathInDirection(coord, d);
    }
    bool CrossesCoord(MapCoord coord) const { return tiles_.Contains(coord); }
    bool OwnsTiles() const { return !ownedTilePieces_.empty(); }
    /// The owned tiles still alive.
    std::vector<TrackTilePiece*> ownedTilePieces() const;
    /// How many tiles the bridge took, alive or not.
    std::size_t ownedTileCount() const { return ownedTilePieces_.size(); }
    VisualTileBridge* visualBridge() const { return visual_.Get(); }
    std::shared_ptr<const TrackTileBridgeStyleMeshData> style() const;
    /// "[TileBridge [[4,7], [5,7]]]".
    std::string ToString() const;

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<VisualTileBridge> visual_;
    BridgeConnectionMap tiles_;
    bool hasBeenCommitted_ = false;
    std::string savedStyleName_;
    engine::Subscription touched_;
    std::vector<engine::Ref<TrackTilePiece>> ownedTilePieces_;
};

}  // namespace sy
