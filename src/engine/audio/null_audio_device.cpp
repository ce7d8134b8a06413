/*
 * Simulates playback without sound: a voice is a clip, its settings and a position in seconds that
 * moves only in Advance. Being in the list is what counts as playing, so a voice ends by leaving
 * it, through Stop or when Advance takes an unlooped one to its end. The list stays sorted by id,
 * which the binary searches rely on.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

VoiceId NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    // Ids start at 1, so 0 can mean that nothing was started. Refusing empty clips also keeps the
    // fmod in Advance from dividing by zero.
    if (!clip || clip->length() <= 0.0f) return 0;
    const VoiceId id = next_++;
    voices_.emplace_back(id, Voice{std::move(clip), settings, 0.0f});
    return id;
}

void NullAudioDevice::Set(VoiceId voice, const VoiceSettings& settings) {
    Voice* v = FindMutable(voice);
    if (!v) return;
    // The loop flag is fixed at Play; later settings change all but that.
    const bool loop = v->settings.loop;
    v->settings = settings;
    v->settings.loop = loop;
}

void NullAudioDevice::Stop(VoiceId voice) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                               [](const auto& entry, VoiceId id) { return entry.first < id; });
    if (it != voices_.end() && it->first == voice) voices_.erase(it);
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
    return const_cast<NullAudioDevice*>(this)->FindMutable(voice);
}

NullAudioDevice::Voice* NullAudioDevice::FindMutable(VoiceId voice) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                               [](const auto& entry, VoiceId id) { return entry.first < id; });
    return it != voices_.end() && it->first == voice ? &it->second : nullptr;
}

void NullAudioDevice::Advance(float seconds) {
    std::erase_if(voices_, [seconds](auto& entry) {
        Voice& v = entry.second;
        if (!v.settings.paused) v.position += seconds * v.settings.pitch;
        const float length = v.clip->length();
        if (v.position < length) return false;
        if (!v.settings.loop) return true;
        // Keeps the overshoot: a looped 2 s clip moved to 2.2 s goes on at 0.2 s.
        v.position = std::fmod(v.position, length);
        return false;
    });
}

}  // namespace engine
