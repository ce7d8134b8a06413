// The stored "EffectsSettings" (with its "EffectSettingsVersion"): the player's effect choices.
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "fuzz_support.h"
#include "presentation/quality/effects_quality_controller.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunningEngine();
    static sy::EffectsQualityController& controller =
        engine::GameObject::Create("FuzzEffects").AddComponent<sy::EffectsQualityController>();
    engine::Settings& settings = engine::Settings::Main();
    // The first byte picks the stored version; the rest is the stored text.
    settings.SetInt(sy::EffectsQualityController::VERSION_KEY, size > 0 ? data[0] % 5 : 0);
    settings.SetString(sy::EffectsQualityController::SETTINGS_KEY,
                       size > 0 ? fuzz::Text(data + 1, size - 1) : std::string());
    controller.LoadPreferences();
    for (int e = 0; e < sy::EffectsQualityController::EFFECT_COUNT; ++e)
        (void)controller.IsEnabled(static_cast<sy::GameEffects>(e));
    controller.WritePreferences();
    return 0;
}
