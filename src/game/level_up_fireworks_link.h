#pragma once
// The level-up sequence of the world map (mapscreens) celebrates a location with the map's fireworks
// (presentation): when a scene with a level-up manager has loaded, its fireworks step is pointed at the
// fireworks of the map's displays.
namespace engine {
class Engine;
}

namespace sy {

struct LevelUpFireworksLink {
    /// Points the level-up managers of every scene `eng` loads from now on at the map's fireworks.
    static void Install(engine::Engine& eng);
};

}  // namespace sy
