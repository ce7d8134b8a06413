/*
 * Swaps the melody for the boost track and shifts bus pitches while a boost runs, then undoes it
 * when the boosted trains have left. The two handlers meet through isBoosting, which lets the end
 * handler ignore a call with no boost before it, and through the static pitch flag, which is
 * shared by all instances.
 */
#include "presentation/audio/round/boost_activation_sfx.h"

#include "engine/audio/audio_manager.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {
namespace {
constexpr const char* GAMEPLAY_BUS = "GameplaySFX";
constexpr const char* MUSIC_BUSES[] = {"Music Main", "Music Sting"};
constexpr const char* MELODIES[] = {"Music_Gameplay_1", "Music_Gameplay_2", "Music_Gameplay_3"};
constexpr float GLIDE_SECONDS = 0.1f;
}  // namespace

void BoostActivationSFX::OnDisable() {
    if (isBoosting) RestorePitches();
}

void BoostActivationSFX::HandleBoostActivated() {
    engine::AudioManager* m = engine::AudioManager::Instance();
    if (SFXVolumeControl::Active() && m) {
        for (const char* t : MELODIES)
            m->PauseSoundGroup(t);
        for (const char* g : {"Music_Gameplay_Boost", "SpeedBoost_Start", "SpeedBoost_Lp"})
            m->PlaySound(g, 1.0f);
        // The glide is relative, so a second boost starting during the first would add another
        // step: the flag keeps it at +1, which the single -1 in RestorePitches cancels. The music
        // buses are set to an absolute 1.3, so repeating that changes nothing.
        if (!hasAddedPitchOnGameplayBUS) {
            hasAddedPitchOnGameplayBUS = true;
            m->GlideBusPitch(GAMEPLAY_BUS, 1.0f, GLIDE_SECONDS);
        }
        for (const char* bus : MUSIC_BUSES)
            m->SetBusPitch(bus, MUSIC_BOOST_PITCH);
    }
    isBoosting = true;
}

void BoostActivationSFX::RestorePitches() {
    engine::AudioManager* m = engine::AudioManager::Instance();
    if (!SFXVolumeControl::Active() || !m) return;
    if (hasAddedPitchOnGameplayBUS) {
        m->GlideBusPitch(GAMEPLAY_BUS, -1.0f, GLIDE_SECONDS);
        hasAddedPitchOnGameplayBUS = false;
    }
    for (const char* bus : MUSIC_BUSES)
        m->SetBusPitch(bus, 1.0f);
}

void BoostActivationSFX::HandleAllBoostedTrainsExited() {
    if (!isBoosting) return;
    engine::AudioManager* m = engine::AudioManager::Instance();
    if (SFXVolumeControl::Active() && m) {
        RestorePitches();
        for (const char* t : MELODIES)
            m->UnpauseSoundGroup(t);
        m->StopAllOfSound("Music_Gameplay_Boost");
        m->StopAllOfSound("SpeedBoost_Lp");
        m->PlaySound("SpeedBoost_Stop", 1.0f);
    }
    isBoosting = false;
}

}  // namespace sy
