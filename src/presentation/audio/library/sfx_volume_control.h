#pragma once
// SFXVolumeControl: turns the player's two stored volumes into mixer levels and bus mutes, and owns the two
// switches every sound tests first: SFXActive (sound effects) and MusicActive. A volume of 0 mutes its
// buses and turns its switch off; raising it again unmutes them (the music's way back is announced, so the
// right music starts again).
#include <functional>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"

namespace sy {

struct PlayerGameSettings;

class SFXVolumeControl : public SingletonBehaviour<SFXVolumeControl> {
  public:
    static constexpr const char* SFX_PARAMETER = "SFXVolume";
    static constexpr const char* MUSIC_PARAMETER = "MusicVolume";

    /// Volume 0..1 to the mixer's decibels.
    engine::AnimationCurve percentToDecibels = engine::AnimationCurve::Linear(0.0f, -20.0f, 1.0f, 1.0f);
    std::vector<std::string> musicBusses;
    std::vector<std::string> sfxBusses;
    bool wasSFXMute = false;
    bool wasMusicMute = false;

    static inline bool SFXActive = false;
    static inline bool MusicActive = false;
    static bool Active() { return SFXActive || MusicActive; }
    static inline engine::Event<> OnUnmutedMusic;

    /// Where the volumes are stored: the player's device settings, or (without a loaded player) a copy
    /// kept for the run. Tests may point it elsewhere.
    static inline std::function<PlayerGameSettings&()> settingsSource;
    static PlayerGameSettings& StoredSettings();
    /// Back to the start of a run (switches off, the default store); for tests.
    static void ResetStatics();

    void Awake() override;
    void OnDestroy() override;

    float SFXVolume() const;
    float MusicVolume() const;
    void SetSFXVolume(float volume);
    void SetMusicVolume(float volume);

    void ApplySFXMute(bool muted);
    void ApplyMusicMute(bool muted);

  private:
    void WriteMixer(const char* parameter, float volume);
    engine::Subscription deferredSfx_;
    engine::Subscription deferredMusic_;
};

}  // namespace sy
