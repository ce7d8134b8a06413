#pragma once
// AudioManager: the sound manager over the audio device. It plays the sound groups of its bank by name
// (a random variation each time, avoiding a repeat), in 2D or in 3D at a point or following an object,
// with a delay; stops, pauses and fades groups, or only a group's voices on one object; sets bus volumes
// and pitches (at once or glided), mutes and stops buses; follows the mixer parameters (levels in decibels);
// fires custom events; plays playlists; and pauses, resumes, mutes and unmutes everything.
//
// One manager is registered at a time (Instance); it ticks in LateUpdate on real time, so a paused game
// still fades. Voices of group names the bank does not know play nothing.
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_bank.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace engine {

class AudioManager : public Behaviour {
  public:
    /// What a play gave: whether a voice was started, and its id to ask after it.
    struct PlayResult {
        bool played = false;
        int voice = 0;  // the manager's voice id; 0 when nothing played
    };

    static AudioManager* Instance();
    static bool Exists() { return Instance() != nullptr; }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetBank(std::shared_ptr<const SoundBank> bank);
    const SoundBank* bank() const { return bank_.get(); }

    // Playing.
    PlayResult PlaySound(const std::string& group, float volume = 1.0f, std::optional<float> pitch = {},
                         float delay = 0.0f);
    PlayResult PlaySound3DFollow(const std::string& group, Transform& follow, float volume = 1.0f);
    /// At the transform's position: held there (moving with it) or only taken at the start.
    PlayResult PlaySound3DAtTransform(const std::string& group, Transform& at, float volume = 1.0f,
                                      bool keepFollowing = false);
    PlayResult PlaySound3DAtPoint(const std::string& group, const Vector3& point, float volume = 1.0f);
    bool IsVoicePlaying(int voice) const;
    float VoicePosition(int voice) const;

    // Groups.
    void StopAllOfSound(const std::string& group);
    void FadeOutAllOfSound(const std::string& group, float seconds);
    void PauseSoundGroup(const std::string& group);
    void UnpauseSoundGroup(const std::string& group);
    bool IsSoundGroupPlaying(const std::string& group) const;
    void StopSoundOnTransform(const std::string& group, const Transform& on);
    void PauseSoundOnTransform(const std::string& group, const Transform& on);
    void FadeOutSoundOnTransform(const std::string& group, const Transform& on, float seconds);

    // Buses.
    void SetBusVolume(const std::string& bus, float volume);
    float BusVolume(const std::string& bus) const;
    void SetBusPitch(const std::string& bus, float pitch);
    /// Moves the bus's pitch by `add` over `seconds` (from wherever it is, ending where it would end).
    void GlideBusPitch(const std::string& bus, float add, float seconds);
    float BusPitch(const std::string& bus) const;
    void MuteBus(const std::string& bus);
    void UnmuteBus(const std::string& bus);
    bool IsBusMuted(const std::string& bus) const;
    /// What a bus lets through: its mixer level times its volume, 0 when it or everything is muted.
    float BusGain(const std::string& bus) const;
    void StopBus(const std::string& bus);

    // Mixer parameters: levels in decibels (0 dB = full) that scale the buses following them.
    void SetMixerParameter(const std::string& name, float decibels);
    float MixerParameter(const std::string& name) const;

    // Everything.
    void PauseEverything();
    void UnpauseEverything();
    void MuteEverything();
    void UnmuteEverything();
    bool isPaused() const { return allPaused_; }
    bool isMuted() const { return allMuted_; }

    /// Plays the groups of the bank's custom event at `at` (2D when null); unknown names do nothing.
    void FireCustomEvent(const std::string& name, Transform* at = nullptr);

    // Playlists.
    void StartPlaylist(const std::string& name);
    void StopPlaylist();
    void PausePlaylist();
    void UnpausePlaylist();
    const std::string& playlist() const { return playlist_; }

    /// Where the sound is heard from, and the direction of its right ear (the round camera sets it).
    void SetListener(const Vector3& position, const Vector3& right);

    int voiceCount() const { return static_cast<int>(voices_.size()); }

  private:
    struct Fade {
        float from = 1.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
    };
    struct Voice {
        int id = 0;
        VoiceId device = 0;
        std::string group;
        std::string bus;
        float volume = 1.0f;
        float pitch = 1.0f;
        float delay = 0.0f;  // left before it starts on the device
        bool spatial = false;
        Vector3 point{0.0f};
        Ref<Transform> follow;
        bool following = false;
        std::optional<Fade> fade;
        bool paused = false;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        std::optional<VoiceSettings> applied;
    };
    struct Bus {
        float volume = 1.0f;
        float pitch = 1.0f;
        float glideRate = 0.0f;  // pitch per second
        float glideLeft = 0.0f;  // seconds
        bool muted = false;
    };

    PlayResult Start(const std::string& group, float volume, std::optional<float> pitch, float delay,
                     Transform* follow, bool following, const Vector3* point);
    VoiceSettings SettingsOf(const Voice& v);
    float FadeFactor(const Voice& v) const;
    void Apply(Voice& v);
    void StopVoice(Voice& v);
    template <typename F>
    void ForGroup(const std::string& group, const Transform* on, F f);
    Bus& BusOf(const std::string& name) { return buses_[name]; }
    void AdvancePlaylist();

    std::shared_ptr<const SoundBank> bank_;
    std::vector<Voice> voices_;
    std::map<std::string, Bus> buses_;
    std::map<std::string, float> mixer_;
    std::map<std::string, int> lastVariation_;
    int nextVoice_ = 1;
    bool allPaused_ = false;
    bool allMuted_ = false;
    Vector3 listener_{0.0f};
    Vector3 listenerRight_{1.0f, 0.0f, 0.0f};
    std::string playlist_;
    std::size_t playlistIndex_ = 0;
    int playlistVoice_ = 0;
    bool playlistPaused_ = false;
    // Its own random source: which variation plays must not move the game's random sequence.
    std::minstd_rand random_{20261228u};
};

}  // namespace engine
