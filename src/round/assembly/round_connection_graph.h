#pragma once
// RoundConnectionGraph: what laying a connection in a round needs: the level's connection graph (on the
// world already, else stored beside the level, else baked now), a connection template and the pool
// connections are taken from.
#include <string>

namespace sy {

class LevelWorld;

class RoundConnectionGraph {
  public:
    /// The "GamePool" pool connections are spawned from, made when the scene has none.
    static void EnsureConnectionPool();
    /// The level's connection graph with its connection template. A level without a stored graph still
    /// plays, at the cost of a slower start.
    static void EnsureConnectionGraph(LevelWorld& world, const std::string& levelPath);
};

}  // namespace sy
