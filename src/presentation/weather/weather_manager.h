#pragma once
// WeatherManager: the time of day and the weather of the scene it belongs to.
//
// The time of day is the device's local clock run `daysPerFullDay` times faster (four days and nights a
// real day by default), pulled towards night or day by the phone's dark mode and the game's dark-mode
// option ("ios_darkmode"). It turns the game between its day and night look: the sun and sky animator
// gets the hour, the day or night colour theme is applied, and DayNight is set, which tells everything
// that follows the time of day. The weather is the same on every device at one moment: a pick from a
// fixed distribution seeded by the current quarter hour (by default) of the game clock in UTC.
//
// One per scene, made with the scene's weather object (see LoadingCreateWeatherPrefab). The hour is
// recomputed when a scene has loaded, when the dark-mode option changes, and on focus and resume when
// the phone's dark mode changed; readers of CurrentTimeOfDay() see it move in between.
//
// Authored fields: "sunAnimator" (name of a child holding the Animator), "animTimeParam",
// "animRainingParam", "animCloudyParam", "dayTheme", "nightTheme" (theme assets), "shadowDistance",
// "loadingShadowDistance".
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/device/phone_dark_setting.h"
#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/themes/day_night.h"

namespace engine {
class Animator;
class FieldReader;
}  // namespace engine

namespace sy {

class Theme;

class WeatherManager : public engine::Behaviour {
  public:
    enum class WeatherTypes { Invalid = -1, Sun = 0, Cloudy = 1, Raining = 2, Snowing = 3 };

    static constexpr float MAX_TIME = 24.0f;
    static constexpr float MINUTES = 60.0f;
    static constexpr float MIDNIGHT = 0.0f;
    static constexpr float DAWN = 5.0f;
    static constexpr float MORNING = 9.0f;
    static constexpr float MIDDAY = 12.0f;
    static constexpr float DUSK = 20.0f;
    static constexpr float MIN_MORNING_OVERRIDE = 5.0f;
    static constexpr float MAX_AFTERNOON_OVERRIDE = 19.2f;
    static constexpr const char* PhoneDarkSettingKey = "PhoneDarkSetting";
    static constexpr const char* DarkModeOptionKey = "ios_darkmode";

    /// Sun eleven times, Cloudy three times, Raining twice.
    static const std::array<WeatherTypes, 16>& weatherDistribution();

    // Forced by other components (a windy round, a tutorial); they live until ended.
    static inline float OverrideTimeOfDay = -1.0f;
    static inline WeatherTypes OverrideWeatherType = WeatherTypes::Invalid;
    /// Hours added to the game's own clock after the phone left dark mode (not saved).
    static inline float CurrentTimeOfDayOffsetForDarkModeSwitching = 0.0f;

    // --- The rules, on given inputs --------------------------------------------------------------
    /// The hour (0 <= t < 24) of the game's cycle at local time `local`, with `offsetHours` added.
    static float CycleHourAt(const DateTime& local, float daysPerFullDay, float offsetHours);
    /// `t` pulled by the dark-mode option and the system's dark-mode state (0 none, 1 light, 2 dark).
    static float DarkModeAdjusted(float t, const std::string& option, int systemDarkMode);
    /// The current hour from the real hour, the override and the option.
    static float CurrentHourFrom(float realHour, float overrideHour, const std::string& option,
                                 int systemDarkMode);
    /// The weather of the bucket holding `utcSeconds` (seconds since 1970 UTC) of `minutes` minutes.
    static WeatherTypes WeatherAt(std::int64_t utcSeconds, int minutes);
    static bool IsDayTime(float t) { return t >= DAWN && t < DUSK; }
    static bool IsNightTime(float t) { return !IsDayTime(t); }
    static TimeOfDay GetTimeOfDay(float t) { return IsDayTime(t) ? TimeOfDay::DAY : TimeOfDay::NIGHT; }
    static bool IsTimeWithinAcceptableDarkTime(float t) { return t <= DAWN || t >= MAX_AFTERNOON_OVERRIDE; }

    // --- The live values (game clock, stored settings, device) ----------------------------------
    static float RealTimeOfDay();
    static float CurrentTimeOfDay();
    static WeatherTypes RealWeather();
    static WeatherTypes CurrentWeather();
    static TimeOfDay timeOfDay() { return DayNight::Current(); }
    static bool IsDayTime() { return DayNight::IsDayTime(); }
    static bool IsNightTime() { return !DayNight::IsDayTime(); }
    static PhoneDarkSetting PhoneDarkModeSetting();
    static void SetPhoneDarkModeSetting(PhoneDarkSetting value);
    static std::string DarkModeOption();

    engine::Ref<engine::Animator> sunAnimator;
    std::string animTimeParam = "time";
    std::string animRainingParam = "raining";
    std::string animCloudyParam = "cloudy";
    std::shared_ptr<Theme> dayTheme, nightTheme;
    float shadowDistance = 1000.0f;
    float loadingShadowDistance = 1000.0f;
    std::optional<float> previousRealTimeOfDay;

    /// Recomputes the hour and the weather and applies them.
    void UpdateTimeOfDay();
    /// Applies the theme for the current hour and sets DayNight.
    void UpdateAndApplyTimeOfDay();
    /// Reads the phone's dark mode; true when it differs from the stored one.
    bool PhoneDarkModeChanged();

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

  private:
    std::string sunAnimatorName_;
    engine::Subscription loaded_, darkMode_;
};

}  // namespace sy
