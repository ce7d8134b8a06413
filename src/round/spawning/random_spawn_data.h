#pragma once
// RandomSpawnData and RandomSpawner: when a round's random items (pickups, containers) appear. The spawner
// checks at a fixed interval (drawn once from the data's range) whether an item is due: a guaranteed one once
// its share of the round has passed, else by the chance the data gives for the share of the round passed.
// The caller spawns the item, reports it with DidSpawnItem and reports its collection or removal with
// DidClearItem; it feeds the engine's frame time, not the round's paced time.
#include <climits>
#include <memory>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/assets/data_asset.h"
#include "engine/math/animation_curve.h"

namespace sy {

class IRoundProgress;

class RandomSpawnData : public engine::DataAsset {
  public:
    /// Chance of a spawn at a check, by share of the round's time passed.
    engine::AnimationCurve spawnProbabilityCurve;
    /// Shares of the round's time by which the first, second… item is sure to have come.
    std::vector<float> guaranteedSpawnPercentages;
    int maxConcurrentSpawned = 2;
    int maxInRound = INT_MAX;
    /// Seconds between checks.
    FloatRange spawnCheckIntervalRange;

    /// The chance (0 to 1) that a check spawns an item at `percentInLevel` of the round.
    virtual float GetSpawnProbabilityChance(float percentInLevel) const;
    /// Told of every item spawned.
    virtual void CountSpawnedItem() {}

    /// Reads the fields above; kinds built on it read theirs after calling this.
    void Read(const engine::FieldReader& r) override;
};

class RandomSpawner {
  public:
    /// `gameTimer` gives the share of the round passed (none counts as the round's start).
    RandomSpawner(const IRoundProgress* gameTimer, std::shared_ptr<RandomSpawnData> data);

    /// Adds `dt`; each time a whole check interval has built up, answers whether an item should spawn now.
    bool UpdateAndCheckIfSpawned(float dt);
    void DidSpawnItem();
    void DidClearItem();
    /// Counts and timer back to 0 (the interval stays).
    void Reset();

    /// The data as the wanted kind, or null.
    template <typename T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(data);
    }

    int numSpawned = 0;
    int numActive = 0;
    float timer = 0.0f;
    float spawnCheckInterval = 0.0f;

  private:
    bool CheckForSpawn() const;

    std::shared_ptr<RandomSpawnData> data;
    const IRoundProgress* gameTimer;
};

}  // namespace sy
