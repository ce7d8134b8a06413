/*
 * Turns a component's authored volume, pitch and bus into voice settings for a single device
 * voice, where a voice_ of 0 means none is held. The settings are built at Play and again in each
 * LateUpdate, so a change of bus level, mute or pause reaches a voice already playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_manager.h"

namespace engine {

SY_REGISTER_COMPONENT(AudioSource);

void AudioSource::Read(const FieldReader& r) {
    r.Read("volume", volume);
    r.Read("pitch", pitch);
    r.Read("outputBus", outputBus);
}

VoiceSettings AudioSource::Settings() const {
    VoiceSettings s;
    s.volume = volume;
    s.pitch = pitch;
    if (const AudioManager* m = AudioManager::Instance()) {
        if (!outputBus.empty()) s.volume *= m->BusGain(outputBus);
        s.paused = m->isPaused();
        // Mute comes last so that it wins over the bus gain.
        if (m->isMuted()) s.volume = 0.0f;
    }
    return s;
}

void AudioSource::Play() {
    // Runs before the clip check, so Play without a clip still ends the old voice.
    Stop();
    if (!clip) return;
    voice_ = Audio::Device().Play(clip, Settings());
}

void AudioSource::Stop() {
    if (voice_ != 0) Audio::Device().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && Audio::Device().IsPlaying(voice_);
}

float AudioSource::time() const {
    return isPlaying() ? Audio::Device().Position(voice_) : 0.0f;
}

void AudioSource::LateUpdate() {
    if (isPlaying()) Audio::Device().Set(voice_, Settings());
}

}  // namespace engine
