/*
 * Two gates decide whether a train may come: a randomly drawn countdown and a count of taken slots
 * held against a moving maximum. The update call only answers how many to spawn; the new train has
 * to be reported through TrainSpawnedForced, which takes its slots and subscribes to the events
 * that give them back. Exits reported to TrainExited then move the maximum, by the difficulty
 * scale or by counted successes and failures.
 */
#include "round/spawning/spawn_pacing.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/math/random.h"
#include "round/spawning/game_pace.h"
#include "round/spawning/spawn_data.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"
#include "trains/train_definition.h"

namespace sy {

std::string SpawnPacing::SpawnSet::ToString() const {
    return fmt::format("[SpawnPacing numToSpawn:{0}]", numToSpawn);
}

// Null data is replaced by a default SpawnData, so spawnData_ can be read without a check. The gap
// bounds are kept as a start and a signed range, and must be set before the first countdown is
// drawn from them.
SpawnPacing::SpawnPacing(std::shared_ptr<const SpawnData> spawnData)
    : spawnData_(spawnData ? std::move(spawnData) : std::make_shared<const SpawnData>()) {
    const SpawnData& d = *spawnData_;
    startMaxTrains = d.startingNumTrains;
    finalMaxTrains = d.finalNumTrains;
    startMinSpawnTimeGap = d.minSpawnTime.from;
    minSpawnGapRange = d.minSpawnTime.to - d.minSpawnTime.from;
    startMaxSpawnTimeGap = d.maxSpawnTime.from;
    maxSpawnGapRange = d.maxSpawnTime.to - d.maxSpawnTime.from;
    currMaxSpawnTimeGap = startMaxSpawnTimeGap;
    useEfficiencyRating = d.useEfficiencyRating;
    currMaxTrains = startMaxTrains;
    if (useEfficiencyRating) MaxFromDifficulty();
    timeToNextSpawn = ChooseNextSpawnTime();
}

// Both bounds move with the scale before the draw. With minSpawnTime 4 to 2 and maxSpawnTime 8 to
// 5, a scale of 0.5 draws between 3 and 6.5.
float SpawnPacing::ChooseNextSpawnTime() const {
    const float scale = spawnData_->GetDifficultyScale();
    return engine::Random::Range(startMinSpawnTimeGap + minSpawnGapRange * scale,
                                 startMaxSpawnTimeGap + maxSpawnGapRange * scale);
}

void SpawnPacing::MaxFromDifficulty() {
    currMaxTrains = spawnData_->GetDifficultyBasedValue(startMaxTrains, finalMaxTrains);
}

SpawnPacing::SpawnSet SpawnPacing::UpdateAndGetSpawnSet() {
    return UpdateAndGetSpawnSet(GamePace::deltaTime());
}

SpawnPacing::SpawnSet SpawnPacing::UpdateAndGetSpawnSet(float dt) {
    timeToNextSpawn -= dt;
    // Not an equality test: a two-slot train counted at 3 of 4 brings the counter to 5, and the
    // maximum can also drop below what is already taken.
    if (trainsActiveCounter >= currMaxTrains) {
        // The wait starts over every frame while the level is full, so a whole gap follows a freed slot.
        timeToNextSpawn = ChooseNextSpawnTime();
        return {0};
    }
    // One train at most per call, however long dt was. With 0.01 left and a dt of 0.03, a new gap
    // of 3 becomes 2.98.
    if (timeToNextSpawn <= 0.0f) {
        timeToNextSpawn += ChooseNextSpawnTime();  // the overshoot carries into the next gap
        return {1};
    }
    return {0};
}

void SpawnPacing::UpdateTimeWithoutSpawn() {
    UpdateTimeWithoutSpawn(GamePace::deltaTime());
}

void SpawnPacing::UpdateTimeWithoutSpawn(float dt) {
    timeToNextSpawn -= dt;
}

void SpawnPacing::TrainSpawnedForced(Train& train) {
    ActiveTrain a;
    a.train = &train;
    a.id = train.id();
    a.slots = train.definition ? train.definition->occupiesNumTrainSlots : 1;
    // The handlers hold the id, not the train, and the entry keeps the slot number read here, so
    // the amount given back equals the amount taken.
    const engine::ObjectId id = a.id;
    if (Carriage* loco = train.Locomotive()) {
        a.locomotiveExiting =
            loco->OnCarriageBeginExiting.Subscribe([this, id](Carriage&) { CountAsFinished(id); });
    }
    a.destroyed = train.OnTrainDestroyed().Subscribe([this, id](ITrainHost&) { CountAsFinished(id); });
    trainsActiveCounter += a.slots;
    active_.push_back(std::move(a));
}

void SpawnPacing::CountTrainAsFinished(Train& train) {
    CountAsFinished(train.id());
}

void SpawnPacing::CountAsFinished(engine::ObjectId id) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const ActiveTrain& a) { return a.id == id; });
    // A train that exits and is later destroyed may be reported twice; the second call finds no
    // entry and leaves the counter alone.
    if (it == active_.end()) return;
    trainsActiveCounter -= it->slots;
    active_.erase(it);
}

std::vector<Train*> SpawnPacing::trainsActive() const {
    std::vector<Train*> out;
    for (const ActiveTrain& a : active_)
        out.push_back(a.train.Get());
    return out;
}

int SpawnPacing::SuccessfulTripsToRaise(int currentMax) {
    switch (currentMax) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
            return 4;
        case 7:
            return 6;
        case 8:
        case 9:
        case 10:
            return 7;
        case 11:
        case 12:
            return 10;
        case 13:
        case 14:
            return 9;
        default:
            return 8;
    }
}

int SpawnPacing::FailedTripsToLower(int currentMax) {
    switch (currentMax) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return 3;
        case 5:
            return 2;
        case 6:
        case 7:
            return 1;
        case 8:
        case 9:
        case 10:
        case 11:
            return 2;
        default:
            return 1;
    }
}

void SpawnPacing::TrainExited(bool successfully) {
    ++totalTrips;
    if (successfully) {
        ++numSuccessfulTrips;
    } else {
        ++numFailedTrips;
    }
    if (useEfficiencyRating) {
        MaxFromDifficulty();
        return;
    }
    const int before = currMaxTrains;
    // Success is tested first, so it wins when both limits are met. At a maximum of 5, two
    // successes raise it to 6, where the count starts again and four more are needed.
    if (numSuccessfulTrips >= SuccessfulTripsToRaise(currMaxTrains)) {
        ++currMaxTrains;
    } else if (numFailedTrips >= FailedTripsToLower(currMaxTrains)) {
        --currMaxTrains;
    }
    if (currMaxTrains != before) {
        numSuccessfulTrips = 0;
        numFailedTrips = 0;
        totalTrips = 0;
    }
    // With a final maximum below the start, the start wins.
    currMaxTrains = std::max(startMaxTrains, std::min(currMaxTrains, finalMaxTrains));
}

void SpawnPacing::Reset() {
    currMaxTrains = startMaxTrains;
    timeToNextSpawn = ChooseNextSpawnTime();
    // Forgetting the entries together with the counter keeps a late exit of an earlier train from
    // pushing the counter below zero.
    active_.clear();
    trainsActiveCounter = 0;
    numSuccessfulTrips = 0;
    numFailedTrips = 0;
    totalTrips = 0;
    if (useEfficiencyRating) MaxFromDifficulty();
}

// This gap serves ForcedSpawn alone; the ordinary countdown takes its bounds from the difficulty
// scale.
void SpawnPacing::SetPercentComplete(float percent) {
    percentComplete = percent;
    currMaxSpawnTimeGap = startMaxSpawnTimeGap + maxSpawnGapRange * percent;
}

bool SpawnPacing::ForcedSpawn(float timeSinceLastSpawn) const {
    return trainsActiveCounter <= 0 && timeSinceLastSpawn >= currMaxSpawnTimeGap;
}

}  // namespace sy
