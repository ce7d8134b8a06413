/*
 * Turns the clock, the dark-mode option and the device's dark mode into an hour and a weather,
 * then shows them through the sun animator, the themes and DayNight. The static rules work on
 * given inputs, and the live getters feed them the current values. Load events, option changes and
 * phone changes lead to UpdateTimeOfDay, which drives the animator and ends in
 * UpdateAndApplyTimeOfDay. The overrides and the clock offset are static, so they outlive a single
 * weather object.
 */
#include "presentation/weather/weather_manager.h"

#include <cmath>

#include "core/boot/loading_bar_display.h"
#include "core/device/device_utils.h"
#include "core/device/ios_settings_config.h"
#include "core/time/zintu_time.h"
#include "core/utils/game_object_utils.h"
#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/device/render_settings.h"
#include "engine/settings/settings.h"
#include "round/level/global_game_settings.h"
#include "ui/themes/theme.h"
#include "ui/themes/ui_theme_select_dropdown.h"

namespace sy {

SY_REGISTER_COMPONENT(WeatherManager);

const std::array<WeatherManager::WeatherTypes, 16>& WeatherManager::weatherDistribution() {
    using W = WeatherTypes;
    static const std::array<W, 16> distribution{
        W::Sun, W::Sun, W::Sun, W::Sun,    W::Sun,    W::Sun,    W::Sun,     W::Sun,
        W::Sun, W::Sun, W::Sun, W::Cloudy, W::Cloudy, W::Cloudy, W::Raining, W::Raining};
    return distribution;
}

float WeatherManager::CycleHourAt(const DateTime& local, float daysPerFullDay, float offsetHours) {
    const DateTime epoch = DateTime::FromCivil(2010, 1, 1, 0, 0, 0, local.kind);
    const double days = TotalDays(local - epoch);
    // The epoch is a midnight, so at four cycles a day 03:00 local leaves a fraction of 0.5, which
    // is hour 12, and 06:00 gives hour 0. Subtracting the floor keeps the hour in range even when
    // a negative offset makes the sum negative.
    double a = days * static_cast<double>(daysPerFullDay) + static_cast<double>(offsetHours) / 24.0;
    const double hour = (a - std::floor(a)) * 24.0;
    const auto t = static_cast<float>(hour);
    // An hour just under 24 can round up to 24.0 when narrowed to float; wrapping it to 0 keeps
    // the result below MAX_TIME.
    return t >= MAX_TIME ? 0.0f : t;
}

float WeatherManager::DarkModeAdjusted(float t, const std::string& option, int systemDarkMode) {
    const bool hasDarkMode = systemDarkMode != 0;
    const bool dark = systemDarkMode == 2;
    if (option == "UseGameCycle") return t;
    if (option == "UseSystem") return !hasDarkMode ? t : (dark ? MIDNIGHT : MIDDAY);
    if (option == "AlwaysLight") return MIDDAY;
    if (option == "AlwaysDark") return MIDNIGHT;
    // "Default" and unrecognised options end here: a dark phone forces midnight, while a light
    // one, or one without a dark mode, keeps the given hour.
    return dark ? MIDNIGHT : t;
}

float WeatherManager::CurrentHourFrom(float realHour, float overrideHour, const std::string& option,
                                      int systemDarkMode) {
    // A negative override means none. One that is already dark is kept whatever the option, so 21
    // stays 21 under "AlwaysLight", while 15 is still adjusted and becomes 0 under "AlwaysDark".
    if (overrideHour >= 0.0f) {
        if (IsTimeWithinAcceptableDarkTime(overrideHour)) return overrideHour;
        return DarkModeAdjusted(overrideHour, option, systemDarkMode);
    }
    return DarkModeAdjusted(realHour, option, systemDarkMode);
}

WeatherManager::WeatherTypes WeatherManager::WeatherAt(std::int64_t utcSeconds, int minutes) {
    const std::int64_t n = static_cast<std::int64_t>(minutes) * 60;
    // With 15 minutes a bucket is 900 seconds, so seconds 1800 to 2699 share seed 2 and give the
    // same pick. Zero minutes cannot be divided by, so it uses bucket 0 and the weather stays
    // fixed.
    const std::int64_t bucket = n == 0 ? 0 : utcSeconds / n;
    // Seeded by the bucket without disturbing anyone else's draws.
    const engine::RandomState kept = engine::Random::GetState();
    engine::Random::InitState(static_cast<std::int32_t>(bucket));
    const int index = engine::Random::Range(0, static_cast<int>(weatherDistribution().size()));
    engine::Random::SetState(kept);
    return weatherDistribution()[static_cast<std::size_t>(index)];
}

std::string WeatherManager::DarkModeOption() {
    return IOSSettingsDarkModeConfig::Darkmode.Value();
}

namespace {
GlobalGameSettings WeatherDefaultSettings() {
    return GlobalGameSettings{};
}
const GlobalGameSettings& WeatherSettings() {
    static const GlobalGameSettings fallback = WeatherDefaultSettings();
    // Looked up on each call, so settings that appear later take over from the fallback.
    const GlobalGameSettings* s = GlobalGameSettings::instance();
    return s ? *s : fallback;
}
}  // namespace

float WeatherManager::RealTimeOfDay() {
    const float days = WeatherSettings().daysPerFullDay;
    // The offset counts under "Default" alone; with the other options the cycle runs unshifted.
    const float offset = DarkModeOption() == "Default" ? CurrentTimeOfDayOffsetForDarkModeSwitching : 0.0f;
    return CycleHourAt(ZintuTime::Now(), days, offset);
}

float WeatherManager::CurrentTimeOfDay() {
    return CurrentHourFrom(RealTimeOfDay(), OverrideTimeOfDay, DarkModeOption(),
                           DeviceUtils::GetSystemDarkMode());
}

WeatherManager::WeatherTypes WeatherManager::RealWeather() {
    const DateTime utc = ZintuTime::UtcNow();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(utc.ticks).count();
    return WeatherAt(seconds, WeatherSettings().weatherChangesEveryMinutes);
}

WeatherManager::WeatherTypes WeatherManager::CurrentWeather() {
    return OverrideWeatherType != WeatherTypes::Invalid ? OverrideWeatherType : RealWeather();
}

PhoneDarkSetting WeatherManager::PhoneDarkModeSetting() {
    return PhoneDarkSettingUtils::Parse(engine::Settings::Main().GetString(PhoneDarkSettingKey),
                                        PhoneDarkSetting::UNKNOWN);
}

void WeatherManager::SetPhoneDarkModeSetting(PhoneDarkSetting value) {
    const char* name = value == PhoneDarkSetting::DARK    ? "DARK"
                       : value == PhoneDarkSetting::LIGHT ? "LIGHT"
                                                          : "UNKNOWN";
    engine::Settings::Main().SetString(PhoneDarkSettingKey, name);
}

void WeatherManager::Read(const engine::FieldReader& r) {
    r.Read("sunAnimator", sunAnimatorName_);
    r.Read("animTimeParam", animTimeParam);
    r.Read("animRainingParam", animRainingParam);
    r.Read("animCloudyParam", animCloudyParam);
    r.Read("shadowDistance", shadowDistance);
    r.Read("loadingShadowDistance", loadingShadowDistance);
    // An empty path keeps the theme as it was. A failed load leaves it null, and then
    // UpdateAndApplyTimeOfDay applies neither theme.
    auto theme = [&r](const char* key, std::shared_ptr<Theme>& out) {
        const std::string path = r.Get<std::string>(key, std::string());
        if (path.empty()) return;
        out = engine::Resources::Load<Theme>(path);
        if (!out)
            engine::Log::Error("WeatherManager: no theme at '{0}' (field '{1}' of {2})", path, key, r.file());
    };
    theme("dayTheme", dayTheme);
    theme("nightTheme", nightTheme);
}

void WeatherManager::Awake() {
    if (!sunAnimatorName_.empty()) {
        engine::Transform* child = GameObjectUtils::FindChildRecursively(transform(), sunAnimatorName_);
        engine::Animator* animator = child ? child->gameObject().GetComponent<engine::Animator>() : nullptr;
        if (!animator) {
            engine::Log::Error(this,
                               "WeatherManager: no animator on a child named '{0}' (field 'sunAnimator')",
                               sunAnimatorName_);
        }
        // May be null; UpdateTimeOfDay then skips the animator but still sets the theme and
        // DayNight.
        sunAnimator = animator;
    }
    UpdateAndApplyTimeOfDay();
}

void WeatherManager::Start() {
    loaded_ = LoadingBarDisplay::OnFinishedLoadingScene.Subscribe([this](Scenes) {
        engine::RenderSettings::Active().shadowDistance =
            LoadingBarDisplay::isLoadingAScene ? loadingShadowDistance : shadowDistance;
        UpdateTimeOfDay();
    });
    darkMode_ = UIThemeSelectDropdown::OnDarkModeChanged().Subscribe(
        [this](const std::string&) { UpdateTimeOfDay(); });
    UpdateTimeOfDay();
    // Holds until the finished-loading event picks the distance again; that handler keeps the
    // loading value if another load is already running.
    engine::RenderSettings::Active().shadowDistance = loadingShadowDistance;
}

void WeatherManager::UpdateTimeOfDay() {
    engine::Animator* animator = sunAnimator.Get();
    if (animator && animator->isActiveAndEnabled()) {
        const WeatherTypes weather = CurrentWeather();
        animator->SetFloat(animTimeParam, CurrentTimeOfDay());
        animator->SetBool(animRainingParam, weather == WeatherTypes::Raining);
        animator->SetBool(animCloudyParam, weather == WeatherTypes::Cloudy);
        // The override ends when two successive readings straddle it: with 19.5 forced, 19.4 and
        // then 19.6 clears both the hour and the weather. The first update has no earlier reading,
        // so it cannot end one. Readings are taken while the animator is active, so the expiry
        // depends on it too.
        const float real = RealTimeOfDay();
        // A forced hour gives way once the real clock passes it.
        if (OverrideTimeOfDay > 0.0f && previousRealTimeOfDay && *previousRealTimeOfDay > 0.0f &&
            real >= OverrideTimeOfDay && *previousRealTimeOfDay < OverrideTimeOfDay) {
            OverrideTimeOfDay = -1.0f;
            OverrideWeatherType = WeatherTypes::Invalid;
        }
        previousRealTimeOfDay = real;
    }
    UpdateAndApplyTimeOfDay();
}

void WeatherManager::UpdateAndApplyTimeOfDay() {
    const float hour = CurrentTimeOfDay();
    const TimeOfDay tod = GetTimeOfDay(hour);
    if (dayTheme && nightTheme) {
        // On a dark phone the night theme also covers the edges of the day. At 19.5 the hour still
        // counts as DAY, since DUSK is 20, but it is past 19.2, so the night theme is applied
        // while DayNight is set to DAY.
        const bool nightLook = tod == TimeOfDay::NIGHT || (IsTimeWithinAcceptableDarkTime(hour) &&
                                                           DeviceUtils::GetSystemDarkMode() == 2);
        (nightLook ? nightTheme : dayTheme)->Apply();
    }
    DayNight::Set(tod);
}

bool WeatherManager::PhoneDarkModeChanged() {
    const PhoneDarkSetting stored = PhoneDarkModeSetting();
    const int mode = DeviceUtils::GetSystemDarkMode();
    const PhoneDarkSetting system = mode == 0
                                        ? PhoneDarkSetting::UNKNOWN
                                        : (mode == 2 ? PhoneDarkSetting::DARK : PhoneDarkSetting::LIGHT);
    if (stored == PhoneDarkSetting::DARK && system == PhoneDarkSetting::LIGHT) {
        // The game's own clock reads nine in the morning now and runs on from there.
        CurrentTimeOfDayOffsetForDarkModeSwitching = 0.0f;
        // The offset is zeroed first because RealTimeOfDay adds it in; otherwise the old shift
        // would be counted in the new one. With the cycle at 22 the offset becomes -13, and the
        // clock then reads 9.
        CurrentTimeOfDayOffsetForDarkModeSwitching = MORNING - RealTimeOfDay();
    } else if (system == PhoneDarkSetting::DARK) {
        CurrentTimeOfDayOffsetForDarkModeSwitching = 0.0f;
    }
    // Storing the state makes this check one-shot: a focus and a resume for the same change cause
    // one update, not two.
    SetPhoneDarkModeSetting(system);
    return stored != system;
}

void WeatherManager::OnApplicationFocus(bool focused) {
    if (focused && PhoneDarkModeChanged()) UpdateTimeOfDay();
}

void WeatherManager::OnApplicationPause(bool paused) {
    if (!paused && PhoneDarkModeChanged()) UpdateTimeOfDay();
}

}  // namespace sy
