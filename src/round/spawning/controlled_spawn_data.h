#pragma once
// ControlledSpawnData: a scripted spawn list (trains at set times on named tracks), picked from a level's
// spawn data or handed over by a tutorial step. Its run-time ControlledSpawner releases the points as the
// spawner's own clock passes their timestamps, early by the warning offset so a train's warning shows on
// time.
//
//   {"type": "ControlledSpawnData", "spawnData": [
//       {"timestamp": 2, "trackName": "North", "destination": "3", "heading": 0,
//        "useSpecificTrain": "trains/long"}]}
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/heading.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "track/destinations/destination.h"

namespace sy {

class LevelWorld;
class SpawnData;
class Track;

struct ControlledSpawnDataPoint {
    /// Seconds since the spawner was made.
    float timestamp = 0.0f;
    /// The name of a track's scene object.
    std::string trackName;
    Destination destination;
    OptionalHeading heading = OptionalHeading::None;
    /// Resource path of the train definition to spawn; empty for the spawner's usual choice.
    std::string useSpecificTrain;

    bool HasSpecificTrain() const { return !useSpecificTrain.empty(); }
    /// The named train definition (TrainDefinition), or null when none is named or it fails to load.
    template <typename T>
    std::shared_ptr<T> trainToSpawn() const {
        return HasSpecificTrain() ? engine::Resources::Load<T>(useSpecificTrain) : nullptr;
    }
    /// The first of the world's tracks whose object is called `trackName`, else null.
    Track* track(const LevelWorld& world) const;

    /// "[ControlledSpawnDataPoint: timestamp={0}, destination={1}, heading={2}, track={3}]".
    std::string ToString() const;

    void Read(const engine::FieldReader& r);
};

class ControlledSpawnData : public engine::DataAsset {
  public:
    class ControlledSpawner {
      public:
        ControlledSpawner(std::vector<ControlledSpawnDataPoint> points, float warningTime);

        /// The points due in this frame of `dt` seconds, in list order: each whose timestamp lies below the
        /// elapsed time + dt + the warning offset, stopping at the first that does not.
        std::vector<ControlledSpawnDataPoint> UpdateAndGetSpawns(float dt);
        /// The spawner's elapsed time has passed every point's timestamp (true for an empty list).
        bool HasSpawnedAllTrains() const;
        const std::vector<ControlledSpawnDataPoint>& GetSpawnData() const { return data; }

        int nextIndex = 0;
        /// The spawner's own elapsed time.
        float previousTime = 0.0f;
        /// Seconds by which points are released early.
        float warningTime = 0.0f;

      private:
        std::vector<ControlledSpawnDataPoint> data;
    };

    /// In time order.
    std::vector<ControlledSpawnDataPoint> spawnData;

    /// A spawner over this list that releases points `warningTime` seconds early.
    ControlledSpawner CreateSpawner(float warningTime) const;
    /// A spawner with the active spawn data's warning-time multiplier of this moment.
    ControlledSpawner CreateSpawner(const SpawnData& activeSpawnData) const;
    /// Calls `loadCarriages` once for each train definition path that a point names, in list order, so
    /// their carriages are loaded before the list is handed to the spawn controller.
    void LoadRequiredCarriages(
        const std::function<void(const std::string& trainDefinition)>& loadCarriages) const;

    /// Reads the points; a list out of time order is logged and sorted (a later point would otherwise wait
    /// for every earlier one).
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
