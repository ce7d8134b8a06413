/*
 * Reads a level's tuning from its authored fields and blends it into the numbers the round uses.
 * The getters without a scale argument go through GetDifficultyScale, which asks the current round
 * for its difficulty and progress, so two calls at different moments can differ. Read fills the
 * fields first and mends unusable values last, because the blending and clamping rely on sound
 * limits. LoadForLevel is the way in for a level and reports a failure as null.
 */
#include "round/spawning/spawn_data.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "round/spawning/controlled_spawn_data.h"
#include "round/spawning/spawn_data_round.h"

namespace sy {

SY_REGISTER_DATA_ASSET(SpawnData);

// Works outside a round too: each missing source is replaced on its own, the difficulty by the
// starting one and the progress by 0.
float SpawnData::GetDifficultyScale() const {
    const IRoundDifficulty* difficulty = IRoundDifficulty::Current();
    const IRoundProgress* progress = IRoundProgress::Current();
    return GetDifficultyScale(difficulty ? difficulty->ActiveDifficulty() : StartingDifficulty(),
                              progress ? progress->PercentOfRoundPassed() : 0.0f);
}

// The minimum curve is a floor that depends on time: if the difficulty gives 0.3 and the floor is
// 0.5, the scale is 0.5, so a player doing badly still meets the floor.
float SpawnData::GetDifficultyScale(float activeDifficulty, float percentOfRoundPassed) const {
    return std::max(difficultyCurve.Evaluate(activeDifficulty),
                    minimumDifficultyCurve.Evaluate(percentOfRoundPassed));
}

// A range may run downwards, as from is simply the value at scale 0: 3 to 2 at scale 0.5 gives
// 2.5.
float SpawnData::GetForDifficulty(const FloatRange& range) const {
    return range.GetValue(GetDifficultyScale());
}

ExitLockLimits SpawnData::exitLocks() const {
    // The scale is taken once so that the four values belong to the same moment. With the default
    // ranges, a scale of 0.25 gives times of 2.75 and a stopped modifier of 0.5.
    const float scale = GetDifficultyScale();
    ExitLockLimits l;
    l.currentTrackTime = exitLockLimits.currentTrackTime.GetValue(scale);
    l.desiredTime = exitLockLimits.desiredTime.GetValue(scale);
    l.successTrackTime = exitLockLimits.successTrackTime.GetValue(scale);
    l.stoppedModifier = exitLockLimits.stoppedModifier.GetValue(scale);
    return l;
}

int SpawnData::GetDifficultyBasedValue(int min, int max) const {
    return GetDifficultyBasedValue(min, max, GetDifficultyScale());
}

// From 2 to 5 at scale 0.5 is 3.5, which gives 4; from 2 to 3 it is 2.5, which gives 2. The scale
// is not clamped here, so one above 1 goes past max.
int SpawnData::GetDifficultyBasedValue(int min, int max, float scale) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(scale * static_cast<float>(max - min) + static_cast<float>(min)));
}

// A starting value of 0.25 with an accepted range of 0.4 to 1 starts at 0.4.
float SpawnData::StartingDifficulty() const {
    return acceptedEfficiencyRange.ClampValue(startingEfficiencyValue);
}

void SpawnData::Read(const engine::FieldReader& r) {
    // Emptied first, so reading into the same object again does not add the lists twice.
    overrideSpawning.clear();
    for (const engine::FieldReader& e : r.Array("overrideSpawning")) {
        const std::string field = e.FieldPath("");
        if (e.json().is_string()) {
            const std::string path = e.json().get<std::string>();
            auto list = engine::Resources::Load<ControlledSpawnData>(path);
            // A list that fails to load is not stored as null, so the random pick is made among
            // the lists that did load.
            if (list) {
                overrideSpawning.push_back(std::move(list));
            } else {
                engine::Log::Error("{0}: field '{1}': spawn list '{2}' could not be loaded; left out",
                                   r.file(), field, path);
            }
        } else if (e.json().is_object()) {
            auto list = std::make_shared<ControlledSpawnData>();
            // An inline list is read through its own element's reader, so its fields are looked up
            // inside that object and not in the spawn data.
            list->Read(e);
            overrideSpawning.push_back(std::move(list));
        } else {
            e.Fail("", "expected a spawn list path or object");
        }
    }
    r.Read("startingEfficiencyValue", startingEfficiencyValue);
    r.Read("startingEfficiencyVolume", startingEfficiencyVolume);
    r.Read("efficiencyListSize", efficiencyListSize);
    r.Read("stoppedTrainWeight", stoppedTrainWeight);
    r.Read("distanceEfficiencyRange", distanceEfficiencyRange);
    r.Read("stoppedTimeRange", stoppedTimeRange);
    r.Read("costOfMissingTrain", costOfMissingTrain);
    r.Read("costOfCrashingTrain", costOfCrashingTrain);
    r.Read("acceptedEfficiencyRange", acceptedEfficiencyRange);
    r.Read("difficultyCurve", difficultyCurve);
    r.Read("minimumDifficultyCurve", minimumDifficultyCurve);
    r.Read("maxDifficultyIncreasePerSecond", maxDifficultyIncreasePerSecond);
    r.Read("maxDifficultyDecreasePerSecond", maxDifficultyDecreasePerSecond);
    r.Read("useEfficiencyRating", useEfficiencyRating);
    r.Read("startingNumTrains", startingNumTrains);
    r.Read("finalNumTrains", finalNumTrains);
    // The counts are blended through a float by difficulty: beyond a sane count that overflows, and a
    // negative count is no round at all.
    for (const auto& [key, value] :
         {std::pair{"startingNumTrains", startingNumTrains}, std::pair{"finalNumTrains", finalNumTrains}}) {
        // Both ends are allowed: 0 and 1000 pass, while -1 and 1001 fail under the name of their
        // own field. The check has to follow both reads, as the pairs above copy the values.
        if (value < 0 || value > MAX_TRAIN_COUNT)
            r.Fail(key, std::to_string(value) + " is not a train count from 0 to " +
                            std::to_string(MAX_TRAIN_COUNT));
    }
    r.Read("minSpawnTime", minSpawnTime);
    r.Read("maxSpawnTime", maxSpawnTime);
    r.Read("trainWarningTime", trainWarningTime);
    r.Read("trainSpeedMultiplier", trainSpeedMultiplier);
    // The group may be left out as a whole, and the four ranges then keep their defaults.
    if (r.Has("exitLockLimits")) {
        const engine::FieldReader e = r.Child("exitLockLimits");
        e.Read("currentTrackTime", exitLockLimits.currentTrackTime);
        e.Read("desiredTime", exitLockLimits.desiredTime);
        e.Read("successTrackTime", exitLockLimits.successTrackTime);
        e.Read("stoppedModifier", exitLockLimits.stoppedModifier);
    }
    r.Read("blockOpposingSpawns", blockOpposingSpawns);
    r.Read("boostedTrainsDontChangeEfficiency", boostedTrainsDontChangeEfficiency);
    r.Read("levelTimeToCutoffSpawning", levelTimeToCutoffSpawning);
    // Must stay last: it checks fields read above.
    MendBadValues(r.file());
}

void SpawnData::MendBadValues(const std::string& name) {
    // Zero and negative sizes are both replaced by 30, the field's own default, and loading goes
    // on.
    if (efficiencyListSize < 1) {
        // With no weight allowed the difficulty would have no data to average from its first frame on.
        engine::Log::Error("{0}: efficiencyListSize {1} must be at least 1; using 30", name,
                           efficiencyListSize);
        efficiencyListSize = 30;
    }
    // Equal ends are accepted and pin the difficulty to one value. A range of 0.8 to 0.2 becomes
    // 0.2 to 0.8, which StartingDifficulty needs to clamp into it. The message is logged before
    // the change, so it shows the authored range beside the mended one.
    if (acceptedEfficiencyRange.from > acceptedEfficiencyRange.to) {
        engine::Log::Error(
            "{0}: acceptedEfficiencyRange {1} is reversed; using {2}", name,
            acceptedEfficiencyRange.ToString(),
            FloatRange::CreateSafe(acceptedEfficiencyRange.from, acceptedEfficiencyRange.to).ToString());
        acceptedEfficiencyRange =
            FloatRange::CreateSafe(acceptedEfficiencyRange.from, acceptedEfficiencyRange.to);
    }
}

// An empty path and a failed load are logged differently but both give null;
// SpawnController::Initialise answers null with default spawn data.
std::shared_ptr<SpawnData> SpawnData::LoadForLevel(std::string_view path, std::string_view levelName) {
    if (path.empty()) {
        engine::Log::Error("Level '{0}' has no spawn data", levelName);
        return nullptr;
    }
    auto data = engine::Resources::Load<SpawnData>(path);
    if (!data) engine::Log::Error("Level '{0}': spawn data '{1}' could not be loaded", levelName, path);
    return data;
}

}  // namespace sy
