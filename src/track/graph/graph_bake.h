#pragma once
// GraphBake: works out a level's connection graph by laying trial connections (at FAST accuracy) from
// every node of every track to every node of every track, in both headings.
//
// The work for each (from-track, target-track) pair is independent, so it runs on several threads, each
// with its own trial connection copied from the template; the results are merged in level order, so the
// graph is the same whatever the number of threads.
#include <cstdint>
#include <string>
#include <vector>

namespace sy {

class ConnectionGraph;
class ConnectionGraphData;
class LevelWorld;
class LevelWorldData;
class Track;

class GraphBake {
  public:
    /// Fills `graph` for `tracks` (level order), obstructed by `world`'s obstructions, with the graph's
    /// `trackConnection` template. `threads` 0 uses every core. Without a template: the warning "Could not
    /// find Connection prefab in GlobalGameSettings" and nothing changes.
    static void Bake(ConnectionGraph& graph, const std::vector<Track*>& tracks, LevelWorld* world,
                     int threads = 0);

    /// Builds the level in the running engine, bakes it with a default arched connection and gives its
    /// stored form; the level's objects are destroyed again.
    static ConnectionGraphData BakeLevel(const LevelWorldData& data, int threads = 0);

    /// What the graph was baked from (the tracks' shapes, gates and sections, and the obstructions), as a
    /// short text; a stored graph with another fingerprint is out of date.
    static std::string TracksFingerprint(const std::vector<Track*>& tracks, const LevelWorld* world);
};

}  // namespace sy
