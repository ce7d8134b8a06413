#pragma once
// SpawnData: a level's spawning and difficulty tuning. Every value that follows the difficulty (train slots,
// spawn gaps, warning times, train speeds, exit locks) is read at the difficulty scale, which is worked out
// afresh at each use from the round's active difficulty and the share of the round's time that has passed.
//
// Authored as {"type": "SpawnData", ...fields}; every field may be left out for its default. Ranges are
// {"from": a, "to": b}, curves {"keys": [{"time": t, "value": v}, ...]}. `overrideSpawning` lists scripted
// spawn lists by resource path or inline.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/assets/data_asset.h"
#include "engine/math/animation_curve.h"
#include "round/spawning/exit_lock_limits.h"

namespace sy {

class ControlledSpawnData;

class SpawnData : public engine::DataAsset {
  public:
    /// The exit-lock times by scale.
    struct ExitLockLimitsRange {
        FloatRange currentTrackTime{3.0f, 2.0f};
        FloatRange desiredTime{3.0f, 2.0f};
        FloatRange successTrackTime{3.0f, 2.0f};
        FloatRange stoppedModifier{0.5f, 0.5f};
    };

    /// Scripted spawn lists; the spawn controller picks one at random per round.
    std::vector<std::shared_ptr<ControlledSpawnData>> overrideSpawning;
    /// Efficiency and weight of the difficulty's seed entry.
    float startingEfficiencyValue = 0.25f;
    int startingEfficiencyVolume = 12;
    /// Most total weight the difficulty's efficiency list keeps.
    int efficiencyListSize = 30;
    /// Share of the stopped score in a train's efficiency.
    float stoppedTrainWeight = 0.5f;
    /// Predicted time over time taken, mapped to a travel score of 0 to 1.
    FloatRange distanceEfficiencyRange{0.91f, 1.05f};
    /// Time stopped, mapped to a stopped score of 1 to 0.
    FloatRange stoppedTimeRange{0.0f, 1.0f};
    /// Efficiencies recorded for a train that leaves by a wrong exit and for a crashed train.
    float costOfMissingTrain = 0.1f;
    float costOfCrashingTrain = 0.1f;
    /// The starting efficiency and the active difficulty stay inside it.
    FloatRange acceptedEfficiencyRange{0.0f, 1.0f};
    /// Active difficulty → scale.
    engine::AnimationCurve difficultyCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    /// Share of the round's time passed → lowest scale.
    engine::AnimationCurve minimumDifficultyCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.1f, 0.1f);
    /// Fastest rise and fall of the active difficulty, in hundredths per second.
    float maxDifficultyIncreasePerSecond = 0.5f;
    float maxDifficultyDecreasePerSecond = 1.0f;
    /// The train maximum follows the scale; false gives fixed steps by exits.
    bool useEfficiencyRating = true;
    /// Train slots at scale 0 and at scale 1.
    /// The most trains a round may ask for.
    static constexpr int MAX_TRAIN_COUNT = 1000;
    int startingNumTrains = 0;
    int finalNumTrains = 0;
    /// Lower and upper bound of the gap between spawns (seconds), each from scale 0 to scale 1.
    FloatRange minSpawnTime;
    FloatRange maxSpawnTime;
    /// Warning-time multiplier of each new train, by scale.
    FloatRange trainWarningTime;
    /// Speed multiplier of trains, by scale.
    FloatRange trainSpeedMultiplier{1.0f, 1.2f};
    ExitLockLimitsRange exitLockLimits;
    /// Keep a gate from spawning toward the gate an approaching train came from.
    bool blockOpposingSpawns = false;
    /// Boosted trains leave no efficiency entry.
    bool boostedTrainsDontChangeEfficiency = true;
    /// Seconds before the end of the round after which nothing spawns.
    float levelTimeToCutoffSpawning = 0.0f;

    /// The larger of the difficulty curve at the round's active difficulty and the minimum curve at the share
    /// of the round passed. Without a round difficulty the starting difficulty is used
    /// (startingEfficiencyValue within acceptedEfficiencyRange); without a round timer no time has passed.
    float GetDifficultyScale() const;
    /// The same for given inputs.
    float GetDifficultyScale(float activeDifficulty, float percentOfRoundPassed) const;
    /// `range` at the current scale: from + (to − from) × scale, unclamped.
    float GetForDifficulty(const FloatRange& range) const;
    float warningTimeMultiplier() const { return GetForDifficulty(trainWarningTime); }
    float speedMultiplier() const { return GetForDifficulty(trainSpeedMultiplier); }
    /// A new set of exit locks from the exit-lock ranges at the current scale.
    ExitLockLimits exitLocks() const;
    /// round(scale × (max − min) + min), halves to even.
    int GetDifficultyBasedValue(int min, int max) const;
    static int GetDifficultyBasedValue(int min, int max, float scale);
    /// The starting efficiency clamped into the accepted range.
    float StartingDifficulty() const;
    /// Editor-only checks; nothing at run time.
    void Validate() {}

    /// Reads the authored fields, then mends values that would break the difficulty (logged with the file
    /// name): an efficiency list of no weight, a reversed accepted range.
    void Read(const engine::FieldReader& r) override;

    /// The spawn data a level names by `path`. A level without one, or whose spawn data cannot be loaded, is
    /// a load error, logged with the level's name; the result is then null.
    static std::shared_ptr<SpawnData> LoadForLevel(std::string_view path, std::string_view levelName);

  private:
    void MendBadValues(const std::string& name);
};

}  // namespace sy
