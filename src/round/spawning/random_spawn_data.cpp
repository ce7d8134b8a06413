/*
 * Decides at intervals whether an item should appear, by guaranteed thresholds first and chance
 * second. The spawner only answers yes or no: its owner must report each spawn and each clearing,
 * as both limits depend on those counts.
 */
#include "round/spawning/random_spawn_data.h"

#include "engine/assets/type_registry.h"
#include "engine/math/random.h"
#include "round/spawning/spawn_data_round.h"

namespace sy {

SY_REGISTER_DATA_ASSET(RandomSpawnData);

float RandomSpawnData::GetSpawnProbabilityChance(float percentInLevel) const {
    return spawnProbabilityCurve.Evaluate(percentInLevel);
}

void RandomSpawnData::Read(const engine::FieldReader& r) {
    r.Read("spawnProbabilityCurve", spawnProbabilityCurve);
    r.Read("guaranteedSpawnPercentages", guaranteedSpawnPercentages);
    r.Read("maxConcurrentSpawned", maxConcurrentSpawned);
    r.Read("maxInRound", maxInRound);
    r.Read("spawnCheckIntervalRange", spawnCheckIntervalRange);
}

RandomSpawner::RandomSpawner(const IRoundProgress* gameTimer_, std::shared_ptr<RandomSpawnData> data_)
    : data(std::move(data_)), gameTimer(gameTimer_) {
    if (data) spawnCheckInterval = data->spawnCheckIntervalRange.RandomValue();
}

bool RandomSpawner::UpdateAndCheckIfSpawned(float dt) {
    if (!data) return false;
    timer += dt;
    if (timer < spawnCheckInterval) return false;
    // Subtracting keeps the remainder: with an interval of 2, a timer of 2.5 checks once and
    // carries 0.5 over.
    timer -= spawnCheckInterval;
    return CheckForSpawn();
}

bool RandomSpawner::CheckForSpawn() const {
    if (numActive >= data->maxConcurrentSpawned || numSpawned >= data->maxInRound) return false;
    const float passed = gameTimer ? gameTimer->PercentOfRoundPassed() : 0.0f;
    const auto& guaranteed = data->guaranteedSpawnPercentages;
    // The spawn count picks the threshold, so chance spawns use entries up too. With 0.25 and 0.5
    // listed, one spawned and 0.6 passed, the second is due.
    if (numSpawned < static_cast<int>(guaranteed.size()) && guaranteed[numSpawned] < passed) return true;
    return engine::Random::value() <= data->GetSpawnProbabilityChance(passed);
}

void RandomSpawner::DidSpawnItem() {
    ++numSpawned;
    ++numActive;
    if (data) data->CountSpawnedItem();
}

void RandomSpawner::DidClearItem() {
    --numActive;
}

// The check interval drawn at construction stays in force.
void RandomSpawner::Reset() {
    numSpawned = 0;
    numActive = 0;
    timer = 0.0f;
}

}  // namespace sy
