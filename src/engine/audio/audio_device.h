#pragma once
// AudioDevice: what the engine plays sound through. A voice is one clip playing with a volume, a pitch
// (a speed factor) and a stereo pan; the device mixes them. The SDL device is heard; the null device keeps
// the same voices and clock without a sound; the recording device also keeps a log of every call.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

using VoiceId = std::uint32_t;  // 0: no voice

struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    bool loop = false;
    bool paused = false;

    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    /// True when nothing is heard (the null and recording devices).
    virtual bool IsSilent() const = 0;
    virtual std::string Description() const = 0;

    /// Starts the clip; 0 when it cannot be played.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    /// Changes a playing voice (the loop flag is kept from Play).
    virtual void Set(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Started and not yet finished or stopped (a paused voice is still playing).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Seconds into the clip.
    virtual float Position(VoiceId voice) const = 0;
    /// Moves the voices on by `seconds` of real time; devices with their own clock ignore it.
    virtual void Advance(float /*seconds*/) {}
};

}  // namespace engine
