#pragma once
// Where a normally paced train may enter: SpawnPoint (a track of the level controller, by index, and the
// heading of the train) and SpawnSystem, the points available for one spawn, sorted by the side they
// enter from, with the weighted draw between the two sides.
#include <string>
#include <vector>

#include "core/heading.h"
#include "track/destinations/destination.h"

namespace sy {

struct SpawnPoint {
    SpawnPoint() = default;
    SpawnPoint(int track, Heading h) : startTrack(track), heading(h) {}

    /// Index into the level controller's tracks.
    int startTrack = 0;
    Destination destination;
    Heading heading = Heading::Right;

    /// "[{track index}->{destination}:{heading}]".
    std::string ToString() const;
};

class SpawnSystem {
  public:
    /// A point whose train heads right (it enters through a track's left gate).
    void AddLeftSpawnPoint(const SpawnPoint& p) { leftSpawns.push_back(p); }
    /// A point whose train heads left.
    void AddRightSpawnPoint(const SpawnPoint& p) { rightSpawns.push_back(p); }
    /// Both lists emptied, their room kept.
    void Clear() {
        leftSpawns.clear();
        rightSpawns.clear();
    }
    bool CanSpawn() const { return !leftSpawns.empty() || !rightSpawns.empty(); }
    /// A random point: a side first (a positive weighting favours the left list, a negative one the
    /// right), then a point of that side. At weighting 0 every point is equally likely. Call only when
    /// CanSpawn.
    SpawnPoint GetSpawnPoint(int sideWeighting) const;
    /// Both lists, each "[" items joined by ", " "]".
    std::string ToString() const;

    std::vector<SpawnPoint> leftSpawns;
    std::vector<SpawnPoint> rightSpawns;
};

}  // namespace sy
