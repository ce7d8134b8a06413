#include "engine/audio/null_audio_device.h"

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

VoiceId NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip || clip->length() <= 0.0f) return 0;
    const VoiceId id = next_++;
    voices_[id] = Voice{std::move(clip), settings, 0.0f};
    return id;
}

void NullAudioDevice::Set(VoiceId voice, const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const bool loop = it->second.settings.loop;
    it->second.settings = settings;
    it->second.settings.loop = loop;
}

void NullAudioDevice::Stop(VoiceId voice) {
    voices_.erase(voice);
}

float NullAudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0f;
}

const VoiceSettings* NullAudioDevice::SettingsOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? &v->settings : nullptr;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioDevice::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.settings.paused) v.position += seconds * v.settings.pitch;
        const float length = v.clip->length();
        if (v.position >= length) {
            if (!v.settings.loop) {
                it = voices_.erase(it);
                continue;
            }
            v.position = std::fmod(v.position, length);
        }
        ++it;
    }
}

}  // namespace engine
