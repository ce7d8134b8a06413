#include "presentation/audio/round/round_effect_sfx.h"

#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {

void RoundEffectSFX::OnEnable() {
    RoundEffectSounds::SetCurrent(this);
}

void RoundEffectSFX::OnDisable() {
    RoundEffectSounds::Clear(this);
}

bool RoundEffectSFX::SFXActive() const {
    return SFXVolumeControl::SFXActive;
}

void RoundEffectSFX::PlaySound(const std::string& sound, const std::string&) {
    SFXEvents::Play(sound);
}

}  // namespace sy
