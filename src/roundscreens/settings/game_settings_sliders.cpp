/*
 * Ties the two volume sliders to the shared SFXVolumeControl. Start shows the current volumes,
 * then subscribes to both sliders, and later moves are converted to a volume and written to the
 * control.
 */
#include "roundscreens/settings/game_settings_sliders.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/controls/slider.h"
#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {

SY_REGISTER_COMPONENT(GameSettingsSliders);

namespace {

float SliderRange(const engine::ui::Slider& slider) {
    return slider.maxValue() - slider.minValue();
}

}  // namespace

float GameSettingsSliders::ValueForVolume(const engine::ui::Slider& slider, float volume) {
    // On a slider from 0 to 10, a volume of 0.3 becomes 3, and VolumeForValue turns 3 back into
    // 0.3.
    return volume * SliderRange(slider);
}

float GameSettingsSliders::VolumeForValue(const engine::ui::Slider& slider, float value) {
    const float range = SliderRange(slider);
    // A slider whose ends coincide yields 0 instead of a division by zero.
    return range > 0.0f ? value / range : 0.0f;
}

void GameSettingsSliders::Start() {
    SFXVolumeControl* control = SFXVolumeControl::instance();
    if (engine::ui::Slider* sfx = sfxSlider.Get()) {
        if (control) sfx->SetValueWithoutNotify(ValueForVolume(*sfx, control->SFXVolume()));
        sfxMoved_ = sfx->onValueChanged.Subscribe([this](float value) {
            engine::ui::Slider* slider = sfxSlider.Get();
            SFXVolumeControl* c = SFXVolumeControl::instance();
            // Slider and control are looked up again on each move, as either may have gone since
            // Start.
            if (!slider || !c) return;
            c->SetSFXVolume(VolumeForValue(*slider, value));
            // Played after the new volume is set, so the player hears the sample at that level.
            if (!playOnSFXChange.empty()) SFXEvents::Play(playOnSFXChange);
        });
    }
    if (engine::ui::Slider* music = musicSlider.Get()) {
        if (control) music->SetValueWithoutNotify(ValueForVolume(*music, control->MusicVolume()));
        musicMoved_ = music->onValueChanged.Subscribe([this](float value) {
            engine::ui::Slider* slider = musicSlider.Get();
            if (SFXVolumeControl* c = SFXVolumeControl::instance(); slider && c)
                c->SetMusicVolume(VolumeForValue(*slider, value));
        });
    }
}

}  // namespace sy
