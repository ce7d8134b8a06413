#pragma once
// RecordingAudioDevice: the null device with a log of what was asked of it, for tests: every start, stop
// and change of a voice, by the name of its clip (the sound group's name).
#include <string>
#include <vector>

#include "engine/audio/null_audio_device.h"

namespace engine {

class RecordingAudioDevice : public NullAudioDevice {
  public:
    enum class Op { Play, Set, Stop };
    struct Entry {
        Op op = Op::Play;
        std::string clip;
        VoiceSettings settings;
        VoiceId voice = 0;
    };

    std::string Description() const override { return "recording"; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Set(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;

    const std::vector<Entry>& log() const { return log_; }
    void ClearLog() { log_.clear(); }
    /// How many times a clip of that name was started.
    int PlayCount(const std::string& clip) const;
    /// The names of the clips started, in order.
    std::vector<std::string> Played() const;
    /// The log as lines such as "play Train_Crash vol=1.00 pitch=1.00", for failure messages.
    std::string Text() const;

  private:
    std::string NameOf(VoiceId voice) const;
    std::vector<Entry> log_;
};

}  // namespace engine
