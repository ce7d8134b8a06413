/*
 * Converts volumes between 0..1 floats and stored 0..100 integers, and raises the change event
 * after each setter, even for an unchanged value.
 */
#include "playerdata/player_game_settings.h"

#include <algorithm>
#include <cmath>

namespace sy {

float PlayerGameSettings::VolumeOf(std::int32_t stored) {
    return std::clamp(static_cast<float>(stored) / 100.0f, 0.0f, 1.0f);
}

std::int32_t PlayerGameSettings::StoredOf(float volume) {
    // NaN has no defined rounding in lround, so it is caught first; 0.8 stores 80 and 1.3 clamps
    // to 100.
    if (std::isnan(volume)) return 0;
    return std::clamp(static_cast<std::int32_t>(std::lround(volume * 100.0f)), 0, 100);
}

void PlayerGameSettings::Changed() {
    OnGameSettingsChanged.Invoke(*this);
}

void PlayerGameSettings::SetMusicVolume(float volume) {
    musicVol = StoredOf(volume);
    Changed();
}

void PlayerGameSettings::SetSfxVolume(float volume) {
    sfxVol = StoredOf(volume);
    Changed();
}

void PlayerGameSettings::SetFacebookLoginPromptSeen(bool seen) {
    fbLoginPromptSeen = seen;
    Changed();
}

}  // namespace sy
