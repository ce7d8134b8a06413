#pragma once
// EffectsQualityController: how capable the device is (DeviceCapability, detected once from the GPU's
// name and the graphics API's version), the engine quality preset and the rendering resolution for the
// level in force, and whether each optional visual effect (GameEffects) is on. The player's choices -
// single effects and another level - are stored under "EffectSettingsVersion" and "EffectsSettings" and
// come back at the next start. It answers IEffectsQuality for the code that asks about effects, as the
// source of the device's effects quality it is handed.
//
// Authored fields: "editorCapability", "enabledOnDevices" (one capability name per effect 0..14),
// "deviceQualitySetting" (a preset index per capability), "resScaling" (a ScreenResolution name per
// capability), "androidDeviceCapabilities" ([{"deviceRegex", "glRegex", "capability"}]; the built-in
// rules when missing).
#include <map>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "trains/environment/game_effects.h"

namespace engine {
class FieldReader;
}

namespace sy {

class DeviceEffectsQuality;

enum class DeviceCapability { Low = 0, Medium = 1, High = 2, Highest = 3 };

class EffectsQualityController : public engine::Behaviour, public IEffectsQuality {
  public:
    enum class ScreenResolution {
        DEFAULT = 0,
        EIGHTY_PERCENT = 1,
        SEVENTYFIVE_PERCENT = 2,
        SIXTYSIX_PERCENT = 3,
        FIFTY_PERCENT = 4
    };

    struct DeviceDriverCapability {
        std::string deviceRegex;
        std::string glRegex;
        DeviceCapability capability = DeviceCapability::Medium;
        /// Both patterns (empty: any) are found in the texts (case-sensitive searches).
        bool IsDriverActive(const std::string& driverName, const std::string& driverVersion) const;
    };

    struct EffectsQualitySave {
        bool overrideCapability = false;
        DeviceCapability capabilityLevel = DeviceCapability::Medium;
        std::map<std::string, bool> effectsEnabled;
    };

    static constexpr DeviceCapability ANDROID_DEFAULT = DeviceCapability::Medium;
    static constexpr DeviceCapability IOS_DEFAULT = DeviceCapability::Highest;
    static constexpr int EFFECTS_SETTINGS_VERSION_2 = 2;
    static constexpr int EFFECTS_SETTINGS_VERSION_3 = 3;
    static constexpr int EFFECTS_SETTINGS_VERSION = EFFECTS_SETTINGS_VERSION_3;
    static constexpr const char* VERSION_KEY = "EffectSettingsVersion";
    static constexpr const char* SETTINGS_KEY = "EffectsSettings";
    static constexpr int EFFECT_COUNT = static_cast<int>(GameEffects::COUNT_MAX);

    DeviceCapability editorCapability = DeviceCapability::Highest;
    std::vector<DeviceCapability> enabledOnDevices;
    std::vector<int> deviceQualitySetting{0, 1, 2, 3};
    std::vector<ScreenResolution> resScaling{ScreenResolution::SIXTYSIX_PERCENT,
                                             ScreenResolution::SEVENTYFIVE_PERCENT, ScreenResolution::DEFAULT,
                                             ScreenResolution::DEFAULT};
    std::vector<DeviceDriverCapability> androidDeviceCapabilities = DefaultAndroidRules();
    DeviceCapability CurrentDeviceCapability = DeviceCapability::Low;
    DeviceCapability DefaultDeviceCapability = DeviceCapability::Low;
    /// The player's overrides: an entry only while the choice differs from the device default.
    std::map<std::string, bool> effectsEnabled;
    bool hasOverrideMap = false;
    bool saveEffectsPreferences = false;
    bool loadedPreferences = false;
    /// The device's effects quality it registers with once it has read the device and the player's
    /// choices (at start), handed over by whoever makes it (the game's assembly); it must outlive this.
    DeviceEffectsQuality* deviceQuality = nullptr;

    static std::vector<DeviceDriverCapability> DefaultAndroidRules();
    static const char* EffectName(GameEffects effect);
    static const char* CapabilityName(DeviceCapability c);

    // IEffectsQuality
    bool IsEnabled(GameEffects effect) const override;
    int GraphicsLevel() const override { return static_cast<int>(CurrentDeviceCapability); }
    void SetGraphicsLevel(int level) override {
        SetGraphicsLevel(static_cast<DeviceCapability>(level < 0 ? 0 : (level > 3 ? 3 : level)));
    }
    void SetEnabled(GameEffects effect, bool enabled) override;
    engine::Subscription SubscribeEffectChanged(std::function<void(GameEffects, bool)> handler) override {
        return OnEffectsQualityChanged.Subscribe([handler = std::move(handler)](EffectsQualityController&,
                                                                                GameEffects e,
                                                                                bool on) { handler(e, on); });
    }
    bool IsEnabledOnDevice(GameEffects effect) const;
    void SetGraphicsLevel(DeviceCapability capability);
    bool HasValueBeenUserAdjusted(GameEffects effect) const;
    void Save() { saveEffectsPreferences = true; }

    /// The rule table over a GPU name and version text; ANDROID_DEFAULT when none matches.
    DeviceCapability GetAndroidDriverCapability(const std::string& name, const std::string& version) const;
    DeviceCapability GetDeviceCapability() const;

    static float GetResolutionScaling(ScreenResolution value);
    static float GetResolutionScaling() { return GetResolutionScaling(CurrentScreenResScaling); }
    static int GetRes(ScreenResolution value, int size);
    static void SetScreenScaling(ScreenResolution value);
    static void SetScreenScaling(ScreenResolution value, bool landscape);
    static inline ScreenResolution CurrentScreenResScaling = ScreenResolution::DEFAULT;

    /// Raised with every applied change of level (and at start).
    engine::Event<EffectsQualityController&> OnQualitySettingsChanged;
    engine::Event<EffectsQualityController&, GameEffects, bool> OnEffectsQualityChanged;

    void LoadPreferences();
    void WritePreferences();
    void UpdateQualityLevel();

    /// Takes back the two options mirrored into their own keys ("ios_conserve_battery" for the high frame
    /// rate, "ios_reduceMotion" for the gyroscope camera), where the device's settings may have changed them.
    void SyncIOSSettingsConfig();

    void Read(const engine::FieldReader& r);
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void LateUpdate() override;
    void OnDestroy() override;
    ~EffectsQualityController() override;
};

}  // namespace sy
