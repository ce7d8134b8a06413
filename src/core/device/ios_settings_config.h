#pragma once
// IOSSettingsConfig: a yes/no option kept in the stored settings under its own key (1 or 0), where the
// phone's settings app can also change it; IOSSettingsDarkModeConfig is the same for the dark-mode text
// option. The game's options of this kind are the four constants below.
//
// On the desktop nothing outside the game writes these keys: the game mirrors its own choices into them
// (the effects-quality controller writes ConserveBattery and ReduceMotion with its settings) and reads them
// back when the application resumes.
#include <string>

namespace sy {

class IOSSettingsConfig {
  public:
    constexpr IOSSettingsConfig(const char* key, bool defaultValue = false)
        : key_(key), default_(defaultValue) {}

    const char* Key() const { return key_; }
    bool defaultValue() const { return default_; }
    /// The stored integer is not 0; the default while the key is missing.
    bool Value() const;
    /// Stores 1 or 0.
    void SetValue(bool value) const;
    bool HasValue() const;
    explicit operator bool() const { return Value(); }

    static const IOSSettingsConfig DisableHaptics;
    static const IOSSettingsConfig ReduceMotion;
    static const IOSSettingsConfig ConserveBattery;

  private:
    const char* key_;
    bool default_;
};

class IOSSettingsDarkModeConfig {
  public:
    static constexpr const char* SmartMode = "Default";
    static constexpr const char* UseGameCycle = "UseGameCycle";
    static constexpr const char* UseSystem = "UseSystem";
    static constexpr const char* AlwaysLight = "AlwaysLight";
    static constexpr const char* AlwaysDark = "AlwaysDark";

    constexpr IOSSettingsDarkModeConfig(const char* key, const char* defaultValue = SmartMode)
        : key_(key), default_(defaultValue) {}

    const char* Key() const { return key_; }
    /// The stored text; the default while the key is missing.
    std::string Value() const;
    void SetValue(const std::string& value) const;
    bool HasValue() const;

    static const IOSSettingsDarkModeConfig Darkmode;

  private:
    const char* key_;
    const char* default_;
};

}  // namespace sy
