#pragma once
// TileBridgeController: the World scene's one keeper of bridges. Every Alloy tile dropped on water whose
// track reaches land at both ends becomes a ghost bridge; the player builds (commits) or cancels it, and
// may destroy a built one while editing. Changes since the last map commit are held until the edit mode
// commits them (the built bridges are then recorded in the save) or cancels them (ghosts vanish and the
// destroyed bridges stand again). Paths over a ghost bridge do not count until it is built.
//
// Fields (World scene): "styles" (resource paths of TrackTileBridgeStyleMeshData assets; a new ghost bridge
// takes one at random), "bridgeCollapseTime" (seconds, 0.6), "bridgeCollapseAfterMerge" (seconds, 0.2).
//
// The map's tile link (MapTileNetworkLink) hands every finished drag to this controller before the
// network is rebuilt, so a rebuild after a drop already sees the ghost bridge it made and no path over it
// counts, not even for a moment.
//
// A destroyed bridge's tiles go back to the drawer (they are the player's tiles; nothing else on the map
// takes tiles away), and a cancelled edit puts them back on the bridge's cells as they were.
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "playerdata/records/bridge_save_records.h"
#include "tiles/bridges/bridge_connection_map.h"
#include "worldmap/network/world_map_path_finder.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TileBridge;
class TrackTileBridgeStyleMeshData;
class TrackTileBank;
class TrackTilePiece;

class TileBridgeController : public SingletonBehaviour<TileBridgeController> {
  public:
    TileBridgeController() = default;
    TileBridgeController(const TileBridgeController& other);
    TileBridgeController& operator=(const TileBridgeController&) = delete;

    void Read(const engine::FieldReader& r);

    float bridgeCollapseTime = 0.6f;
    float bridgeCollapseAfterMerge = 0.2f;
    /// How long the bridges of a cancelled edit take to collapse.
    float undoCollapseTime = 1.0f;
    std::vector<std::shared_ptr<const TrackTileBridgeStyleMeshData>> styles;
    /// The catalogue that makes a saved bridge's tiles; the World scene's when not set.
    std::shared_ptr<const TrackTileBank> catalogue;

    static inline engine::Event<TileBridge&> OnGhostBridgeReadyToCommit;
    static inline engine::Event<TileBridge&> OnGhostBridgeAskToCommit;
    static inline engine::Event<TileBridge&> OnGhostBridgeCommitted;
    static inline engine::Event<TileBridge&> OnBridgeAskToBeDestroyed;
    static inline engine::Event<TileBridge&> OnBridgeDestroyed;
    static inline engine::Event<TileBridge&> OnBridgeBuildCancelled;

    // Loading and building.
    void LoadBridges(StoredTrackTileBridges& stored);
    /// A built bridge of new tiles from a saved record; null for a record without cells or kept aside.
    TileBridge* BuildNewBridgeFromSaveData(const TrackTileBridgeData& record);
    /// The ghost-bridge rule for a tile that finished a drag; the new ghost bridge or null.
    TileBridge* BuildBridgeStartingWithTile(TrackTilePiece& tile,
                                            std::shared_ptr<const TrackTileBridgeStyleMeshData> style);
    /// Builds a ghost bridge from the commit window.
    bool CommitBridge(TileBridge& bridge);
    bool CommitGhostBridge(TileBridge& bridge);
    /// The ghost's tiles go back to the drawer and the ghost collapses.
    void CancelBuildingBridge(TileBridge& bridge);
    /// Records the built bridge as destroyed, sends its tiles to the drawer and collapses it.
    void DestroyActiveBridge(TileBridge& bridge);
    void RunDestroyBridgeDialog(TileBridge& bridge);
    void HandleOnBuildButtonClicked(TileBridge& bridge);

    // Queries.
    std::vector<TrackTilePiece*> FindMapTilesThatFormBridge(const TileBridge& bridge) const;
    std::vector<TrackTilePiece*> GetAllTileInBridge(const TileBridge& bridge) const;
    void LockBridgeTileInput(const TileBridge& bridge) const;
    void UnlockBridgeTileInput(const TileBridge& bridge) const;
    TileBridge* GetBridgeOnCoord(MapCoord coord) const;
    bool IsBridgeActive(const TileBridge& bridge) const;
    bool AreAllBridgesCommitted() const;
    TileBridge* GetUncommitedBridge(int index) const;
    static bool DoesAnyTileCrossAnUncommitedBridge(const std::vector<MapCoord>& path);
    bool HasAnyBridge() const { return !activeBridges().empty(); }
    static bool CanUndoAnyBridges();
    bool ConcreteBridgeExistsOnTile(MapCoord coord) const;
    bool HasUncommitedBridgeOnCoord(MapCoord coord) const;
    /// Shows each owned tile of the built bridges (and of built ghosts) by the network's record of its
    /// cell, or unhighlighted when the record has none.
    void HighlightBridgeTiles(const WorldMapPathFinder::ConnectedCells& connectedCells) const;
    /// Logs every bridge cell without a tile; true when none was found.
    bool ValidateAllBridges(bool includeGhosts) const;

    std::vector<TileBridge*> activeBridges() const;
    std::vector<TileBridge*> ghostBridges() const;
    const std::vector<TrackTileBridgeData>& destroyedBridges() const { return destroyedBridges_; }

    // Edit mode.
    void HandleOnCommitMapChanges();
    void HandleOnUndo();
    void HandleTilePickedUp(TrackTilePiece& tile, MapCoord from);
    void HandleTileFinishedDrag(TrackTilePiece& tile);
    /// Records the built bridges in the save and asks for an immediate save.
    void SaveBridgesToPlayerData();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    using BridgeList = std::vector<engine::Ref<TileBridge>>;
    TileBridge& MakeBridge(BridgeConnectionMap cells,
                           std::shared_ptr<const TrackTileBridgeStyleMeshData> style);
    void DestroyBridge(BridgeList& list, TileBridge& bridge, float deathTime);
    std::shared_ptr<const TrackTileBridgeStyleMeshData> StyleNamed(const std::string& name) const;
    std::shared_ptr<const TrackTileBridgeStyleMeshData> RandomStyle() const;
    void ReturnToDrawer(const std::vector<TrackTilePiece*>& tiles) const;
    static void RemoveBubbleOf(const TileBridge& bridge);
    void RebuildPaths() const;
    static std::vector<TileBridge*> Live(const BridgeList& list);

    std::vector<std::string> stylePaths_;
    BridgeList activeBridges_;
    BridgeList ghostBridges_;
    std::vector<TrackTileBridgeData> destroyedBridges_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
