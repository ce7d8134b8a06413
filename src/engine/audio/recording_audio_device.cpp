/*
 * Logs each request before or after passing it to the null device, which still does the simulated
 * playing. Set and Stop are logged only for a voice that is playing, while Play is logged even
 * when it starts nothing. A voice that runs out in Advance leaves no Stop entry, since Advance is
 * not overridden.
 */
#include "engine/audio/recording_audio_device.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"

namespace engine {

VoiceId RecordingAudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    // The name must be taken before the clip is moved away below.
    const std::string name = clip ? clip->name() : std::string();
    const VoiceId id = NullAudioDevice::Play(std::move(clip), settings);
    // Comes after the base call because the entry needs its id, which is 0 for a refused clip.
    log_.push_back({Op::Play, name, settings, id});
    return id;
}

void RecordingAudioDevice::Set(VoiceId voice, const VoiceSettings& settings) {
    if (!IsPlaying(voice)) return;
    log_.push_back({Op::Set, NameOf(voice), settings, voice});
    NullAudioDevice::Set(voice, settings);
}

void RecordingAudioDevice::Stop(VoiceId voice) {
    if (!IsPlaying(voice)) return;
    const VoiceSettings* s = SettingsOf(voice);
    // Logged before the base Stop, which erases the voice and with it the name and settings read
    // here.
    log_.push_back({Op::Stop, NameOf(voice), s ? *s : VoiceSettings{}, voice});
    NullAudioDevice::Stop(voice);
}

std::string RecordingAudioDevice::NameOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->clip ? v->clip->name() : std::string();
}

int RecordingAudioDevice::PlayCount(const std::string& clip) const {
    int n = 0;
    for (const Entry& e : log_)
        n += e.op == Op::Play && e.clip == clip ? 1 : 0;
    return n;
}

std::vector<std::string> RecordingAudioDevice::Played() const {
    std::vector<std::string> names;
    for (const Entry& e : log_)
        if (e.op == Op::Play) names.push_back(e.clip);
    return names;
}

std::string RecordingAudioDevice::Text() const {
    std::string text;
    for (const Entry& e : log_) {
        const char* op = e.op == Op::Play ? "play" : e.op == Op::Set ? "set" : "stop";
        text += fmt::format("{} {} vol={:.2f} pitch={:.2f} pan={:.2f}{}\n", op, e.clip, e.settings.volume,
                            e.settings.pitch, e.settings.pan, e.settings.paused ? " paused" : "");
    }
    return text;
}

}  // namespace engine
