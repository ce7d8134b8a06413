/*
 * Tests the flag condition once in Awake and, when it holds, writes the authored hour and weather
 * into WeatherManager's static overrides. Read has to come before Awake for the authored values to
 * take part.
 */
#include "tutorials/conditions/tutorial_flagged_weather.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedWeather);

void TutorialFlaggedWeather::Read(const engine::FieldReader& r) {
    if (r.Has("showingFlags")) showingFlags.Read(r.Child("showingFlags"));
    r.Read("staticTimeOfDay", staticTimeOfDay);
    // The upper bound is excluded: 0 and 23.5 pass, 24 fails.
    if (staticTimeOfDay < 0.0f || staticTimeOfDay >= WeatherManager::MAX_TIME)
        r.Fail("staticTimeOfDay", "must be an hour from 0 up to 24, got " + std::to_string(staticTimeOfDay));
    // An absent field means Sun, while a name outside the table fails the read. The comparison
    // minds case, so "sun" is unknown.
    const std::string weather = r.Get<std::string>("staticWeatherType", "Sun");
    constexpr std::pair<const char*, WeatherManager::WeatherTypes> names[] = {
        {"Sun", WeatherManager::WeatherTypes::Sun},
        {"Cloudy", WeatherManager::WeatherTypes::Cloudy},
        {"Raining", WeatherManager::WeatherTypes::Raining},
        {"Snowing", WeatherManager::WeatherTypes::Snowing}};
    bool known = false;
    for (const auto& [name, value] : names)
        if (weather == name) {
            staticWeatherType = value;
            known = true;
        }
    if (!known)
        r.Fail("staticWeatherType", "unknown weather '" + weather + "' (Sun, Cloudy, Raining or Snowing)");
}

void TutorialFlaggedWeather::Awake() {
    Apply(showingFlags.CheckCondition());
}

void TutorialFlaggedWeather::Apply(bool showing) const {
    // A false condition leaves the overrides as they are instead of clearing them.
    if (!showing) return;
    WeatherManager::OverrideTimeOfDay = staticTimeOfDay;
    WeatherManager::OverrideWeatherType = staticWeatherType;
}

}  // namespace sy
