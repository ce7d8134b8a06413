/*
 * Mixes voices in software and feeds the result to SDL_mixer through its music hook. Calls from
 * the game change the voice list, while the audio thread enters at MixCallback, moves each
 * position on and drops finished voices; mutex_ guards the list on both sides. Open is the one way
 * to create a device, and the destructor undoes its steps in reverse order.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/math/mathf.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    // Signed 16-bit stereo at 44.1 kHz, whatever the card: SDL converts.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        if (why) *why = Mix_GetError();
        // The audio subsystem is already up here, and with no device object no destructor would
        // shut it down.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Mix steps through the clips by this rate, so it is read back from the mixer.
    device->rate_ = frequency > 0 ? frequency : 44100;
    const char* driver = SDL_GetCurrentAudioDriver();
    device->description_ = std::string("SDL2_mixer on ") + (driver ? driver : "?");
    // Hooked last, because the callback can run at once and reads rate_.
    Mix_HookMusic(&SdlAudioDevice::MixCallback, device.get());
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // The hook holds a raw pointer to this object, so it is removed before anything is torn down.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip || clip->length() <= 0.0f) return 0;
    // Rendering before the lock also keeps a long render from holding up Mix.
    clip->samples();  // render here, on the main thread, not in the audio callback
    std::lock_guard lock(mutex_);
    const VoiceId id = next_++;
    voices_.push_back(Voice{id, std::move(clip), settings, 0.0});
    return id;
}

void SdlAudioDevice::Set(VoiceId voice, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.id != voice) continue;
        // As in the null device, a voice keeps the loop flag it was started with.
        const bool loop = v.settings.loop;
        v.settings = settings;
        v.settings.loop = loop;
    }
}

void SdlAudioDevice::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

float SdlAudioDevice::Position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_)
        if (v.id == voice) return static_cast<float>(v.position / v.clip->sampleRate());
    return 0.0f;
}

void SdlAudioDevice::MixCallback(void* self, unsigned char* stream, int bytes) {
    // A frame is two 16-bit samples, 4 bytes: a block of 4096 bytes holds 1024 frames.
    static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<short*>(stream), bytes / 4);
}

void SdlAudioDevice::Mix(short* out, int frames) {
    std::lock_guard lock(mutex_);
    mixBuffer_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) {
        if (v.settings.paused) continue;
        const std::vector<float>& s = v.clip->samples();
        const double size = static_cast<double>(s.size());
        // Clip samples to move per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device
        // moves 0.5, and pitch 2 doubles that to 1.
        const double step = v.settings.pitch * v.clip->sampleRate() / rate_;
        // Equal-power pan.
        const float angle = (std::clamp(v.settings.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * engine::Mathf::PI;
        // Pan -1 gives angle 0, all left; pan 0 gives a quarter of PI, about 0.707 on each side,
        // so the summed power stays the same across the range.
        const float left = std::cos(angle) * v.settings.volume;
        const float right = std::sin(angle) * v.settings.volume;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= size) {
                if (!v.settings.loop) break;
                v.position = std::fmod(v.position, size);
            }
            const auto i0 = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(i0));
            const float a = s[i0];
            // The neighbour for interpolation. After the last sample a loop blends into its first
            // one, so the seam does not click, and a single play blends into silence.
            const float b = i0 + 1 < s.size() ? s[i0 + 1] : (v.settings.loop ? s[0] : 0.0f);
            const float sample = a + (b - a) * frac;
            mixBuffer_[2 * i] += sample * left;
            mixBuffer_[2 * i + 1] += sample * right;
            v.position += step;
        }
    }
    // Done after the loop over voices_, which erasing inside would disturb. Looped voices stay
    // until Stop.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.settings.loop && v.position >= static_cast<double>(v.clip->samples().size());
    });
    // The sum of several voices can pass 1, so it is clamped before scaling; otherwise it would
    // not fit a short.
    for (std::size_t i = 0; i < mixBuffer_.size(); ++i)
        out[i] = static_cast<short>(std::lround(std::clamp(mixBuffer_[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace engine
