#pragma once
// Plays the world map's sound cues for what the map, its screens and the tiles announce: a tile
// dropped on the map that extends no path (the drop sound for its cell's terrain), a path of the network
// that grows (the grow sound for the terrain of the tile that made it grow), a tile flying into the drawer
// and landing there, and the trader's moments (its opening chime and idle loop, a tile settling into a
// slot, the wheel's speed-up with its loop, the slow-down, and the reveal of the tile won by its value);
// a factory's waiting cargo clearing (the port's music once per clearing run, each stack's start, boxes
// and end; a run ends as the map the factories joined tells); the XP bar's ticks and the container it buys;
// and the reward boxes (one coming to the centre, its opening by the value of its tile, its clearing and the
// window's end). The game's assembly holds one for the run and installs it before the first scene loads.
#include "engine/event/event.h"
#include "worldmap/map_cell.h"

namespace sy {

class MapContext;
enum class MapTerrain;

class MapSoundCuesLink {
  public:
    /// Hears the map and the trader while installed and alive (a second call changes nothing).
    void Install();
    /// Stops hearing them.
    void Uninstall();
    /// Ends a clearing run where `map` says one ends; heard as long as the map's context lives.
    static void JoinMap(MapContext& map);
    /// The cue's terrain for a cell's terrain.
    static MapTerrain TerrainOf(MapCell::TerrainType terrain);

  private:
    engine::SubscriptionSet listeners_;
};

}  // namespace sy
