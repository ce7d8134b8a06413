/*
 * Reads and writes settings in engine::Settings::Main() under each object's key. The methods go to
 * the store on every call, so a value set through one object is seen by any other with the same
 * key.
 */
#include "core/device/ios_settings_config.h"

#include "engine/settings/settings.h"

namespace sy {

// The key equals HapticManager::HAPTICS_DISABLED_TOGGLE_KEY; keep the two in step.
const IOSSettingsConfig IOSSettingsConfig::DisableHaptics{"hapticsDisabledToggle"};
const IOSSettingsConfig IOSSettingsConfig::ReduceMotion{"ios_reduceMotion"};
const IOSSettingsConfig IOSSettingsConfig::ConserveBattery{"ios_conserve_battery"};
const IOSSettingsDarkModeConfig IOSSettingsDarkModeConfig::Darkmode{"ios_darkmode"};

bool IOSSettingsConfig::Value() const {
    // Any stored number other than 0 reads as true.
    return engine::Settings::Main().GetInt(key_, default_ ? 1 : 0) != 0;
}

void IOSSettingsConfig::SetValue(bool value) const {
    engine::Settings::Main().SetInt(key_, value ? 1 : 0);
}

bool IOSSettingsConfig::HasValue() const {
    return engine::Settings::Main().HasKey(key_);
}

std::string IOSSettingsDarkModeConfig::Value() const {
    return engine::Settings::Main().GetString(key_, default_);
}

void IOSSettingsDarkModeConfig::SetValue(const std::string& value) const {
    engine::Settings::Main().SetString(key_, value);
}

bool IOSSettingsDarkModeConfig::HasValue() const {
    return engine::Settings::Main().HasKey(key_);
}

}  // namespace sy
