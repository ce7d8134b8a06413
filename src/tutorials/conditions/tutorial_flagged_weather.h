#pragma once
// TutorialFlaggedWeather: while the player's progress flags say so (`showingFlags`), the scene it is made
// in forces an hour and a weather, so that a tutorial is played in the same light for everyone. It decides
// once, when it is made; the forced hour and weather then stay until the weather ends them (when the real
// clock passes the forced hour) or another component changes them.
//
// Authored: "showingFlags" (a flag condition), "staticTimeOfDay" (hours), "staticWeatherType" ("Sun",
// "Cloudy", "Raining" or "Snowing").
#include "engine/object/component.h"
#include "playerdata/records/tutorial_flag_condition.h"
#include "presentation/weather/weather_manager.h"

namespace sy {

class TutorialFlaggedWeather : public engine::Behaviour {
  public:
    TutorialFlagCondition showingFlags;
    float staticTimeOfDay = WeatherManager::MIDDAY;
    WeatherManager::WeatherTypes staticWeatherType = WeatherManager::WeatherTypes::Sun;

    void Read(const engine::FieldReader& r);
    void Awake() override;
    /// Forces the hour and the weather when `showing`.
    void Apply(bool showing) const;
};

}  // namespace sy
