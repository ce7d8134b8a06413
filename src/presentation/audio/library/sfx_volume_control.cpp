/*
 * Setting a volume stores it, writes the mixer level and mutes or unmutes the matching buses.
 * While no audio manager exists, the mute waits for the library's announcement and is then worked
 * out afresh from the stored volume. Buses are called only when the mute state changes.
 */
#include "presentation/audio/library/sfx_volume_control.h"

#include <cmath>

#include "engine/audio/audio_manager.h"
#include "playerdata/player_game_settings.h"
#include "playerdata/player_progression.h"
#include "presentation/audio/library/sfx_library.h"

namespace sy {
namespace {
// The tolerance treats a tiny leftover as zero: 0.00005 mutes, 0.001 does not.
bool NearlyZero(float v) {
    return std::abs(v) < 1e-4f;
}
}  // namespace

// The override comes before a loaded player. The fallback is a function static, so ResetStatics
// does not clear the volumes in it.
PlayerGameSettings& SFXVolumeControl::StoredSettings() {
    if (settingsSource) return settingsSource();
    if (PlayerProgression::IsInitialised()) return PlayerProgression::instance()->playerGameSettings();
    static PlayerGameSettings forThisRun;
    return forThisRun;
}

void SFXVolumeControl::ResetStatics() {
    SFXActive = false;
    MusicActive = false;
    settingsSource = nullptr;
    OnUnmutedMusic.Clear();
}

void SFXVolumeControl::Awake() {
    SingletonBehaviour::Awake();
    if (instance() != this) return;
    SetSFXVolume(StoredSettings().sfxVolume());
    SetMusicVolume(StoredSettings().musicVolume());
    // Needed when the mutes were deferred: no mute has been applied yet, so the switches start
    // from the flags as they stand.
    SFXActive = !wasSFXMute;
    MusicActive = !wasMusicMute;
}

void SFXVolumeControl::OnDestroy() {
    // The waiting handlers hold a pointer to this object, so they must not outlive it.
    deferredSfx_.Reset();
    deferredMusic_.Reset();
    SingletonBehaviour::OnDestroy();
}

float SFXVolumeControl::SFXVolume() const {
    return StoredSettings().sfxVolume();
}

float SFXVolumeControl::MusicVolume() const {
    return StoredSettings().musicVolume();
}

void SFXVolumeControl::WriteMixer(const char* parameter, float volume) {
    // With the default line from -20 to 1, a volume of 0.5 gives -9.5. Volume 0 gives only -20,
    // which is why the buses are muted as well.
    if (engine::AudioManager* m = engine::AudioManager::Instance())
        m->SetMixerParameter(parameter, percentToDecibels.Evaluate(volume));
}

void SFXVolumeControl::SetSFXVolume(float volume) {
    StoredSettings().SetSfxVolume(volume);
    WriteMixer(SFX_PARAMETER, volume);
    if (engine::AudioManager::Exists()) {
        ApplySFXMute(NearlyZero(volume));
        return;
    }
    // Before the manager exists: the mute follows the stored volume once the library announces itself.
    deferredSfx_ = SFXLibrary::OnSFXLibraryInitialised.Subscribe([this] {
        ApplySFXMute(NearlyZero(SFXVolume()));
        deferredSfx_.Reset();
    });
}

void SFXVolumeControl::SetMusicVolume(float volume) {
    StoredSettings().SetMusicVolume(volume);
    WriteMixer(MUSIC_PARAMETER, volume);
    if (engine::AudioManager::Exists()) {
        ApplyMusicMute(NearlyZero(volume));
        return;
    }
    deferredMusic_ = SFXLibrary::OnSFXLibraryInitialised.Subscribe([this] {
        ApplyMusicMute(NearlyZero(MusicVolume()));
        deferredMusic_.Reset();
    });
}

void SFXVolumeControl::ApplySFXMute(bool muted) {
    if (muted != wasSFXMute) {
        wasSFXMute = muted;
        if (engine::AudioManager* m = engine::AudioManager::Instance()) {
            for (const std::string& bus : sfxBusses)
                muted ? m->MuteBus(bus) : m->UnmuteBus(bus);
        }
    }
    SFXActive = !muted;
}

void SFXVolumeControl::ApplyMusicMute(bool muted) {
    if (muted != wasMusicMute) {
        wasMusicMute = muted;
        if (engine::AudioManager* m = engine::AudioManager::Instance()) {
            for (const std::string& bus : musicBusses)
                muted ? m->MuteBus(bus) : m->UnmuteBus(bus);
        }
        MusicActive = !muted;
        // The switch is already on at this point, so a listener that tests MusicActive before
        // starting music finds it true.
        if (!muted) OnUnmutedMusic.Invoke();
        return;
    }
    MusicActive = !muted;
}

}  // namespace sy
