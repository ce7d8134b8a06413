#pragma once
// PlayerGameSettings: the device's music and sound volumes, stored apart from the save under
// "DeviceSettings". Its JSON writes the properties first: {"musicVolume":0.8,"sfxVolume":0.8,
// "facebookLoginPromptSeen":false,"musicVol":80,"sfxVol":80,"fbLoginPromptSeen":false}.
#include <cstdint>
#include <tuple>

#include "engine/event/event.h"
#include "playerdata/save/save_codec.h"

namespace sy {

struct PlayerGameSettings {
    std::int32_t musicVol = 80;
    std::int32_t sfxVol = 80;
    bool fbLoginPromptSeen = false;

    /// Raised by every setter after the change (the save owner writes the settings it holds on it).
    static inline engine::Event<PlayerGameSettings&> OnGameSettingsChanged;

    float musicVolume() const { return VolumeOf(musicVol); }
    float sfxVolume() const { return VolumeOf(sfxVol); }
    bool facebookLoginPromptSeen() const { return fbLoginPromptSeen; }
    /// round(volume × 100) clamped to 0..100; raises OnGameSettingsChanged and writes the settings.
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void SetFacebookLoginPromptSeen(bool seen);

    static float VolumeOf(std::int32_t stored);
    static std::int32_t StoredOf(float volume);

    friend bool operator==(const PlayerGameSettings&, const PlayerGameSettings&) = default;

    // Reading a stored text applies the properties quietly: the owner stores the settings it read once
    // loading is done, so nothing needs to be announced or written while reading.
    static float GetMusic(const PlayerGameSettings& s) { return s.musicVolume(); }
    static void SetMusicQuietly(PlayerGameSettings& s, float v) { s.musicVol = StoredOf(v); }
    static float GetSfx(const PlayerGameSettings& s) { return s.sfxVolume(); }
    static void SetSfxQuietly(PlayerGameSettings& s, float v) { s.sfxVol = StoredOf(v); }
    static bool GetFb(const PlayerGameSettings& s) { return s.fbLoginPromptSeen; }
    static void SetFbQuietly(PlayerGameSettings& s, bool v) { s.fbLoginPromptSeen = v; }

    static constexpr auto Fields() {
        using S = PlayerGameSettings;
        return std::tuple{SavedProperty("musicVolume", &S::GetMusic, &S::SetMusicQuietly),
                          SavedProperty("sfxVolume", &S::GetSfx, &S::SetSfxQuietly),
                          SavedProperty("facebookLoginPromptSeen", &S::GetFb, &S::SetFbQuietly),
                          SavedField("musicVol", &S::musicVol),
                          SavedField("sfxVol", &S::sfxVol),
                          SavedField("fbLoginPromptSeen", &S::fbLoginPromptSeen)};
    }

  private:
    void Changed();
};

}  // namespace sy
