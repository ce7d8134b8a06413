/*
 * Chooses which weather objects to create from authored sets of conditions. WeatherNow::For
 * gathers the hour and weather, bent to the level's own light; each conditional tests one of the
 * two, and a set holds when all its conditions do. The first set that holds wins, and
 * TryCreatePrefabs instantiates its templates under the given parent. The overloads taking a level
 * build a WeatherNow and pass it on, so both forms follow the same rules.
 */
#include "presentation/weather/weather_prefab_set.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "round/level/level_data.h"

namespace sy {

SY_REGISTER_DATA_ASSET(WeatherPrefabSet);

namespace weather_prefab_set_detail {

constexpr std::pair<const char*, WeatherManager::WeatherTypes> WEATHER_BY_NAME[] = {
    {"Invalid", WeatherManager::WeatherTypes::Invalid},
    {"Sun", WeatherManager::WeatherTypes::Sun},
    {"Cloudy", WeatherManager::WeatherTypes::Cloudy},
    {"Raining", WeatherManager::WeatherTypes::Raining},
    {"Snowing", WeatherManager::WeatherTypes::Snowing}};

const char* WeatherName(WeatherManager::WeatherTypes w) {
    for (const auto& [name, value] : WEATHER_BY_NAME)
        if (value == w) return name;
    return "Invalid";
}

/// Hours as "hh:mm".
std::string HoursText(float hours) {
    // The fraction becomes whole minutes, rounded down: 19.5 gives 19:30.
    const float whole = std::floor(hours);
    const int minutes = static_cast<int>(std::floor((hours - whole) * 60.0f));
    return fmt::format("{0:02d}:{1:02d}", static_cast<int>(whole), minutes);
}

}  // namespace weather_prefab_set_detail

bool TimeOfDayRange::Contains(float hours) const {
    // A range whose start is after its end runs over midnight: 20 to 5 holds 22 and 3 but not 12.
    // Both ends are included, so equal ends match that one hour, and 0 to 0 still matches the
    // exact MIDNIGHT that a forced dark hour yields.
    if (from > to) return hours >= from || hours <= to;
    return hours >= from && hours <= to;
}

std::string TimeOfDayRange::ToString() const {
    return fmt::format("[{0}:{1}]", from, to);
}

WeatherNow WeatherNow::For(const LevelData* level) {
    WeatherNow now;
    now.hour = WeatherManager::CurrentTimeOfDay();
    now.weather = WeatherManager::CurrentWeather();
    // Without a level the clock's hour and the current weather stand as they are.
    if (level) {
        now.levelOverride = static_cast<WeatherManager::WeatherTypes>(level->weatherOverride);
        // A round is lit as its level says (its ground, lamps and light follow the level's time of day):
        // its weather objects keep to that light, taking the clock's hour only while it agrees.
        const bool night = level->timeOfDay == LevelData::TimeOfDay::Night;
        // A night level at 14 is moved to 0, while at 22 it keeps 22, so ranges within the night
        // can still tell hours apart. The next line does the same for day levels with 12.
        if (night && WeatherManager::IsDayTime(now.hour)) now.hour = WeatherManager::MIDNIGHT;
        if (!night && WeatherManager::IsNightTime(now.hour)) now.hour = WeatherManager::MIDDAY;
    }
    return now;
}

bool WeatherConditional::IsActive(const WeatherNow& now) const {
    switch (type) {
        case ConditionType::Weather:
            // A level's override replaces the current weather altogether: under a Raining override
            // a Sun condition fails even when the current weather is Sun.
            return now.levelOverride == WeatherManager::WeatherTypes::Invalid ? weather == now.weather
                                                                              : weather == now.levelOverride;
        case ConditionType::TimeOfDay:
            return timeRange.Contains(now.hour);
    }
    return false;
}

std::string WeatherConditional::ToString() const {
    using namespace weather_prefab_set_detail;
    if (type == ConditionType::Weather) return fmt::format("Weather is {0}", WeatherName(weather));
    return fmt::format("Time is between {0} and {1}", HoursText(timeRange.from), HoursText(timeRange.to));
}

// A missing type reads as "TimeOfDay" and a missing weather as "Sun", while an unknown name in
// either field is reported through Fail. Without a "timeRange" the range keeps its initial values;
// inside one, a missing end reads as 0.
WeatherConditional WeatherConditional::Read(const engine::FieldReader& r) {
    using namespace weather_prefab_set_detail;
    WeatherConditional c;
    const std::string type = r.Get<std::string>("type", "TimeOfDay");
    if (type == "Weather") {
        c.type = ConditionType::Weather;
        const std::string name = r.Get<std::string>("weather", "Sun");
        bool known = false;
        for (const auto& [n, value] : WEATHER_BY_NAME)
            if (name == n) {
                c.weather = value;
                known = true;
            }
        if (!known) r.Fail("weather", "unknown weather '" + name + "' (Sun, Cloudy, Raining or Snowing)");
    } else if (type == "TimeOfDay") {
        c.type = ConditionType::TimeOfDay;
        if (r.Has("timeRange")) {
            const engine::FieldReader range = r.Child("timeRange");
            c.timeRange.from = range.Get<float>("from", 0.0f);
            c.timeRange.to = range.Get<float>("to", 0.0f);
        }
    } else {
        r.Fail("type", "unknown condition type '" + type + "' (TimeOfDay or Weather)");
    }
    return c;
}

// A set with no conditions holds at any time. Placed last it serves as a fallback; placed earlier
// it hides every set after it.
bool WeatherPrefabSet::ConditionSet::Holds(const WeatherNow& now) const {
    for (const WeatherConditional& c : conditions)
        if (!c.IsActive(now)) return false;
    return true;
}

std::string WeatherPrefabSet::ConditionSet::ToString() const {
    std::string text = "[";
    for (std::size_t i = 0; i < conditions.size(); ++i)
        text += (i ? ", " : "") + conditions[i].ToString();
    return text + "]";
}

void WeatherPrefabSet::Read(const engine::FieldReader& r) {
    // Reading again replaces the earlier sets. Their authored order is kept, since it decides
    // which one wins.
    sets.clear();
    for (const engine::FieldReader& s : r.Array("sets")) {
        ConditionSet set;
        for (const engine::FieldReader& c : s.Array("conditions"))
            set.conditions.push_back(WeatherConditional::Read(c));
        for (const std::string& path : s.Get<std::vector<std::string>>("prefabs", {})) {
            // A template that cannot be loaded is logged by the resources and left out.
            if (auto prefab = engine::Resources::Load<engine::Prefab>(path)) set.prefabs.push_back(prefab);
        }
        // The set is added even if none of its templates loaded, so it can still win and create
        // nothing.
        sets.push_back(std::move(set));
    }
}

int WeatherPrefabSet::ActiveSetIndex(const WeatherNow& now) const {
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (sets[i].Holds(now)) return static_cast<int>(i);
    // No set holds; callers must check for -1 before using the result as an index.
    return -1;
}

std::optional<std::vector<engine::GameObject*>> WeatherPrefabSet::TryCreatePrefabs(
    engine::Transform& parent, const WeatherNow& now) const {
    const int index = ActiveSetIndex(now);
    // No value means that no set held, whereas an empty list means that one held but had no
    // templates to create.
    if (index < 0) return std::nullopt;
    std::vector<engine::GameObject*> made;
    for (const std::shared_ptr<engine::Prefab>& prefab : sets[static_cast<std::size_t>(index)].prefabs)
        made.push_back(&engine::Instantiate(*prefab, &parent));
    return made;
}

int WeatherPrefabSet::ActiveSetIndex(const LevelData* level) const {
    return ActiveSetIndex(WeatherNow::For(level));
}

std::optional<std::vector<engine::GameObject*>> WeatherPrefabSet::TryCreatePrefabs(
    engine::Transform& parent, const LevelData* level) const {
    return TryCreatePrefabs(parent, WeatherNow::For(level));
}

}  // namespace sy
