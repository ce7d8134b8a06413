/*
 * Turns the graphics driver's texts into a capability level, lays the stored choices over it, and
 * from the result sets the quality preset, the rendering size and the answer given for an effect.
 * Start needs its order: detect, load, apply, then register as the source. A change goes through
 * SetEnabled, which keeps an override while it differs from the level's default, raises the event
 * and marks the choices for saving; LateUpdate does the writing. The boot size and the current
 * scaling are static, so all instances share them.
 */
#include "presentation/quality/effects_quality_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/device/device_utils.h"
#include "core/device/ios_settings_config.h"
#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/render/device/graphics_device_info.h"
#include "engine/render/device/quality_settings.h"
#include "engine/settings/settings.h"
#include "trains/environment/device_effects_quality.h"

namespace sy {

SY_REGISTER_COMPONENT(EffectsQualityController);

namespace {

// The index is the DeviceCapability value, and these names are also the text stored for the level,
// so renaming one makes stored levels unreadable.
constexpr std::array<const char*, 4> kCapabilityNames{"Low", "Medium", "High", "Highest"};
// In the order of ScreenResolution: Read casts the position found here to the enum.
constexpr std::array<const char*, 5> kResolutionNames{"DEFAULT", "EIGHTY_PERCENT", "SEVENTYFIVE_PERCENT",
                                                      "SIXTYSIX_PERCENT", "FIFTY_PERCENT"};

bool ParseCapability(const std::string& text, DeviceCapability& out) {
    for (std::size_t i = 0; i < kCapabilityNames.size(); ++i) {
        if (text == kCapabilityNames[i]) {
            out = static_cast<DeviceCapability>(i);
            return true;
        }
    }
    return false;
}

DeviceCapability ReadCapabilityField(const engine::FieldReader& r, std::string_view key,
                                     const std::string& text) {
    DeviceCapability c{};
    if (!ParseCapability(text, c)) r.Fail(key, "unknown capability '" + text + "'");
    return c;
}

// An unanchored, case-sensitive search; a pattern that starts with "^" is anchored by itself.
bool QualityPatternFound(const std::string& pattern, const std::string& text) {
    if (pattern.empty()) return true;
    try {
        return std::regex_search(text, std::regex(pattern));
    } catch (const std::regex_error&) {
        // A malformed pattern is logged and counts as not found, so the rule lookup goes on to the
        // next rule.
        engine::Log::Error("EffectsQualityController: the pattern '{0}' is not a regular expression",
                           pattern);
        return false;
    }
}

// The landscape boot resolution: the screen's edges the first time they are asked for.
struct BootResolution {
    int longEdge = 0, shortEdge = 0;
};
const BootResolution& LandscapeBootResolution() {
    // Initialised at the first call and kept for the rest of the run. Later scalings therefore
    // start from the boot size and do not add up: a long edge of 1000 set to 80 percent twice is
    // 800 both times, not 640.
    static const BootResolution boot{std::max(engine::Screen::width(), engine::Screen::height()),
                                     std::min(engine::Screen::width(), engine::Screen::height())};
    return boot;
}

}  // namespace

std::vector<EffectsQualityController::DeviceDriverCapability>
EffectsQualityController::DefaultAndroidRules() {
    using C = DeviceCapability;
    // The order matters, because the first match wins. "Adreno (TM) 330" meets its own rule and
    // gets High; placed after the general 3xx rule it would get Low. The rules without a device
    // pattern look at the version alone and must stay last, or they would take devices from the
    // specific ones.
    return {{"PowerVR SGX 54[0-9]", "", C::Medium},
            {"Adreno \\(TM\\) 2[0-9][0-9]", "", C::Low},
            {"Adreno \\(TM\\) 320", "", C::Medium},
            {"Adreno \\(TM\\) 330", "", C::High},
            {"Adreno \\(TM\\) 3[0-9][0-9]", "", C::Low},
            {"Adreno \\(TM\\) 4[0-9][0-9]", "", C::Medium},
            {"Adreno \\(TM\\) 5[0-9][0-9]", "", C::Highest},
            {"NVIDIA Tegra", "^4\\.", C::Highest},
            {"NVIDIA Tegra", "^OpenGL ES 3\\.", C::High},
            {"NVIDIA Tegra", "^OpenGL ES 2\\.", C::Medium},
            {"Intel\\(R\\) HD Graphics", "^OpenGL ES 3\\.", C::Low},
            {"Intel\\(R\\) HD Graphics", "", C::Low},
            {"^Mali\\-4", "", C::Low},
            {"^Mali\\-T6", "", C::Medium},
            {"^Mali\\-T7", "", C::High},
            {"^Mali\\-T8", "", C::Highest},
            {"", "^4\\.", C::High},
            {"", "^OpenGL ES 3\\.", C::Medium},
            {"", "^OpenGL ES 2\\.", C::Low}};
}

const char* EffectsQualityController::EffectName(GameEffects effect) {
    return GameEffectName(effect);
}

const char* EffectsQualityController::CapabilityName(DeviceCapability c) {
    // Clamped, so that a value outside the enum still gives a name and not a read past the table.
    return kCapabilityNames[static_cast<std::size_t>(std::clamp(static_cast<int>(c), 0, 3))];
}

bool EffectsQualityController::DeviceDriverCapability::IsDriverActive(
    const std::string& driverName, const std::string& driverVersion) const {
    return QualityPatternFound(deviceRegex, driverName) && QualityPatternFound(glRegex, driverVersion);
}

DeviceCapability EffectsQualityController::GetAndroidDriverCapability(const std::string& name,
                                                                      const std::string& version) const {
    for (const DeviceDriverCapability& rule : androidDeviceCapabilities)
        if (rule.IsDriverActive(name, version)) return rule.capability;
    return ANDROID_DEFAULT;
}

DeviceCapability EffectsQualityController::GetDeviceCapability() const {
    // The desktop build stands in for Android.
    if (DeviceUtils::GetActivePlatform() == DeviceUtils::Platforms::Android) {
        return GetAndroidDriverCapability(engine::GraphicsDeviceInfo::graphicsDeviceName(),
                                          engine::GraphicsDeviceInfo::graphicsDeviceVersion());
    }
    // Whatever platform is not Android gets this level, without a look at the driver.
    return IOS_DEFAULT;
}

bool EffectsQualityController::IsEnabledOnDevice(GameEffects effect) const {
    if (effect == GameEffects::AlwaysOn) return true;
    const int i = static_cast<int>(effect);
    // Without a configured table nothing is restricted, and an effect outside the counted range is
    // on as well.
    if (i < 0 || i >= EFFECT_COUNT || enabledOnDevices.empty()) return true;
    // The table holds the lowest level at which an effect runs: with High as its entry, the effect
    // is off on Medium and on at High and Highest.
    const DeviceCapability lowest = enabledOnDevices[static_cast<std::size_t>(
        std::clamp(i, 0, static_cast<int>(enabledOnDevices.size()) - 1))];
    return static_cast<int>(CurrentDeviceCapability) >= static_cast<int>(lowest);
}

bool EffectsQualityController::IsEnabled(GameEffects effect) const {
    if (effect == GameEffects::AlwaysOn) return true;
    if (hasOverrideMap) {
        // The player's entry wins over the device default; an effect without an entry falls
        // through to it.
        const auto it = effectsEnabled.find(EffectName(effect));
        if (it != effectsEnabled.end()) return it->second;
    }
    return IsEnabledOnDevice(effect);
}

bool EffectsQualityController::HasValueBeenUserAdjusted(GameEffects effect) const {
    return hasOverrideMap && effectsEnabled.count(EffectName(effect)) > 0;
}

void EffectsQualityController::SetEnabled(GameEffects effect, bool enabled) {
    hasOverrideMap = true;
    // A choice equal to the device default is not stored, so it follows the level later. With a
    // default of on, switching off adds an entry of false, and switching on again removes it.
    if (enabled != IsEnabledOnDevice(effect)) {
        effectsEnabled[EffectName(effect)] = enabled;
    } else {
        effectsEnabled.erase(EffectName(effect));
    }
    // Raised after the map has changed, so a handler that asks IsEnabled gets the new answer. It
    // is raised even when the value was already the same.
    OnEffectsQualityChanged.Invoke(*this, effect, enabled);
    Save();
}

void EffectsQualityController::SetGraphicsLevel(DeviceCapability capability) {
    // Must come before the loop: SetEnabled compares with the default for this level. An effect
    // with a table entry then equals its default, and an earlier override of it is erased.
    CurrentDeviceCapability = capability;
    for (int i = 0; i < EFFECT_COUNT; ++i) {
        const auto effect = static_cast<GameEffects>(i);
        // These two options are left out of the level: an override of the player's stays, and
        // without one they follow the new level's default.
        if (effect == GameEffects::SixtyFPS || effect == GameEffects::GyroscopeCamera) continue;
        const bool on = i < static_cast<int>(enabledOnDevices.size())
                            ? static_cast<int>(capability) >=
                                  static_cast<int>(enabledOnDevices[static_cast<std::size_t>(i)])
                            : true;
        SetEnabled(effect, on);
    }
    UpdateQualityLevel();
}

float EffectsQualityController::GetResolutionScaling(ScreenResolution value) {
    switch (value) {
        case ScreenResolution::EIGHTY_PERCENT:
            return 0.8f;
        case ScreenResolution::SEVENTYFIVE_PERCENT:
            return 0.75f;
        case ScreenResolution::SIXTYSIX_PERCENT:
            return 0.6666667f;
        case ScreenResolution::FIFTY_PERCENT:
            return 0.5f;
        default:
            return 1.0f;
    }
}

int EffectsQualityController::GetRes(ScreenResolution value, int size) {
    switch (value) {
        case ScreenResolution::EIGHTY_PERCENT:
            return size * 80 / 100;
        case ScreenResolution::SEVENTYFIVE_PERCENT:
            return size * 75 / 100;
        case ScreenResolution::SIXTYSIX_PERCENT:
            // Two thirds in whole numbers, rounded down: 1000 gives 666. Multiplying before
            // dividing matters, since 200 / 300 alone would be 0.
            return size * 200 / 300;
        case ScreenResolution::FIFTY_PERCENT:
            return size * 50 / 100;
        default:
            return size;
    }
}

void EffectsQualityController::SetScreenScaling(ScreenResolution value) {
    SetScreenScaling(value, engine::Screen::height() < engine::Screen::width());
}

void EffectsQualityController::SetScreenScaling(ScreenResolution value, bool landscape) {
    const BootResolution& boot = LandscapeBootResolution();
    // Both edges are scaled from the boot size, not from the current size, which may be scaled
    // already.
    const int longEdge = GetRes(value, boot.longEdge), shortEdge = GetRes(value, boot.shortEdge);
    if (landscape) {
        engine::Screen::SetResolution(longEdge, shortEdge);
    } else {
        engine::Screen::SetResolution(shortEdge, longEdge);
    }
    CurrentScreenResScaling = value;
}

void EffectsQualityController::UpdateQualityLevel() {
    const int cap = static_cast<int>(CurrentDeviceCapability);
    if (!deviceQualitySetting.empty()) {
        // The level is clamped to the list, so with two presets the levels Medium, High and
        // Highest share the second one.
        const int index = deviceQualitySetting[static_cast<std::size_t>(
            std::clamp(cap, 0, static_cast<int>(deviceQualitySetting.size()) - 1))];
        if (engine::QualitySettings::GetQualityLevel() != index)
            engine::QualitySettings::SetQualityLevel(index);
    }
    // The rendering size follows the level on Android alone; elsewhere, or with an empty list, it
    // stays as it is.
    if (DeviceUtils::GetActivePlatform() == DeviceUtils::Platforms::Android && !resScaling.empty()) {
        SetScreenScaling(resScaling[static_cast<std::size_t>(
            std::clamp(cap, 0, static_cast<int>(resScaling.size()) - 1))]);
    }
    OnQualitySettingsChanged.Invoke(*this);
}

void EffectsQualityController::LoadPreferences() {
    engine::Settings& settings = engine::Settings::Main();
    // Both keys must be there, and a version below 2 is passed over, which leaves the detected
    // level in force.
    if (settings.HasKey(VERSION_KEY) && settings.HasKey(SETTINGS_KEY)) {
        const int version = settings.GetInt(VERSION_KEY, 0);
        if (version >= EFFECTS_SETTINGS_VERSION_2) {
            const std::string text = settings.GetString(SETTINGS_KEY);
            try {
                const nlohmann::json j = nlohmann::json::parse(text);
                DeviceCapability level{};
                // The stored level counts only if it was an override when written. Otherwise the
                // level just detected stays, even if it differs from the stored one.
                if (j.value("overrideCapability", false) &&
                    ParseCapability(j.value("capabilityLevel", std::string()), level))
                    CurrentDeviceCapability = level;
                // The stored map replaces the one in memory; entries that are not booleans are
                // dropped one by one.
                effectsEnabled.clear();
                if (j.contains("effectsEnabled") && j["effectsEnabled"].is_object()) {
                    for (const auto& [name, value] : j["effectsEnabled"].items())
                        if (value.is_boolean()) effectsEnabled[name] = value.get<bool>();
                }
                hasOverrideMap = true;
                // Version 2 kept the frame rate under the opposite name: a stored ThirtyFPS of
                // true becomes SixtyFPS false. Without that entry nothing is converted.
                if (version == EFFECTS_SETTINGS_VERSION_2) {
                    const auto thirty = effectsEnabled.find("ThirtyFPS");
                    if (thirty != effectsEnabled.end()) effectsEnabled["SixtyFPS"] = !thirty->second;
                }
            } catch (const nlohmann::json::exception& e) {
                // Only this controller writes the text; unreadable, it is set aside for the defaults.
                engine::Log::Error(
                    "EffectsQualityController: stored setting '{0}' cannot be read ({1}); the "
                    "device defaults are used",
                    SETTINGS_KEY, e.what());
                effectsEnabled.clear();
            }
        }
    }
    // Set even when nothing was stored; an empty map changes no answer, since lookups then fall
    // back to the device default.
    hasOverrideMap = true;
}

void EffectsQualityController::WritePreferences() {
    nlohmann::json j;
    // Marks a level that differs from the detected one, which is what LoadPreferences asks for
    // before it takes the level back.
    j["overrideCapability"] = CurrentDeviceCapability != DefaultDeviceCapability;
    j["capabilityLevel"] = CapabilityName(CurrentDeviceCapability);
    j["effectsEnabled"] = nlohmann::json::object();
    for (const auto& [name, value] : effectsEnabled)
        j["effectsEnabled"][name] = value;
    engine::Settings& settings = engine::Settings::Main();
    settings.SetInt(VERSION_KEY, EFFECTS_SETTINGS_VERSION);
    settings.SetString(SETTINGS_KEY, j.dump());
    // The mirrored options have the opposite sense to the effects, hence the negations;
    // SyncIOSSettingsConfig turns them round again when reading.
    IOSSettingsConfig::ConserveBattery.SetValue(!IsEnabled(GameEffects::SixtyFPS));
    IOSSettingsConfig::ReduceMotion.SetValue(!IsEnabled(GameEffects::GyroscopeCamera));
    // Lowered after the write, so LateUpdate stays idle until the next change.
    saveEffectsPreferences = false;
}

void EffectsQualityController::Read(const engine::FieldReader& r) {
    if (r.Has("editorCapability"))
        editorCapability = ReadCapabilityField(r, "editorCapability", r.Get<std::string>("editorCapability"));
    if (r.Has("enabledOnDevices")) {
        enabledOnDevices.clear();
        for (const std::string& name : r.Get<std::vector<std::string>>("enabledOnDevices"))
            enabledOnDevices.push_back(ReadCapabilityField(r, "enabledOnDevices", name));
        // The table is indexed by effect number, so a missing or extra name would shift or cut off
        // the levels.
        if (static_cast<int>(enabledOnDevices.size()) != EFFECT_COUNT)
            r.Fail("enabledOnDevices",
                   "needs one capability per effect (" + std::to_string(EFFECT_COUNT) + ")");
    }
    r.Read("deviceQualitySetting", deviceQualitySetting);
    if (r.Has("resScaling")) {
        resScaling.clear();
        for (const std::string& name : r.Get<std::vector<std::string>>("resScaling")) {
            const auto it = std::find_if(kResolutionNames.begin(), kResolutionNames.end(),
                                         [&name](const char* n) { return name == n; });
            if (it == kResolutionNames.end()) r.Fail("resScaling", "unknown resolution '" + name + "'");
            resScaling.push_back(static_cast<ScreenResolution>(it - kResolutionNames.begin()));
        }
    }
    if (r.Has("androidDeviceCapabilities")) {
        // An authored list replaces the built-in rules as a whole. A pattern left out of an entry
        // is empty and matches any text.
        androidDeviceCapabilities.clear();
        for (const engine::FieldReader& e : r.Array("androidDeviceCapabilities"))
            androidDeviceCapabilities.push_back(
                {e.Get<std::string>("deviceRegex", std::string()),
                 e.Get<std::string>("glRegex", std::string()),
                 ReadCapabilityField(e, "capability", e.Get<std::string>("capability"))});
    }
}

void EffectsQualityController::Start() {
    // Both levels start from the detected one; loading may then change the current one, and the
    // difference between them marks an override.
    CurrentDeviceCapability = DefaultDeviceCapability = GetDeviceCapability();
    LoadPreferences();
    loadedPreferences = true;
    // Applied after loading, so a stored level decides the preset and the resolution from the
    // start.
    UpdateQualityLevel();
    if (deviceQuality) deviceQuality->SetSource(this);  // tells whoever waits for the device's choices
}

void EffectsQualityController::SyncIOSSettingsConfig() {
    // An option without a value is skipped, which keeps the choice loaded from the stored text.
    if (IOSSettingsConfig::ConserveBattery.HasValue())
        SetEnabled(GameEffects::SixtyFPS, !IOSSettingsConfig::ConserveBattery.Value());
    if (IOSSettingsConfig::ReduceMotion.HasValue())
        SetEnabled(GameEffects::GyroscopeCamera, !IOSSettingsConfig::ReduceMotion.Value());
}

void EffectsQualityController::OnApplicationPause(bool paused) {
    // A resume before Start is ignored, because the level that SetEnabled compares with has not
    // been detected yet.
    if (!paused && loadedPreferences) SyncIOSSettingsConfig();
}

void EffectsQualityController::LateUpdate() {
    // However many choices change in a frame, as in SetGraphicsLevel, they are written once at its
    // end.
    if (saveEffectsPreferences) WritePreferences();
}

void EffectsQualityController::OnDestroy() {
    if (deviceQuality) deviceQuality->ClearSource(this);
}

EffectsQualityController::~EffectsQualityController() {
    // Repeats the call made in OnDestroy, so the source does not keep this pointer if the object
    // goes without that notice; ClearSource can therefore be called twice.
    if (deviceQuality) deviceQuality->ClearSource(this);
}

}  // namespace sy
