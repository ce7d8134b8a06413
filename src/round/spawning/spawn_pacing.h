#pragma once
// SpawnPacing: when the next normally paced train may come. It counts down a random gap between spawns
// (both bounds of the gap follow the difficulty scale) and keeps the trains on the level under a maximum
// of train slots, which follows the scale or, without the efficiency rating, steps up and down with the
// player's exits. A long train may occupy several slots; its slots free when its locomotive begins to
// exit. One pacing object per round (the spawn controller makes a new one each time it is initialised).
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/object_id.h"
#include "engine/object/ref.h"

namespace sy {

class SpawnData;
class Train;

class SpawnPacing {
  public:
    struct SpawnSet {
        int numToSpawn = 0;
        /// "[SpawnPacing numToSpawn:{0}]".
        std::string ToString() const;
    };

    explicit SpawnPacing(std::shared_ptr<const SpawnData> spawnData);
    SpawnPacing(const SpawnPacing&) = delete;
    SpawnPacing& operator=(const SpawnPacing&) = delete;

    /// Advances the countdown by the paced frame time; one spawn when it runs out and a slot is free.
    SpawnSet UpdateAndGetSpawnSet();
    SpawnSet UpdateAndGetSpawnSet(float dt);
    /// Only the countdown moves (round spawning has ended).
    void UpdateTimeWithoutSpawn();
    void UpdateTimeWithoutSpawn(float dt);

    /// Counts a new train: its slots stay taken until its locomotive begins to exit or it is destroyed.
    void TrainSpawned(Train& train) { TrainSpawnedForced(train); }
    void TrainSpawnedForced(Train& train);
    /// Stops counting the train (nothing when it is not counted).
    void CountTrainAsFinished(Train& train);
    /// An exit was counted: the maximum follows the scale or steps with the exits.
    void TrainExited(bool successfully);

    bool IsAtMaxTrains() const { return trainsActiveCounter >= currMaxTrains; }
    int GetSpawnSetToFillMaxTrains() const { return currMaxTrains - trainsActiveCounter; }

    /// Back to the start of a round: the starting maximum (or the scale's), a new countdown, nothing counted.
    void Reset();
    /// The forced-spawn pair (not used by the round).
    void SetPercentComplete(float percent);
    bool ForcedSpawn(float timeSinceLastSpawn) const;

    /// Exits needed at a maximum to raise it, and failed exits to lower it, in fixed-step mode.
    static int SuccessfulTripsToRaise(int currentMax);
    static int FailedTripsToLower(int currentMax);

    float timeToNextSpawn = 0.0f;
    int numSuccessfulTrips = 0;
    int numFailedTrips = 0;
    int totalTrips = 0;
    int startMaxTrains = 0;
    int finalMaxTrains = 0;
    int currMaxTrains = 0;
    float startMinSpawnTimeGap = 0.0f;
    float minSpawnGapRange = 0.0f;
    float startMaxSpawnTimeGap = 0.0f;
    float maxSpawnGapRange = 0.0f;
    float percentComplete = 0.0f;
    float currMaxSpawnTimeGap = 0.0f;
    bool useEfficiencyRating = true;
    int trainsActiveCounter = 0;

    const SpawnData& spawnData() const { return *spawnData_; }
    /// The counted trains, oldest first.
    std::vector<Train*> trainsActive() const;

  private:
    struct ActiveTrain {
        engine::Ref<Train> train;
        engine::ObjectId id;
        int slots = 0;
        engine::Subscription destroyed;
        engine::Subscription locomotiveExiting;
    };

    float ChooseNextSpawnTime() const;
    void MaxFromDifficulty();
    void CountAsFinished(engine::ObjectId id);

    std::shared_ptr<const SpawnData> spawnData_;
    std::vector<ActiveTrain> active_;
};

}  // namespace sy
