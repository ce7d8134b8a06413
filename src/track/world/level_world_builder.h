#pragma once
// LevelWorldBuilder: turns a level file into the level's world: a root object "World" with a LevelWorld,
// its tracks under a "Tracks" child in level order, each an object with a Spline, a SplineMesh and a Track.
//
// The tree is built inactive and activated whole, so the world has its tracks when it wakes; the tracks
// set themselves up before their first frame (Track::Start).
#include <string_view>

#include "track/world/level_world_data.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class LevelWorld;

class LevelWorldBuilder {
  public:
    /// `invertTrackExitWeighting` comes from the round's level data.
    static LevelWorld& Build(const LevelWorldData& data, engine::Transform* parent = nullptr,
                             bool invertTrackExitWeighting = false);
    /// Loads data/<path>.json and builds it; nullptr (the error logged, naming file and field) when the
    /// file is missing or malformed.
    static LevelWorld* Load(std::string_view path, engine::Transform* parent = nullptr,
                            bool invertTrackExitWeighting = false);
};

}  // namespace sy
