#pragma once
// A city's weather objects for its rounds, chosen by the weather and the hour:
//
//   TimeOfDayRange      hours from `from` to `to`, both ends included; from > to wraps over midnight.
//   WeatherConditional  holds for a weather (the level's forced weather, else the current one) or for an
//                       hour range (of the current time of day).
//   WeatherPrefabSet    condition sets with their templates; the first set whose conditions all hold (a
//                       set without conditions always holds) is made under the round's
//                       "WeatherAttachments".
//
//   {"type": "WeatherPrefabSet", "sets": [
//      {"conditions": [{"type": "Weather", "weather": "Raining"}], "prefabs":
//      ["presentation/weather/round/Rain"]},
//      {"conditions": [{"type": "TimeOfDay", "timeRange": {"from": 20, "to": 5}}], "prefabs": [...]}]}
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/weather/weather_manager.h"
#include "round/level/round_weather_set.h"

namespace engine {
class FieldReader;
class Prefab;
}  // namespace engine

namespace sy {

struct TimeOfDayRange {
    float from = 0.0f;
    float to = 0.0f;

    bool Contains(float hours) const;
    /// "[{from}:{to}]"
    std::string ToString() const;
};

/// What a condition is judged against: the hour and weather now, and the level's forced weather.
struct WeatherNow {
    float hour = WeatherManager::MIDDAY;
    WeatherManager::WeatherTypes weather = WeatherManager::WeatherTypes::Sun;
    WeatherManager::WeatherTypes levelOverride = WeatherManager::WeatherTypes::Invalid;

    /// The live values for a round of `level` (null: no level). The hour keeps to the level's time of day
    /// ("timeOfDay"), which lights the round: a night level counts a day-time hour as midnight, a day level
    /// a night-time hour as midday.
    static WeatherNow For(const LevelData* level);
};

struct WeatherConditional {
    enum class ConditionType { TimeOfDay = 0, Weather = 1 };

    ConditionType type = ConditionType::TimeOfDay;
    WeatherManager::WeatherTypes weather = WeatherManager::WeatherTypes::Sun;
    TimeOfDayRange timeRange;

    bool IsActive(const WeatherNow& now) const;
    /// "Weather is Raining" or "Time is between 05:30 and 20:00".
    std::string ToString() const;
    /// Reads one condition; an unknown type or weather fails naming the field.
    static WeatherConditional Read(const engine::FieldReader& r);
};

class WeatherPrefabSet : public RoundWeatherSet {
  public:
    struct ConditionSet {
        std::vector<WeatherConditional> conditions;
        std::vector<std::shared_ptr<engine::Prefab>> prefabs;

        bool Holds(const WeatherNow& now) const;
        /// "[a, b]"
        std::string ToString() const;
    };

    std::vector<ConditionSet> sets;

    void Read(const engine::FieldReader& r) override;
    /// The first set that holds at `now`, -1 for none.
    int ActiveSetIndex(const WeatherNow& now) const;
    std::optional<std::vector<engine::GameObject*>> TryCreatePrefabs(engine::Transform& parent,
                                                                     const WeatherNow& now) const;

    int ActiveSetIndex(const LevelData* level) const override;
    std::optional<std::vector<engine::GameObject*>> TryCreatePrefabs(engine::Transform& parent,
                                                                     const LevelData* level) const override;
};

}  // namespace sy
