/*
 * Holds mono samples that are either given ready-made or rendered by a callback on first request,
 * and writes them out as a WAV file. Both constructors end in the same state for readers:
 * samples() returns a stable vector, and a once flag decides whether rendering still has to
 * happen.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {

AudioClip::AudioClip(std::string name, float seconds, int sampleRate, Render render)
    : name_(std::move(name)),
      length_(std::max(0.0f, seconds)),
      sampleRate_(sampleRate),
      render_(std::move(render)) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
    // 22050 samples at 44100 Hz give 0.5 s; a rate of zero or less gives length 0 instead of a
    // division by zero.
    length_ = sampleRate_ > 0 ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_) : 0.0f;
    // Uses up the once flag, so samples() never enters its render step for ready-made samples.
    std::call_once(rendered_, [] {});
}

const std::vector<float>& AudioClip::samples() const {
    std::call_once(rendered_, [this] {
        // If the recipe throws, call_once leaves the flag open and render_ is still set, so the
        // next call tries again.
        if (render_) samples_ = render_();
        // Frees whatever the recipe captured, since it can't run a second time.
        render_ = nullptr;
    });
    return samples_;
}

namespace {
// Writes the lowest byte first whatever the machine's own byte order, as WAV requires.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWav(const AudioClip& clip, const std::filesystem::path& file, std::string* error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error) *error = "cannot open " + file.string();
        return false;
    }
    const std::vector<float>& s = clip.samples();
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 header bytes that remain, plus the
    // data.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, static_cast<std::uint32_t>(clip.sampleRate()), 4);
    PutLe(out, static_cast<std::uint32_t>(clip.sampleRate() * 2), 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (float v : s) {
        // Clamping first keeps loud samples from wrapping around in 16 bits; 0.5 becomes 16384 and
        // 2.0 becomes 32767.
        const auto pcm = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        PutLe(out, static_cast<std::uint16_t>(pcm), 2);
    }
    if (!out) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
