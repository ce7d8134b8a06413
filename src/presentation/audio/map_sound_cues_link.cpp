/*
 * Connects tile, trader and world map events to sound cues for the whole program rather than for
 * one object. A static initialiser registers a callback that runs Install before a scene loads,
 * and the subscriptions then sit in a function-local set until Uninstall. Handlers either forward
 * straight to a cue or first translate cell terrain through TerrainOf.
 */
#include "presentation/audio/map_sound_cues_link.h"

#include "engine/app/application.h"
#include "presentation/audio/sfx_events.h"
#include "tiles/tile_sounds.h"
#include "tiles/trader/tile_trading_machine.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {
namespace {

// Built on first use, so it is ready whichever source file's static objects are initialised first.
engine::SubscriptionSet& Listeners() {
    static engine::SubscriptionSet listeners;
    return listeners;
}
// A reference is returned so that Install and Uninstall can both write the one flag.
bool& Installed() {
    static bool installed = false;
    return installed;
}

void PlayTileCue(TileSounds::Cue cue) {
    using C = TileSounds::Cue;
    switch (cue) {
        case C::DrawerTileBeginDrop:
            return SFXEvents::TileBeginDropToDrawer();
        case C::DrawerTileLanded:
            return SFXEvents::TileLandedInDrawer();
        case C::TraderOpened:
            return SFXEvents::TileTrader_Opened();
        case C::TraderClosed:
            return SFXEvents::TileTrader_Closed();
        case C::TraderTileDroppedInPlace:
            return SFXEvents::TileTrader_TileDroppedInPlace();
        case C::TraderTileSettleIntoPlace:
            return SFXEvents::TileTrader_TileSettleIntoPlace();
        case C::TraderBeginTradeProcess:
            return SFXEvents::TileTrader_BeginTradeProcess();
        case C::TraderBeginFinishAnim:
            return SFXEvents::TileTrader_BeginFinishAnim();
    }
}

// The terrain under the tile whose drop made a path grow; plain when that tile is not known.
MapTerrain TerrainOfLastPlacedTile() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    // A missing registry gives a null tile, which the check below treats like a registry that has
    // no last tile.
    const CellObject* tile = registry ? registry->lastPlacedTile() : nullptr;
    const WorldMap* map = WorldMap::instance();
    if (!tile || !map) return MapTerrain::PLAIN;
    return MapSoundCuesLink::TerrainOf(map->GetCellTerrain(tile->coordinate()));
}

}  // namespace

MapTerrain MapSoundCuesLink::TerrainOf(MapCell::TerrainType terrain) {
    using T = MapCell::TerrainType;
    switch (terrain) {
        case T::NONE:
            return MapTerrain::NONE;
        case T::PLAIN:
            return MapTerrain::PLAIN;
        case T::HIGH_PLAIN:
            return MapTerrain::HIGH_PLAIN;
        case T::FOREST:
            return MapTerrain::FOREST;
        case T::DEEP_FOREST:
            return MapTerrain::DEEP_FOREST;
        case T::WATER:
            return MapTerrain::WATER;
        case T::DEEP_WATER:
            return MapTerrain::DEEP_WATER;
        case T::MOUNTAIN:
            return MapTerrain::MOUNTAIN;
        case T::HIGH_MOUNTAIN:
            return MapTerrain::HIGH_MOUNTAIN;
        case T::CLOUDS:
            return MapTerrain::CLOUDS;
    }
    // Only a value outside the listed terrains gets here; an enumerator added later without a case
    // would also end up as NONE.
    return MapTerrain::NONE;
}

void MapSoundCuesLink::Install() {
    // The flag, not the contents of the set, decides whether a call subscribes. Without this early
    // return a second call would play each cue twice.
    if (Installed()) return;
    Installed() = true;
    Listeners() += TileSounds::OnCue.Subscribe(PlayTileCue);
    Listeners() += TileTradingMachine::OnTradedTileValue.Subscribe(
        [](TileValue value) { SFXEvents::ContainerRewardOpened(value); });
    Listeners() +=
        WorldMapLocations::OnTilePlacedOnMapNoNetworkChange().Subscribe([](MapCell::TerrainType terrain) {
            SFXEvents::OnTilePlacedOnMapNoNetworkChange(TerrainOf(terrain));
        });
    // The path's coordinates are unused: the sound follows the tile that was placed last, not the
    // cells of the path.
    Listeners() += WorldMapLocations::OnPathExtended().Subscribe(
        [](const std::vector<MapCoord>&) { SFXEvents::OnNetworkPathGrow(TerrainOfLastPlacedTile()); });
}

void MapSoundCuesLink::Uninstall() {
    Listeners().Clear();
    // The flag must fall together with the set; if it stayed true, a later Install would return
    // early and leave the cues silent.
    Installed() = false;
}

namespace {

// The variable exists for its initialiser, which registers the callback as the program starts.
// Nothing reads the value, hence the attribute.
[[maybe_unused]] const bool kRegistered =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { MapSoundCuesLink::Install(); });

}  // namespace
}  // namespace sy
