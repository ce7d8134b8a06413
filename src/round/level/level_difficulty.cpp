/*
 * Turns how efficiently trains are routed into a difficulty that moves gradually. Monitor events
 * and the Handle calls maintain two lists, live monitors and a weighted history of trips, and
 * UpdateDifficulty averages them and steps the active difficulty toward the result. A trip should
 * be in one list at a time, so handlers drop the monitor before recording its score. The history
 * is trimmed from its oldest end to keep the total weight within the limit.
 */
#include "round/level/level_difficulty.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "round/spawning/spawn_data.h"
#include "trains/components/driving/efficiency_monitor.h"
#include "trains/trains_round.h"

namespace sy {

namespace {

// Built once on first use and kept until the program ends, so Data can hand out a reference to it.
const SpawnData& DefaultSpawnData() {
    static const SpawnData defaults;  // read-only defaults for a round without spawn data
    return defaults;
}

bool BoostLeavesNoEntry(const LevelDifficulty::TrainReport& train) {
    return train.isBoosted && train.spawnData && train.spawnData->boostedTrainsDontChangeEfficiency;
}

}  // namespace

LevelDifficulty::LevelDifficulty(std::shared_ptr<const SpawnData> activeSpawnData_, TrainsRound* trains)
    : activeSpawnData(std::move(activeSpawnData_)) {
    // The body reads everything through Data, which relies on activeSpawnData having been set in
    // the initializer list.
    maximumDifficultyRange = Data().acceptedEfficiencyRange;
    levelMaxAverageWeight = Data().efficiencyListSize;
    SetUpStartingState();
    if (trains) {
        // The callbacks capture this, which is why the class cannot be copied and why CleanUp
        // clears the subscriptions before the object goes.
        subscriptions += trains->parts.OnEfficiencyMonitorStarted.Subscribe(
            [this](TrainEfficiencyMonitor& m) { HandleMonitorStarted(m); });
        subscriptions += trains->parts.OnEfficiencyMonitorFinished.Subscribe(
            [this](TrainEfficiencyMonitor& m) { HandleMonitorFinished(m); });
    }
    IRoundDifficulty::SetCurrent(this);
}

LevelDifficulty::~LevelDifficulty() {
    CleanUp();
}

const SpawnData& LevelDifficulty::Data() const {
    return activeSpawnData ? *activeSpawnData : DefaultSpawnData();
}

// Appends the seed entry without clearing, so the history must be empty on entry. The seed gives
// the average a value before any train has run, and its weight decides how long it holds out
// against real trips.
void LevelDifficulty::SetUpStartingState() {
    const float start = Data().acceptedEfficiencyRange.ClampValue(Data().startingEfficiencyValue);
    activeDifficulty = levelEfficiencyAverage = start;
    trainEfficiencies.push_back(
        TrainEfficiencyData(start, -1.0f, -1.0f, static_cast<float>(Data().startingEfficiencyVolume)));
}

void LevelDifficulty::ResetDifficulty() {
    activeTrainEfficiencies.clear();
    trainEfficiencies.clear();
    SetUpStartingState();
}

void LevelDifficulty::CleanUp() {
    subscriptions.Clear();
    IRoundDifficulty::Clear(this);
}

void LevelDifficulty::AddEfficiencyScore(float efficiency, float weighting, float stoppedScore,
                                         float distanceScore) {
    // A weightless entry would add nothing to the average, and a negative one would distort the
    // sums.
    if (weighting <= 0.0f) return;
    trainEfficiencies.insert(trainEfficiencies.begin(),
                             TrainEfficiencyData(efficiency, stoppedScore, distanceScore, weighting));
    RemoveExcessEfficiencyWeight();
}

void LevelDifficulty::HandleMonitorStarted(TrainEfficiencyMonitor& monitor) {
    // A monitor announced twice must not be listed twice, or its weight would count double. The
    // list holds plain pointers it does not own, so a monitor has to be removed before it is
    // destroyed.
    if (std::find(activeTrainEfficiencies.begin(), activeTrainEfficiencies.end(), &monitor) ==
        activeTrainEfficiencies.end()) {
        activeTrainEfficiencies.push_back(&monitor);
    }
    // A live train takes up weight at once, pushing out old history before its trip ends.
    RemoveExcessEfficiencyWeight();
}

void LevelDifficulty::HandleMonitorFinished(TrainEfficiencyMonitor& monitor) {
    RemoveMonitor(&monitor);
}

void LevelDifficulty::HandleTrainBoosted(const TrainReport& train) {
    if (train.monitor && train.spawnData && train.spawnData->boostedTrainsDontChangeEfficiency) {
        RemoveMonitor(train.monitor);
    }
}

void LevelDifficulty::HandleTrainScoreCounted(const TrainReport& train, bool correctExit) {
    if (!train.monitor || BoostLeavesNoEntry(train)) return;
    // Removed before the score is added, as the trimming in AddEfficiencyScore would otherwise
    // count this trip both live and finished. Only the pointer leaves the list; the monitor is
    // still read below.
    RemoveMonitor(train.monitor);
    if (correctExit) {
        AddEfficiencyScore(train.monitor->CurrentEfficiency(), train.weight,
                           train.monitor->stoppedEfficiency(), train.monitor->distanceEfficiency());
    } else {
        AddEfficiencyScore(Data().costOfMissingTrain, train.weight, -1.0f, -1.0f);
    }
}

// Unlike an exit, a crash is recorded even without a monitor, and a boost does not exempt it.
void LevelDifficulty::HandleTrainCrashed(const TrainReport& train) {
    if (train.monitor) RemoveMonitor(train.monitor);
    AddEfficiencyScore(Data().costOfCrashingTrain, train.weight, -1.0f, -1.0f);
}

void LevelDifficulty::RemoveMonitor(const TrainEfficiencyMonitor* monitor) {
    std::erase(activeTrainEfficiencies, monitor);
}

void LevelDifficulty::RemoveExcessEfficiencyWeight() {
    // Starting at minus the limit makes the sum the overshoot. With a limit of 30, live weight 5
    // and history 27, the excess is 2: an oldest entry of 12 is trimmed by 2 and kept, while one
    // of 1.5 is dropped and 0.5 carries on to the next.
    float excess = -static_cast<float>(levelMaxAverageWeight);
    for (const TrainEfficiencyMonitor* m : activeTrainEfficiencies)
        excess += static_cast<float>(m->weightOfTrainEfficiency);
    for (const TrainEfficiencyData& d : trainEfficiencies)
        excess += d.trainWeighting;
    // The oldest trips fade out first, the seed before all.
    while (excess > 0.0f && !trainEfficiencies.empty()) {
        TrainEfficiencyData& oldest = trainEfficiencies.back();
        if (excess < oldest.trainWeighting) {
            oldest = oldest.SubtractWeight(excess);
            break;
        }
        // The weight is taken off before pop_back, which ends the reference's life.
        excess -= oldest.trainWeighting;
        trainEfficiencies.pop_back();
    }
}

// Every live monitor counts, even past the limit; history then fills the remaining room, newest
// first. A monitor at 0.5 with weight 10 and a trip at 1.0 with weight 10 give 15 / 20 = 0.75.
float LevelDifficulty::CalculateCurrentEfficiency() const {
    float sum = 0.0f;
    float total = 0.0f;
    for (const TrainEfficiencyMonitor* m : activeTrainEfficiencies) {
        const float weight = static_cast<float>(m->weightOfTrainEfficiency);
        sum += m->CurrentEfficiency() * weight;
        total += weight;
    }
    const float limit = static_cast<float>(levelMaxAverageWeight);
    for (auto it = trainEfficiencies.begin(); it != trainEfficiencies.end() && total < limit; ++it) {
        sum += it->efficiency * it->trainWeighting;
        total += it->trainWeighting;
    }
    // Guards the division: with no weight at all, the error is logged and full efficiency is
    // returned.
    if (total > 0.0f) return sum / total;
    engine::Log::Error("NO EFFICIENCY DATA AVAILABLE - No trains in the list!");
    return 1.0f;
}

void LevelDifficulty::UpdateDifficulty() {
    UpdateDifficulty(engine::Time::deltaTime());
}

void LevelDifficulty::UpdateDifficulty(float dt) {
    const float e = CalculateCurrentEfficiency();
    levelEfficiencyAverage = e;
    if (e > activeDifficulty) {
        // The rate is in percentage points per second: at 5, a step of 0.5 s moves 0.50 toward
        // 0.80 by 0.025, to 0.525. The min, like the max below, stops the step at the target
        // instead of overshooting.
        activeDifficulty =
            std::min(e, activeDifficulty + Data().maxDifficultyIncreasePerSecond / 100.0f * dt);
    } else {
        activeDifficulty =
            std::max(e, activeDifficulty - Data().maxDifficultyDecreasePerSecond / 100.0f * dt);
    }
    // Only the active difficulty is clamped; levelEfficiencyAverage keeps the raw average.
    activeDifficulty = maximumDifficultyRange.ClampValue(activeDifficulty);
}

// For a start of 0.9 and a change of 0.25 the range is 0.65 to 1, the upper end being cut from
// 1.15.
FloatRange LevelDifficulty::CalculateMovementRange(float startingDifficulty, float maxPercentChange) {
    return FloatRange(std::max(0.0f, startingDifficulty - maxPercentChange),
                      std::min(1.0f, startingDifficulty + maxPercentChange));
}

}  // namespace sy
