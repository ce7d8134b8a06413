#pragma once
// AudioSource: one clip played straight on the audio device by a scene object, with its own volume and
// pitch. It follows the level of one of the sound manager's buses (its mixer level, volume and mute), so
// a muted bus silences it too. Play starts the clip from its beginning; a playing source restarts.
//
// Authored: {"type": "AudioSource", "volume": 1, "pitch": 1, "outputBus": "UI"}.
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/object/component.h"

namespace engine {

class AudioClip;
class FieldReader;

class AudioSource : public Behaviour {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    /// The bus whose level it follows; empty: none.
    std::string outputBus;

    AudioSource() = default;
    /// A copy has the settings and plays nothing.
    AudioSource(const AudioSource& other)
        : Behaviour(other),
          clip(other.clip),
          volume(other.volume),
          pitch(other.pitch),
          outputBus(other.outputBus) {}

    void Read(const FieldReader& r);

    void Play();
    void Stop();
    bool isPlaying() const;
    /// Seconds into the clip; 0 when not playing.
    float time() const;

    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    VoiceSettings Settings() const;
    VoiceId voice_ = 0;
};

}  // namespace engine
