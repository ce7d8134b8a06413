#pragma once
// LevelData: the data asset of one playable level (data/round/level_data/<name>.json, "type": "LevelData"):
// which world to build, which trains spawn and how often, the spawn data, the day length, the tutorials
// to play, the leaderboard and the round's HUD, and a few tuning values read elsewhere in the round.
// data/round/README.md describes the file. A malformed file fails to load with the file and field named.
//
// Assets it refers to (the world, trains, spawn data, tutorials, templates) are named by resource path.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/math/animation_curve.h"

namespace sy {

class LevelWorldData;
class RoundABTesting;
class RoundHighScores;
class RoundTutorials;
class RoundWorldMap;

/// Weather that a level may force on its scenery.
enum class WeatherTypes : std::int32_t { Invalid = -1, Sun = 0, Cloudy = 1, Raining = 2, Snowing = 3 };

/// The round HUD's items, as flags.
enum class HUDElement : std::int32_t {
    NONE = 0,
    SCORE = 1,
    STAR_COUNT = 2,
    MULTIPLIER = 4,
    COINS_COLLECTED = 8,
    CARGO_COUNT = 16,
    PICKUP_COUNT = 32,
    CRASH_MULTIPLIER = 64,
    GOAL_PROGRESS = 128,
};
constexpr HUDElement operator|(HUDElement a, HUDElement b) {
    return static_cast<HUDElement>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(HUDElement set, HUDElement flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

class LevelData : public engine::DataAsset {
  public:
    /// The special round a city's next cargo plays.
    enum class SpecialRound { None = 0, Targets = 1 };

    struct TrainSpawning {
        /// Resource path of the train definition.
        std::string trainType;
        /// How many times the definition goes into the spawner's bag.
        int spawnFrequency = 10;
    };

    static constexpr int LEADERBOARD_INVALID = -1;
    static constexpr int MAX_SPAWN_FREQUENCY = 1000;
    static constexpr float MAX_DAY_LENGTH = 3600.0f;

    void Read(const engine::FieldReader& r) override;

    // Fields, in the order of the file.
    WeatherTypes weatherOverride = WeatherTypes::Invalid;
    /// Templates instantiated into the round's scene.
    std::vector<std::string> createPrefabsInScene;
    /// Resource path of the level's world (a level file).
    std::string worldPrefabRef;
    /// A world given directly, taking precedence over worldPrefabRef.
    std::shared_ptr<LevelWorldData> worldPrefab;
    /// Resource path of the level's spawn data; empty: the city's.
    std::string spawnData;
    std::vector<TrainSpawning> defaultTrains;
    /// Below 0: not set.
    float dayLengthOverride = -1.0f;
    /// Day length by the number of connected cities; empty when not used.
    engine::AnimationCurve dayLengthForNumCities;
    /// Below 0: not set.
    float overideTrackLengthForEfficiencyPurposes = -1.0f;
    float breadcrumbTrailSpeedMultiplier = 1.0f;
    /// Resource path of the level's star timing; empty: the game's default.
    std::string starTimeData;
    /// Resource path of the level's pickup spawning; empty: none.
    std::string tokenSpawnDataOverride;
    bool invertTrackExitWeighting = false;
    /// Tutorials played one per round, in order, until each is completed.
    std::vector<std::string> playTutorialDataPerPlay;
    /// Offered once those are all completed; empty: none.
    std::string repeatTutorialEachPlayNotFirst;
    int leaderboard = LEADERBOARD_INVALID;
    HUDElement HUD = HUDElement::STAR_COUNT | HUDElement::CARGO_COUNT;
    float overshootLoopAngle = 10.0f;
    /// The round's time of day, until the presentation keeps one: night lights the level's night objects.
    enum class TimeOfDay { Day = 0, Night = 1 };
    TimeOfDay timeOfDay = TimeOfDay::Day;

    // World.
    /// worldPrefab when set, else the world loaded from worldPrefabRef (null when it fails to load).
    std::shared_ptr<LevelWorldData> GetWorldPrefab() const;
    /// Unloads the world when it is held by resource path only.
    void UnloadWorldPrefab() const;

    /// The level's spawn data (a SpawnData), null when it has none or it fails to load.
    template <typename T>
    std::shared_ptr<T> LoadSpawnData() const {
        return spawnData.empty() ? nullptr : engine::Resources::Load<T>(spawnData);
    }

    // Tutorials, whose completion `tutorials` knows, as the player of the A/B groups `ab` (null: no group
    // enabled) plays them.
    virtual std::vector<std::string> GetTutorialDataPerPlay(const RoundABTesting* /*ab*/) const {
        return playTutorialDataPerPlay;
    }
    /// The first per-play tutorial not yet completed; once all are, the repeated one (completed or not).
    /// Empty for none.
    std::string GetTutorialToPlay(const RoundTutorials& tutorials, const RoundABTesting* ab) const;
    bool HasTutorial(const RoundABTesting* ab) const;
    bool HasIncompleteTutorial(const RoundTutorials& tutorials, const RoundABTesting* ab) const;
    /// Marks every per-play tutorial and then the repeated one as finished.
    void MarkTutorialAsFinished(RoundTutorials& tutorials, const RoundABTesting* ab) const;

    // Trains.
    bool DoesTrainSpawnInLevel(const std::string& trainType) const;
    /// Whether one of the default trains can carry cargo, as `canCarryCargo` tells of each definition.
    bool CanTrainsInLevelCarryCargo(const std::function<bool(const std::string&)>& canCarryCargo) const;

    // Day length and tuning.
    bool ShouldOverrideDayLength() const;
    /// The curve at the number of `map`'s connected cities (none without a map) when it has keys, else
    /// dayLengthOverride.
    float OverriddenDayLength(const RoundWorldMap* map) const;
    void SetOverriddenDayLength(float seconds) { dayLengthOverride = seconds; }
    const std::string& MultiplierStarTimeData() const { return starTimeData; }
    bool ShouldOverrideTrackLengthForEfficiency() const {
        return overideTrackLengthForEfficiencyPurposes >= 0.0f;
    }
    float OverridenTrackLengthForEfficiencyPurposes() const {
        return overideTrackLengthForEfficiencyPurposes;
    }
    const std::string& OverriddenTokenSpawn() const { return tokenSpawnDataOverride; }
    bool ShouldInvertTrackExitWeighting() const { return invertTrackExitWeighting; }

    // Leaderboard.
    bool HasLeaderboard() const { return leaderboard != LEADERBOARD_INVALID; }
    // The level's scores in the player's tables `scores` (the round's); none without tables or a leaderboard.
    int GetHighScore(const RoundHighScores* scores) const;
    void SetHighscoreFromServer(RoundHighScores* scores, int score) const;
    std::vector<int> GetLocalScoreList(const RoundHighScores* scores) const;
    int GetLocalScoreListSize(const RoundHighScores* scores) const {
        return static_cast<int>(GetLocalScoreList(scores).size());
    }
};

}  // namespace sy
