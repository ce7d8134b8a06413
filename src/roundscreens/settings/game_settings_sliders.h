#pragma once
// GameSettingsSliders: the sound and music volume sliders of the settings screen. Each shows its stored
// volume (0..1) times its range when it starts and sets the volume (stored and applied at once) when
// moved; moving the sound slider plays a sample sound.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Slider;
}

namespace sy {

class GameSettingsSliders : public engine::Behaviour {
  public:
    static constexpr const char* SAMPLE_SOUND = "UI_Button_Click";

    engine::Ref<engine::ui::Slider> sfxSlider;
    engine::Ref<engine::ui::Slider> musicSlider;
    /// The sound group played when the sound volume changes; empty for none.
    std::string playOnSFXChange = SAMPLE_SOUND;

    /// The slider's value for a volume, and the volume for its value.
    static float ValueForVolume(const engine::ui::Slider& slider, float volume);
    static float VolumeForValue(const engine::ui::Slider& slider, float value);

  protected:
    void Start() override;

  private:
    engine::Subscription sfxMoved_, musicMoved_;
};

}  // namespace sy
