/*
 * Reads a level asset from JSON, range-checking it on the way, and answers the round's questions
 * about its world, tutorials, trains, day length and scores. Read fills the fields through the
 * helpers above it and reports bad input through the reader's Fail under the field's key. The
 * query methods are const and work from those fields, so they reflect the file only after Read has
 * run. Tutorial queries go through the virtual GetTutorialDataPerPlay, which lets a derived level
 * swap the list without overriding them.
 */
#include "round/level/level_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/type_registry.h"
#include "round/assembly/round_services.h"
#include "round/assembly/round_tutorials.h"
#include "track/world/level_world_data.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_DATA_ASSET(LevelData);

namespace {

// Names are matched exactly, case included: "Sun" is accepted, "sun" is not.
constexpr std::array<std::pair<const char*, WeatherTypes>, 5> WEATHER_NAMES{{
    {"Invalid", WeatherTypes::Invalid},
    {"Sun", WeatherTypes::Sun},
    {"Cloudy", WeatherTypes::Cloudy},
    {"Raining", WeatherTypes::Raining},
    {"Snowing", WeatherTypes::Snowing},
}};

constexpr std::array<std::pair<const char*, HUDElement>, 9> HUD_NAMES{{
    {"NONE", HUDElement::NONE},
    {"SCORE", HUDElement::SCORE},
    {"STAR_COUNT", HUDElement::STAR_COUNT},
    {"MULTIPLIER", HUDElement::MULTIPLIER},
    {"COINS_COLLECTED", HUDElement::COINS_COLLECTED},
    {"CARGO_COUNT", HUDElement::CARGO_COUNT},
    {"PICKUP_COUNT", HUDElement::PICKUP_COUNT},
    {"CRASH_MULTIPLIER", HUDElement::CRASH_MULTIPLIER},
    {"GOAL_PROGRESS", HUDElement::GOAL_PROGRESS},
}};
// The eight flags 1, 2, 4 up to 128 combined. A new HUDElement needs this raised along with its
// entry in HUD_NAMES, or its number is refused.
constexpr int ALL_HUD_FLAGS = 255;

// Accepts a name or a number. An absent key returns the fallback, which Read passes as the field's
// current value.
WeatherTypes ReadWeather(const engine::FieldReader& r, const char* key, WeatherTypes fallback) {
    if (!r.Has(key)) return fallback;
    const nlohmann::json& v = r.json().at(key);
    if (v.is_string()) {
        for (auto [name, value] : WEATHER_NAMES)
            if (v.get<std::string>() == name) return value;
        r.Fail(key,
               "unknown weather '" + v.get<std::string>() + "' (Sun, Cloudy, Raining, Snowing or Invalid)");
    }
    const int n = r.Get<int>(key);
    // The range is exactly the enumerators' values, so the cast below yields a named weather.
    if (n < -1 || n > 3) r.Fail(key, "weather must be -1 to 3, got " + std::to_string(n));
    return static_cast<WeatherTypes>(n);
}

// A number of flags, or a list of flag names.
HUDElement ReadHud(const engine::FieldReader& r, const char* key, HUDElement fallback) {
    if (!r.Has(key)) return fallback;
    const nlohmann::json& v = r.json().at(key);
    if (v.is_array()) {
        std::int32_t flags = 0;
        for (const nlohmann::json& item : v) {
            if (!item.is_string()) r.Fail(key, "expected flag names, got " + item.dump());
            const auto it = std::find_if(HUD_NAMES.begin(), HUD_NAMES.end(),
                                         [&](const auto& p) { return item.get<std::string>() == p.first; });
            if (it == HUD_NAMES.end()) r.Fail(key, "unknown HUD element '" + item.get<std::string>() + "'");
            // Combining with OR makes order irrelevant and a repeated name harmless.
            flags |= static_cast<std::int32_t>(it->second);
        }
        return static_cast<HUDElement>(flags);
    }
    const int n = r.Get<int>(key);
    if (n < 0 || n > ALL_HUD_FLAGS) r.Fail(key, "HUD flags must be 0 to 255, got " + std::to_string(n));
    return static_cast<HUDElement>(n);
}

// An absent key gives an empty list, so names from an earlier read do not survive.
std::vector<std::string> ReadNames(const engine::FieldReader& r, const char* key) {
    std::vector<std::string> names = r.Get<std::vector<std::string>>(key, {});
    for (std::size_t i = 0; i < names.size(); ++i) {
        // GetTutorialToPlay returns an empty string for "no tutorial", so an empty entry in the
        // tutorial list would pass for none and hide the entries after it. The index goes into the
        // key, as in "playTutorialDataPerPlay[1]".
        if (names[i].empty()) r.Fail(std::string(key) + "[" + std::to_string(i) + "]", "is empty");
    }
    return names;
}

}  // namespace

void LevelData::Read(const engine::FieldReader& r) {
    weatherOverride = ReadWeather(r, "weatherOverride", weatherOverride);
    createPrefabsInScene = ReadNames(r, "createPrefabsInScene");
    r.Read("worldPrefabRef", worldPrefabRef);
    if (r.Has("worldPrefab")) {
        // The world is filled in a local and stored only once it is complete. It borrows the
        // level's name so that it is not left without one.
        auto world = std::make_shared<LevelWorldData>();
        world->Read(r.Child("worldPrefab"));
        world->name = name.empty() ? "worldPrefab" : name;
        worldPrefab = std::move(world);
    }
    r.Read("spawnData", spawnData);
    // Cleared first because the loop appends; a second Read would otherwise double the trains.
    defaultTrains.clear();
    for (const engine::FieldReader& t : r.Array("defaultTrains")) {
        TrainSpawning spawning;
        spawning.trainType = t.Get<std::string>("trainType");
        if (spawning.trainType.empty()) t.Fail("trainType", "is empty");
        t.Read("spawnFrequency", spawning.spawnFrequency);
        // Each unit is a copy of the definition in the spawner's bag: a huge frequency allocated until
        // the game aborted.
        if (spawning.spawnFrequency < 0 || spawning.spawnFrequency > MAX_SPAWN_FREQUENCY) {
            t.Fail("spawnFrequency", "must be 0 to " + std::to_string(MAX_SPAWN_FREQUENCY) + ", got " +
                                         std::to_string(spawning.spawnFrequency));
        }
        defaultTrains.push_back(std::move(spawning));
    }
    r.Read("dayLengthOverride", dayLengthOverride);
    // A day without end is a round without end.
    if (dayLengthOverride > MAX_DAY_LENGTH) {
        // The cast prints the limit as 3600, where std::to_string on the float would give
        // 3600.000000.
        r.Fail("dayLengthOverride", "at most " + std::to_string(static_cast<int>(MAX_DAY_LENGTH)) +
                                        " seconds (below 0: not set), got " +
                                        std::to_string(dayLengthOverride));
    }
    r.Read("dayLengthForNumCities", dayLengthForNumCities);
    for (const engine::Keyframe& key : dayLengthForNumCities.keys) {
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // rejected too. Values from -3600 to 3600 pass.
        if (!(std::abs(key.value) <= MAX_DAY_LENGTH))
            r.Fail("dayLengthForNumCities", "day lengths must be at most " +
                                                std::to_string(static_cast<int>(MAX_DAY_LENGTH)) +
                                                " seconds");
    }
    r.Read("overideTrackLengthForEfficiencyPurposes", overideTrackLengthForEfficiencyPurposes);
    r.Read("breadcrumbTrailSpeedMultiplier", breadcrumbTrailSpeedMultiplier);
    r.Read("starTimeData", starTimeData);
    r.Read("tokenSpawnDataOverride", tokenSpawnDataOverride);
    r.Read("invertTrackExitWeighting", invertTrackExitWeighting);
    playTutorialDataPerPlay = ReadNames(r, "playTutorialDataPerPlay");
    r.Read("repeatTutorialEachPlayNotFirst", repeatTutorialEachPlayNotFirst);
    r.Read("leaderboard", leaderboard);
    // Only -1 means no leaderboard. HasLeaderboard tests for that one value, so any other negative
    // number would count as a real id.
    if (leaderboard < LEADERBOARD_INVALID)
        r.Fail("leaderboard", "must be -1 (none) or a leaderboard id, got " + std::to_string(leaderboard));
    HUD = ReadHud(r, "HUD", HUD);
    r.Read("overshootLoopAngle", overshootLoopAngle);
    data_fields::ReadEnum(r, "timeOfDay", timeOfDay, {{"Day", TimeOfDay::Day}, {"Night", TimeOfDay::Night}});
}

// The caller shares ownership of the result and must handle null, which also comes back when
// neither a world nor a path is set.
std::shared_ptr<LevelWorldData> LevelData::GetWorldPrefab() const {
    if (worldPrefab) return worldPrefab;
    if (worldPrefabRef.empty()) return nullptr;
    return engine::Resources::Load<LevelWorldData>(worldPrefabRef);
}

void LevelData::UnloadWorldPrefab() const {
    // Mirrors the precedence in GetWorldPrefab: when a world was given directly, the path was not
    // loaded from there, so there is nothing to unload.
    if (!worldPrefab && !worldPrefabRef.empty()) engine::Resources::Unload(worldPrefabRef);
}

// With per-play tutorials A and B and only A completed, this returns B. Once B is completed too,
// it returns the repeated tutorial.
std::string LevelData::GetTutorialToPlay(const RoundTutorials& tutorials, const RoundABTesting* ab) const {
    for (const std::string& tutorial : GetTutorialDataPerPlay(ab)) {
        if (!tutorials.IsCompleted(tutorial)) return tutorial;
    }
    return repeatTutorialEachPlayNotFirst;
}

bool LevelData::HasTutorial(const RoundABTesting* ab) const {
    return !GetTutorialDataPerPlay(ab).empty() || !repeatTutorialEachPlayNotFirst.empty();
}

// The second test is needed because GetTutorialToPlay returns the repeated tutorial even after it
// is completed.
bool LevelData::HasIncompleteTutorial(const RoundTutorials& tutorials, const RoundABTesting* ab) const {
    const std::string tutorial = GetTutorialToPlay(tutorials, ab);
    return !tutorial.empty() && !tutorials.IsCompleted(tutorial);
}

void LevelData::MarkTutorialAsFinished(RoundTutorials& tutorials, const RoundABTesting* ab) const {
    // Each pass marks one tutorial; the bound keeps a tutorial system that does not record the mark from
    // looping forever.
    const std::size_t most = GetTutorialDataPerPlay(ab).size() + 1;
    for (std::size_t i = 0; i < most && HasIncompleteTutorial(tutorials, ab); ++i)
        tutorials.MarkFinished(GetTutorialToPlay(tutorials, ab));
}

bool LevelData::DoesTrainSpawnInLevel(const std::string& trainType) const {
    return std::any_of(defaultTrains.begin(), defaultTrains.end(),
                       [&](const TrainSpawning& t) { return t.trainType == trainType; });
}

bool LevelData::CanTrainsInLevelCarryCargo(
    const std::function<bool(const std::string&)>& canCarryCargo) const {
    // Calling an empty std::function throws, so without a test to ask the answer is no.
    if (!canCarryCargo) return false;
    return std::any_of(defaultTrains.begin(), defaultTrains.end(),
                       [&](const TrainSpawning& t) { return canCarryCargo(t.trainType); });
}

// A length of 0 counts as set, since only values below 0 mean unset. A curve with keys is enough
// by itself.
bool LevelData::ShouldOverrideDayLength() const {
    return dayLengthOverride >= 0.0f || dayLengthForNumCities.length() > 0;
}

// The curve wins over the fixed length, so SetOverriddenDayLength has an effect here only while
// the curve has no keys. With neither set the result is the negative "not set" value; check
// ShouldOverrideDayLength first.
float LevelData::OverriddenDayLength(const RoundWorldMap* map) const {
    if (dayLengthForNumCities.length() > 0) {
        const int cities = map ? map->CountConnectedCities() : 0;
        return dayLengthForNumCities.Evaluate(static_cast<float>(cities));
    }
    return dayLengthOverride;
}

int LevelData::GetHighScore(const RoundHighScores* scores) const {
    // && binds tighter than ?:, so both conditions guard the call, and a level without a
    // leaderboard or tables scores 0.
    return HasLeaderboard() && scores ? scores->GetHighScore(leaderboard) : 0;
}

void LevelData::SetHighscoreFromServer(RoundHighScores* scores, int score) const {
    if (HasLeaderboard() && scores) scores->SetHighscoreFromServer(leaderboard, score);
}

std::vector<int> LevelData::GetLocalScoreList(const RoundHighScores* scores) const {
    // The empty vector makes GetLocalScoreListSize report 0 in the same cases.
    return HasLeaderboard() && scores ? scores->GetLocalScoreList(leaderboard) : std::vector<int>{};
}

}  // namespace sy
