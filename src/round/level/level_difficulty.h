#pragma once
// LevelDifficulty: the round's active difficulty, following how well the player has been routing trains. It
// keeps a weighted history of finished trips (newest first) and the efficiency monitors of trains under way,
// and each frame moves the active difficulty toward their weighted average no faster than the spawn data
// allows, never leaving the spawn data's accepted range. The spawn data turns it into the difficulty scale
// (it registers itself as the round's difficulty while it lives).
//
// The level statistics own one per round. The monitors' start and finish reach it through their static
// events; the train's exits, crashes and boosts through the Handle calls below.
#include <memory>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "round/spawning/spawn_data_round.h"
#include "trains/components/driving/efficiency_monitor_rating.h"

namespace sy {

class SpawnData;
class TrainEfficiencyMonitor;
class TrainsRound;

class LevelDifficulty : public IRoundDifficulty {
  public:
    using TrainEfficiencyData = sy::TrainEfficiencyData;

    static constexpr int DEFAULT_MAX_AVERAGE_WEIGHT = 30;
    static constexpr int DEFAULT_STARTING_AVERAGE_WEIGHT = 12;
    static constexpr bool DEBUG_ENABLED = false;

    /// What the difficulty needs of a train when it exits, crashes or is boosted.
    struct TrainReport {
        /// The train's efficiency monitor, or null.
        TrainEfficiencyMonitor* monitor = nullptr;
        /// The train carries an in-round boost.
        bool isBoosted = false;
        /// The train's own spawn data (its `boostedTrainsDontChangeEfficiency` decides for it); may be null.
        const SpawnData* spawnData = nullptr;
        /// The train definition's weightOfTrainEfficiency.
        float weight = 0.0f;
    };

    /// Set up from the level's active spawn data (the defaults when null).
    /// Follows the efficiency monitors of `trains` (none when null).
    LevelDifficulty(std::shared_ptr<const SpawnData> activeSpawnData, TrainsRound* trains);
    ~LevelDifficulty() override;
    LevelDifficulty(const LevelDifficulty&) = delete;
    LevelDifficulty& operator=(const LevelDifficulty&) = delete;

    /// One step by the engine's frame time.
    void UpdateDifficulty();
    /// One step of `dt` seconds toward the current efficiency.
    void UpdateDifficulty(float dt);
    /// Back to the starting state: both lists emptied, the seed entry alone.
    void ResetDifficulty();
    /// Leaves every event and stops standing for the round's difficulty.
    void CleanUp();

    /// Records a finished trip, newest first; nothing for a weight of 0 or less.
    void AddEfficiencyScore(float efficiency, float weighting, float stoppedScore, float distanceScore);

    // Event handlers.
    void HandleMonitorStarted(TrainEfficiencyMonitor& monitor);
    void HandleMonitorFinished(TrainEfficiencyMonitor& monitor);
    /// A boost for all trains reached the train: with its spawn data's `boostedTrainsDontChangeEfficiency`
    /// its trip stops counting while under way.
    void HandleTrainBoosted(const TrainReport& train);
    /// The train's score was counted at its exit.
    void HandleTrainScoreCounted(const TrainReport& train, bool correctExit);
    void HandleTrainCrashed(const TrainReport& train);

    /// The active difficulty.
    float GetDifficultyPercentFromEfficiency() const { return activeDifficulty; }
    float ActiveDifficulty() const override { return activeDifficulty; }
    const std::vector<TrainEfficiencyData>& GetHistoricalEfficiencies() const { return trainEfficiencies; }
    const std::vector<TrainEfficiencyMonitor*>& GetActiveMonitors() const { return activeTrainEfficiencies; }
    /// The weighted efficiency of the last update.
    float CurrentEfficiencyAverage() const { return levelEfficiencyAverage; }
    int MaxAverageWeight() const { return levelMaxAverageWeight; }
    const FloatRange& maximumDifficultyRangeDuringPlay() const { return maximumDifficultyRange; }

    /// [max(0, start − change), min(1, start + change)].
    static FloatRange CalculateMovementRange(float startingDifficulty, float maxPercentChange);

  private:
    const SpawnData& Data() const;
    void SetUpStartingState();
    void RemoveMonitor(const TrainEfficiencyMonitor* monitor);
    void RemoveExcessEfficiencyWeight();
    float CalculateCurrentEfficiency() const;

    float levelEfficiencyAverage = 0.0f;
    int levelMaxAverageWeight = DEFAULT_MAX_AVERAGE_WEIGHT;
    std::vector<TrainEfficiencyMonitor*> activeTrainEfficiencies;
    std::vector<TrainEfficiencyData> trainEfficiencies;
    float activeDifficulty = 0.5f;
    std::shared_ptr<const SpawnData> activeSpawnData;
    FloatRange maximumDifficultyRange;
    engine::SubscriptionSet subscriptions;
};

}  // namespace sy
