/*
 * Offers itself to the round's context as its effect sounds while enabled, and forwards requested
 * sound names to SFXEvents.
 */
#include "presentation/audio/round/round_effect_sfx.h"

#include "presentation/audio/cues/sfx_events.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {

void RoundEffectSFX::OnEnable() {
    round_ = RoundContext::Of(*this);
    if (RoundContext* round = round_.Get()) round->SetEffectSounds(this);
}

void RoundEffectSFX::OnDisable() {
    // Another object may have taken the slot since OnEnable, so it is emptied only if it still
    // holds this one.
    if (RoundContext* round = round_.Get(); round && round->effectSounds() == this)
        round->SetEffectSounds(nullptr);
}

bool RoundEffectSFX::SFXActive() const {
    return SFXVolumeControl::SFXActive;
}

void RoundEffectSFX::PlaySound(const std::string& sound, const std::string&) {
    SFXEvents::Play(sound);
}

}  // namespace sy
