#pragma once
// NullAudioDevice: plays nothing but keeps every voice with its settings and play position, moved on by
// Advance, so that everything above it (lengths, loops, play heads, fades) behaves as with a real device.
#include <utility>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
  public:
    bool IsSilent() const override { return true; }
    std::string Description() const override { return "no sound"; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Set(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override { return Find(voice) != nullptr; }
    float Position(VoiceId voice) const override;
    void Advance(float seconds) override;

    int voiceCount() const { return static_cast<int>(voices_.size()); }
    /// The settings a voice plays with; null when it is not playing.
    const VoiceSettings* SettingsOf(VoiceId voice) const;

  protected:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        float position = 0.0f;
    };
    const Voice* Find(VoiceId voice) const;

  private:
    Voice* FindMutable(VoiceId voice);

    // By id, which only grows: a new voice goes at the end, and the list keeps its room as voices end.
    std::vector<std::pair<VoiceId, Voice>> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
