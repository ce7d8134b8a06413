#pragma once
// PlayerTileBank: the player's tiles as the save holds them, one entry per tile on the map and one per
// stack off it, and the rules for rebuilding that list from the tile objects and for adding tiles given
// to the player. Entries that are not tiles, and entries whose shape the catalogue cannot make, are
// carried through every rebuild unchanged so that nothing saved is lost.
#include <string>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "playerdata/records/tile_save_records.h"
#include "tiles/track_tile_definition.h"

namespace sy {

class TrackTilePiece;
class WorldMap;

/// A shape with a value: a tile before any tile object exists.
struct TileValueDefinition {
    std::shared_ptr<const TrackTileDefinition> tile;
    TileValue value = TileValue::Wood;
};

class PlayerTileBank {
  public:
    static constexpr const char* TILE_TIME_SAVEKEY = "SaveTileUTC";
    /// Saved tiles must keep this many rows and columns from the map's edge.
    static constexpr int SAFE_AREA = 2;
    using DrawerStack = std::pair<TrackTilePiece*, int>;

    /// The save's live list; an empty list without a save.
    static std::vector<TileDefinition>& LoadTiles();
    /// Stores the list, stamps the time and saves now (`writeNow` false: only stores it, for a caller that
    /// writes the save itself together with other changes).
    static void SaveTiles(std::vector<TileDefinition> list, bool writeNow = true);
    /// Rebuilds the list from the tiles on the map and the drawer's stacks; entries no tile object stands
    /// for (kept aside, or of a shape the catalogue cannot make, or given since) are carried through.
    /// Tiles outside the safe area or on a location's cell are logged and saved as drawer tiles;
    /// `movedToDrawer` gets them.
    static void SaveTiles(const WorldMap& map, const std::vector<TrackTilePiece*>& onMap,
                          const std::vector<DrawerStack>& drawer, std::vector<TrackTilePiece*>* movedToDrawer,
                          bool writeNow = true);
    /// A tile stands on a cell that holds a location (a city or factory placed there after it).
    static bool StandsOnLocation(const WorldMap& map, const TrackTilePiece& tile);
    /// Every tile standing on the map's cells now, but those that make up a built bridge.
    static std::vector<TrackTilePiece*> TilesOnMap(WorldMap& map);
    /// The list SaveTiles(map, …) would store, without storing it.
    static std::vector<TileDefinition> RebuildTileList(const WorldMap& map,
                                                       const std::vector<TrackTilePiece*>& onMap,
                                                       const std::vector<DrawerStack>& drawer,
                                                       std::vector<TrackTilePiece*>* movedToDrawer);
    /// Stores `list` with the tiles added to it, then saves once and raises OnPlayerReceivedNewTiles: an
    /// exchange of tiles (the list without the tiles handed in) and the tiles received is one write.
    static void ReplaceAndGiveNewTiles(std::vector<TileDefinition> list,
                                       const std::vector<TileValueDefinition>& tiles);
    static void ClearAllTiles() { SaveTiles({}); }
    /// Adds the tiles to the saved list (merged into equal drawer entries) and raises
    /// OnPlayerReceivedNewTiles.
    static void GiveNewTilesToPlayer(const std::vector<TileValueDefinition>& tiles);
    static void RevertToSavedData() { OnPlayerRevertedSavedData.Invoke(); }
    static int GetTotalTileCount(const std::vector<TileDefinition>& list);
    static int GetTotalTileCount() { return GetTotalTileCount(LoadTiles()); }
    static bool HasAnyTilesHigherOrEqualToValue(TileValue value);
    static bool HasAnyTilesHigherOrEqualToValueOnMap(TileValue value);
    static TileDefinition FromTrackTilePiece(const TrackTilePiece& tile);
    static std::string ToSmartTileString(const TrackTilePiece* tile);
    /// The entry's shape and value match the definition's.
    static bool Equals(const TileDefinition& entry, const TileValueDefinition& definition);

    /// Entries of the saved list that the map start could not turn into tiles; carried by every rebuild.
    static std::vector<TileDefinition>& CarriedEntries();
    /// A given tile that now has its tile object (the drawer took it): one fewer carried for it.
    static void ReleaseCarriedEntry(const TrackTilePiece& tile);

    /// Who puts tiles given now into the drawer and shows them while the map is open: the map's
    /// received-tiles screen (the usual case), or the giver: a trade places its winner in the drawer
    /// itself (the screen only announces it), a bag's reveal places and shows its tile.
    enum class GivenTilesPresenter { Map, GiverPlaces, Giver };
    static GivenTilesPresenter givenTilesPresenter() { return presenter_; }
    /// While it lives, tiles given are presented as it says.
    class GiverPresents {
      public:
        explicit GiverPresents(GivenTilesPresenter how) : previous_(presenter_) { presenter_ = how; }
        ~GiverPresents() { presenter_ = previous_; }
        GiverPresents(const GiverPresents&) = delete;
        GiverPresents& operator=(const GiverPresents&) = delete;

      private:
        GivenTilesPresenter previous_;
    };

    static inline engine::Event<> OnPlayerRevertedSavedData;
    static inline engine::Event<const std::vector<TileValueDefinition>&> OnPlayerReceivedNewTiles;

  private:
    static inline GivenTilesPresenter presenter_ = GivenTilesPresenter::Map;
};

}  // namespace sy
