#pragma once
// AudioClip: mono sound samples at a sample rate. A clip made from a recipe knows its length at once and
// renders its samples on first use, so devices that never hear anything (null, recording) never pay for
// the synthesis.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    using Render = std::function<std::vector<float>()>;
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    /// A clip whose samples `render` makes on first use; it must give `seconds × sampleRate` samples.
    AudioClip(std::string name, float seconds, int sampleRate, Render render);
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int sampleRate() const { return sampleRate_; }
    /// Samples in -1..1; rendered (once, thread-safely) on the first call.
    const std::vector<float>& samples() const;

  private:
    std::string name_;
    float length_ = 0.0f;
    int sampleRate_ = DEFAULT_SAMPLE_RATE;
    mutable Render render_;
    mutable std::once_flag rendered_;
    mutable std::vector<float> samples_;
};

/// Writes the clip as 16-bit mono PCM WAV; false (and `error` set) when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine
