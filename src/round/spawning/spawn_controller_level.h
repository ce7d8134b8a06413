#pragma once
// What the spawn controller needs of its round: the level controller that owns it (its tracks, the object
// its trains live under, and the hand-over of each new train) and the round's goal, when it has one.
#include <vector>

namespace engine {
class Transform;
}

namespace sy {

class LevelData;
class RoundTutorials;
class Track;
class Train;

/// The level controller as its spawner sees it.
class SpawnControllerLevel {
  public:
    virtual ~SpawnControllerLevel() = default;
    /// The level's tracks in level order; spawn points refer to them by index.
    virtual std::vector<Track*> tracks() const = 0;
    /// The same into `out`, which keeps its room: the spawner asks at every spawn.
    virtual void GetTracks(std::vector<Track*>& out) const { out = tracks(); }
    /// The round's level data (its default trains), or null.
    virtual const LevelData* levelData() const = 0;
    /// The object new trains are placed under; null for the scene root.
    virtual engine::Transform* trainContainer() const = 0;
    /// Registers a train that has just been built and started.
    virtual void TakeTrain(Train& train) = 0;
    /// The round's tutorials: spawning waits for a queued one to finish. Null without them.
    virtual RoundTutorials* tutorials() const { return nullptr; }
};

/// The round's goal tracker, set on the round's context. Without one no goal ends the spawning.
class SpawnControllerGoal {
  public:
    virtual ~SpawnControllerGoal() = default;
    virtual bool IsGoalMet() const = 0;
};

}  // namespace sy
