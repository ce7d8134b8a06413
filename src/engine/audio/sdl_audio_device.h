#pragma once
// SdlAudioDevice: plays through SDL2_mixer. The mixer opens the sound card and calls us for each block of
// stereo samples; our own mix of the voices goes there, so pitch, pan and volume can change while a voice
// plays. The voices are shared with the audio thread under a lock.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
  public:
    /// The opened device, or null with the reason in `why`.
    static std::unique_ptr<SdlAudioDevice> Open(std::string* why);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsSilent() const override { return false; }
    std::string Description() const override { return description_; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Set(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;

  private:
    SdlAudioDevice() = default;
    static void MixCallback(void* self, unsigned char* stream, int bytes);
    void Mix(short* out, int frames);

    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0;  // in samples of the clip
    };
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> mixBuffer_;
    VoiceId next_ = 1;
    int rate_ = 44100;
    std::string description_;
};

}  // namespace engine
