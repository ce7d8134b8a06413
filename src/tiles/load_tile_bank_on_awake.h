#pragma once
// LoadTileBankOnAwake: turns the saved tile list into tile objects when the world map opens: a new player
// gets the starting tiles, a player with fewer than two connected locations gets the starting layout back
// (other saved tiles go to the drawer), everyone else gets the saved layout. Entries it cannot make into
// tiles (kept aside, an attachment the catalogue lacks, a cell off the board) are logged and carried
// through the next rebuild of the list.
//
// Fields (World scene): "catalogue" (the tile catalogue's resource path), "cities" (the location
// catalogue's), "startingTiles": [{"tile": shape name, "tileValue": 0-3, "startsOnMap": bool,
// "startingPosition": {"c","r"}}].
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"

namespace sy {

class MapCityData;
class TrackTileBank;
class TrackTilePiece;
class WorldMap;

class LoadTileBankOnAwake : public engine::Behaviour {
  public:
    struct StartingTile {
        std::shared_ptr<const TrackTileDefinition> tile;
        TileValue tileValue = TileValue::Wood;
        bool startsOnMap = false;
        MapCoord startingPosition;
    };

    void Read(const engine::FieldReader& r);
    /// Loads with the given catalogues (done at the first frame from the fields).
    void LoadPlayersTiles(WorldMap& map, std::shared_ptr<const TrackTileBank> catalogue,
                          std::shared_ptr<const MapCityData> cities);
    /// Rebuilds and saves the list from the tile objects (`writeNow` false: stores it without writing).
    void SaveTiles(bool writeNow = true);

    /// The tiles laid on the map; a built bridge's tiles are the bridge's (saved with it), not these.
    std::vector<TrackTilePiece*> TilesOnMap() const;
    /// The drawer's stacks (tile, count).
    std::vector<PlayerTileBank::DrawerStack> DrawerStacks() const;

    std::vector<StartingTile> startingTiles;
    static inline engine::Event<> OnFinishLoadingTiles;

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void GiveDefaultTiles(const std::vector<StartingTile>& tiles);
    void ArrangeInDefaultLayout(const std::vector<TileDefinition>& saved);
    void CreateTilesFromSaveData(const std::vector<TileDefinition>& saved);
    void AddToDrawer(TrackTilePiece& tile, int count);
    /// `count` new tiles of that shape: one on the map at `cell` when it should stand there and the cell is
    /// free, the others in the drawer; all in the drawer (logged when meant for the map) otherwise.
    void LayOrStore(std::shared_ptr<const TrackTileDefinition> shape, TileValue value, bool onMap,
                    MapCoord cell, int count);
    /// An entry carried aside for later is kept as it is; answers whether it was.
    static bool KeepAside(const TileDefinition& entry);
    /// The catalogue's shape for a saved entry; none (logged, the entry carried as saved) when it has none.
    std::shared_ptr<const TrackTileDefinition> ShapeForEntry(const TileDefinition& entry) const;
    void Revert();
    /// Why a saved tile may not stand on `coord`; null when it may.
    const char* WhyNotOnMap(MapCoord coord) const;
    /// Tiles standing on a location placed after them go to the drawer; true when any did.
    bool MoveTilesOffLocations();
    /// The entry with each connection once; logs the entry when it repeated one.
    static TileDefinition WithoutRepeatedConnections(const TileDefinition& entry, bool& repeated);

    std::string cataloguePath_;
    std::string citiesPath_;
    std::vector<std::pair<std::string, StartingTile>> authoredStartingTiles_;
    engine::Ref<WorldMap> map_;
    std::shared_ptr<const TrackTileBank> catalogue_;
    std::shared_ptr<const MapCityData> cities_;
    int locationCheckFrames_ = 0;
    std::vector<engine::Ref<TrackTilePiece>> onMap_;
    std::vector<std::pair<engine::Ref<TrackTilePiece>, int>> drawer_;
    engine::Subscription revert_;
};

}  // namespace sy
