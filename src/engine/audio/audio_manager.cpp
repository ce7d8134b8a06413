/*
 * Turns requests for named sound groups into voices on the audio device and keeps those voices up
 * to date. Start builds each voice, and SettingsOf works out its volume, pitch and pan afresh from
 * the voice, its bus, the mixer level and the listener; Apply sends the result on when it has
 * changed. LateUpdate drives delays, glides, fades, the removal of finished voices and then the
 * playlist. A voice whose device id is 0 is waiting out its delay, so code that stops a voice must
 * also erase it from the list.
 */
#include "engine/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {
Ref<AudioManager> g_instance;  // the registered manager

// Decibels to a linear factor: 0 dB gives 1, -20 dB gives 0.1.
float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}
}  // namespace

// A manager marked for destruction no longer counts, so a replacement can register in Awake before
// the old one's OnDestroy has run.
AudioManager* AudioManager::Instance() {
    AudioManager* m = g_instance.Get();
    return m && !m->IsMarkedForDestroy() ? m : nullptr;
}

void AudioManager::Awake() {
    if (!Instance()) g_instance = this;
}

void AudioManager::OnDestroy() {
    for (Voice& v : voices_)
        StopVoice(v);
    voices_.clear();
    // Clears the registration only if it is still this manager's; a replacement may already have
    // taken it.
    if (g_instance.Get() == this) g_instance.Reset();
}

void AudioManager::SetBank(std::shared_ptr<const SoundBank> bank) {
    for (Voice& v : voices_)
        StopVoice(v);
    voices_.clear();
    bank_ = std::move(bank);
}

AudioManager::PlayResult AudioManager::PlaySound(const std::string& group, float volume,
                                                 std::optional<float> pitch, float delay) {
    return Start(group, volume, pitch, delay, nullptr, false, nullptr);
}

AudioManager::PlayResult AudioManager::PlaySound3DFollow(const std::string& group, Transform& follow,
                                                         float volume) {
    return Start(group, volume, {}, 0.0f, &follow, true, nullptr);
}

AudioManager::PlayResult AudioManager::PlaySound3DAtTransform(const std::string& group, Transform& at,
                                                              float volume, bool keepFollowing) {
    return Start(group, volume, {}, 0.0f, &at, keepFollowing, nullptr);
}

AudioManager::PlayResult AudioManager::PlaySound3DAtPoint(const std::string& group, const Vector3& point,
                                                          float volume) {
    return Start(group, volume, {}, 0.0f, nullptr, false, &point);
}

AudioManager::PlayResult AudioManager::Start(const std::string& group, float volume,
                                             std::optional<float> pitch, float delay, Transform* follow,
                                             bool following, const Vector3* point) {
    // Without a bank or a matching group that has variations, the default result comes back and no
    // state changes.
    const SoundGroupData* data = bank_ ? bank_->FindGroup(group) : nullptr;
    if (!data || data->variations.empty()) return {};
    // A random variation, never the one before when there is a choice.
    const int count = static_cast<int>(data->variations.size());
    int pick = 0;
    if (count > 1) {
        const auto it = lastVariation_.find(group);
        // Draws from one fewer than the count, then steps over the previous pick. With 3
        // variations and 1 played last, the draw is 0 or 1: 0 stays 0, and 1 becomes 2.
        pick = std::uniform_int_distribution<int>(0, count - 2)(random_);
        if (it != lastVariation_.end() && pick >= it->second) ++pick;
    }
    lastVariation_[group] = pick;
    // Makes room for the new voice under the group's limit; zero or less means no limit. New
    // voices go to the back of the list, so the oldest are cut first: with a limit of 2 and 2 in
    // the list, the first is stopped. Voices still waiting out a delay count too.
    if (data->voices > 0) {
        int playing = 0;
        for (const Voice& v : voices_)
            playing += v.group == group ? 1 : 0;
        for (auto it = voices_.begin(); it != voices_.end() && playing >= data->voices;) {
            if (it->group != group) {
                ++it;
                continue;
            }
            StopVoice(*it);
            it = voices_.erase(it);
            --playing;
        }
    }
    Voice v;
    v.id = nextVoice_++;
    v.group = group;
    v.bus = data->bus;
    v.volume = std::clamp(volume, 0.0f, 1.0f) * data->volume;
    v.pitch = pitch.value_or(1.0f);
    // Jitter applies only when the caller gave no pitch; a jitter of 0.1 picks a factor between
    // 0.9 and 1.1.
    if (!pitch && data->pitchJitter > 0.0f)
        v.pitch *= std::uniform_real_distribution<float>(1.0f - data->pitchJitter,
                                                         1.0f + data->pitchJitter)(random_);
    v.delay = std::max(0.0f, delay);
    v.clip = data->variations[static_cast<std::size_t>(pick)];
    v.loop = data->loop;
    if (follow) {
        v.spatial = true;
        // The starting position is stored even for a following voice, which falls back to it when
        // the followed object is gone.
        v.point = follow->position();
        if (following) {
            v.follow = follow;
            v.following = true;
        }
    } else if (point) {
        v.spatial = true;
        v.point = *point;
    }
    // A delayed voice skips the device here; LateUpdate starts it once its delay has run out.
    if (v.delay <= 0.0f) {
        VoiceSettings s = SettingsOf(v);
        v.device = Audio::Device().Play(v.clip, s);
        // When the device refuses, no voice is kept, but older voices cut for the limit stay cut.
        if (v.device == 0) return {};
        v.applied = s;
    }
    voices_.push_back(std::move(v));
    return {true, voices_.back().id};
}

float AudioManager::FadeFactor(const Voice& v) const {
    if (!v.fade) return 1.0f;
    if (v.fade->seconds <= 0.0f) return 0.0f;
    return v.fade->from * std::max(0.0f, 1.0f - v.fade->elapsed / v.fade->seconds);
}

// Answers for callers only; voices get their levels in SettingsOf. It looks the bus up with find,
// so asking about an unknown bus doesn't create one.
float AudioManager::BusGain(const std::string& name) const {
    if (allMuted_) return 0.0f;
    float gain = 1.0f;
    if (const BusData* data = bank_ ? bank_->FindBus(name) : nullptr; data && !data->mixer.empty())
        gain = Gain(MixerParameter(data->mixer));
    if (auto it = buses_.find(name); it != buses_.end()) {
        if (it->second.muted) return 0.0f;
        gain *= it->second.volume;
    }
    return gain;
}

// Reads the current state and sends nothing to the device. It isn't const because BusOf creates a
// bus with default values the first time its name is used.
VoiceSettings AudioManager::SettingsOf(const Voice& v) {
    VoiceSettings s;
    s.loop = v.loop;
    const Bus* bus = nullptr;
    float level = 1.0f;
    if (!v.bus.empty()) {
        bus = &BusOf(v.bus);
        if (const BusData* data = bank_ ? bank_->FindBus(v.bus) : nullptr; data && !data->mixer.empty())
            level = Gain(MixerParameter(data->mixer));
    }
    float volume = v.volume * FadeFactor(v) * level;
    float pitch = v.pitch;
    if (bus) {
        volume *= bus->volume;
        pitch *= bus->pitch;
        if (bus->muted) volume = 0.0f;
    }
    if (allMuted_) volume = 0.0f;
    if (v.spatial) {
        Vector3 at = v.point;
        if (v.following && v.follow.IsAlive()) at = v.follow->position();
        const SpatialSettings spatial = bank_ ? bank_->spatial : SpatialSettings{};
        const Vector3 offset = at - listener_;
        const float distance = glm::length(offset);
        if (distance > spatial.minDistance) {
            // Full volume up to the minimum distance, then a straight fall to silence. With 5 and
            // 25 as the limits, a distance of 10 gives 1 - 5 / 20 = 0.75. The span is at least 1,
            // so equal limits can't divide by zero.
            const float span = std::max(1.0f, spatial.maxDistance - spatial.minDistance);
            volume *= std::clamp(1.0f - (distance - spatial.minDistance) / span, 0.0f, 1.0f);
        }
        if (spatial.panWidth > 0.0f)
            s.pan = std::clamp(glm::dot(offset, listenerRight_) / spatial.panWidth, -1.0f, 1.0f);
    }
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    // Glides and bus pitches can go to zero or below; the device is given a small positive speed
    // instead.
    s.pitch = std::max(0.01f, pitch);
    s.paused = v.paused || allPaused_;
    return s;
}

// Compares with the settings last sent, so a voice that hasn't changed costs no device call.
// Waiting voices are skipped, as they get their settings when they start.
void AudioManager::Apply(Voice& v) {
    if (v.device == 0) return;
    const VoiceSettings s = SettingsOf(v);
    if (v.applied && *v.applied == s) return;
    Audio::Device().Set(v.device, s);
    v.applied = s;
}

// Leaves the voice in the list looking like one that is waiting. Erase it before the next
// LateUpdate, which would otherwise start it again once its delay is used up.
void AudioManager::StopVoice(Voice& v) {
    if (v.device != 0) Audio::Device().Stop(v.device);
    v.device = 0;
}

// Runs on unscaled time. The device clock moves first so that IsPlaying is current, and bus glides
// move before the voices so that this frame's settings use the new pitch.
void AudioManager::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    AudioDevice& device = Audio::Device();
    device.Advance(dt);
    for (auto& [name, bus] : buses_) {
        if (bus.glideLeft <= 0.0f) continue;
        // The last step is cut to the time left, so the glide ends on its target: with 0.1 s left
        // and a 0.25 s frame, it moves for 0.1 s.
        const float step = std::min(dt, bus.glideLeft);
        bus.pitch += bus.glideRate * step;
        bus.glideLeft -= step;
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = *it;
        const bool held = v.paused || allPaused_;
        if (v.device == 0) {
            // A paused voice keeps its remaining delay, and further down a paused voice's fade
            // stands still as well.
            if (!held) v.delay -= dt;
            if (v.delay <= 0.0f) {
                const VoiceSettings s = SettingsOf(v);
                v.device = device.Play(v.clip, s);
                v.applied = s;
                if (v.device == 0) {
                    it = voices_.erase(it);
                    continue;
                }
            }
            ++it;
            continue;
        }
        if (!device.IsPlaying(v.device)) {
            it = voices_.erase(it);
            continue;
        }
        if (v.fade && !held) {
            v.fade->elapsed += dt;
            if (v.fade->elapsed >= v.fade->seconds) {
                StopVoice(v);
                it = voices_.erase(it);
                continue;
            }
        }
        Apply(v);
        ++it;
    }
    // Must come after the loop, because starting a song can add to or erase from voices_ and
    // invalidate the iterator.
    AdvancePlaylist();
}

// A voice waiting out its delay counts as playing; an id that is no longer in the list doesn't.
bool AudioManager::IsVoicePlaying(int voice) const {
    for (const Voice& v : voices_) {
        if (v.id != voice) continue;
        return v.device == 0 || Audio::Device().IsPlaying(v.device);
    }
    return false;
}

float AudioManager::VoicePosition(int voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice) return v.device == 0 ? 0.0f : Audio::Device().Position(v.device);
    return 0.0f;
}

// With a transform given, only voices that follow it match; a voice that merely took its position
// at the start doesn't. The callback must not add or erase voices, since the loop is walking the
// list.
template <typename F>
void AudioManager::ForGroup(const std::string& group, const Transform* on, F f) {
    for (Voice& v : voices_) {
        if (v.group != group) continue;
        if (on && v.follow.Get() != on) continue;
        f(v);
    }
}

void AudioManager::StopAllOfSound(const std::string& group) {
    ForGroup(group, nullptr, [this](Voice& v) { StopVoice(v); });
    std::erase_if(voices_, [&](const Voice& v) { return v.group == group; });
}

void AudioManager::StopSoundOnTransform(const std::string& group, const Transform& on) {
    ForGroup(group, &on, [this](Voice& v) { StopVoice(v); });
    std::erase_if(voices_,
                  [&](const Voice& v) { return v.group == group && v.device == 0 && v.follow.Get() == &on; });
}

// A voice that is already fading keeps its first fade, so repeated calls don't restart or stretch
// it. With no duration, the group stops at once.
void AudioManager::FadeOutAllOfSound(const std::string& group, float seconds) {
    ForGroup(group, nullptr, [&](Voice& v) {
        if (!v.fade) v.fade = Fade{1.0f, seconds, 0.0f};
    });
    if (seconds <= 0.0f) StopAllOfSound(group);
}

void AudioManager::FadeOutSoundOnTransform(const std::string& group, const Transform& on, float seconds) {
    if (seconds <= 0.0f) return StopSoundOnTransform(group, on);
    ForGroup(group, &on, [&](Voice& v) {
        if (!v.fade) v.fade = Fade{1.0f, seconds, 0.0f};
    });
}

// Waiting voices are held too: Apply passes over them, but the flag stops their delay in
// LateUpdate.
void AudioManager::PauseSoundGroup(const std::string& group) {
    ForGroup(group, nullptr, [this](Voice& v) {
        v.paused = true;
        Apply(v);
    });
}

// Clears only the voices' own flags; while everything is paused, SettingsOf still reports them as
// paused.
void AudioManager::UnpauseSoundGroup(const std::string& group) {
    ForGroup(group, nullptr, [this](Voice& v) {
        v.paused = false;
        Apply(v);
    });
}

void AudioManager::PauseSoundOnTransform(const std::string& group, const Transform& on) {
    ForGroup(group, &on, [this](Voice& v) {
        v.paused = true;
        Apply(v);
    });
}

bool AudioManager::IsSoundGroupPlaying(const std::string& group) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.group == group && (v.device == 0 || Audio::Device().IsPlaying(v.device));
    });
}

void AudioManager::SetBusVolume(const std::string& bus, float volume) {
    BusOf(bus).volume = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& v : voices_)
        if (v.bus == bus) Apply(v);
}

float AudioManager::BusVolume(const std::string& bus) const {
    const auto it = buses_.find(bus);
    return it == buses_.end() ? 1.0f : it->second.volume;
}

void AudioManager::SetBusPitch(const std::string& bus, float pitch) {
    Bus& b = BusOf(bus);
    b.pitch = pitch;
    // Ends a running glide, which would otherwise keep moving the pitch away from the value just
    // set.
    b.glideLeft = 0.0f;
    for (Voice& v : voices_)
        if (v.bus == bus) Apply(v);
}

// Adds to the end of a running glide, so overlapping calls sum up. At pitch 1.0 with 1 s left at
// 0.5 per second, adding -0.2 over 2 s aims for 1.3 and sets the rate to 0.15 per second.
void AudioManager::GlideBusPitch(const std::string& bus, float add, float seconds) {
    Bus& b = BusOf(bus);
    const float target =
        b.pitch + b.glideRate * b.glideLeft + add;  // where a running glide would end, plus this
    if (seconds <= 0.0f) return SetBusPitch(bus, target);
    b.glideRate = (target - b.pitch) / seconds;
    b.glideLeft = seconds;
}

float AudioManager::BusPitch(const std::string& bus) const {
    const auto it = buses_.find(bus);
    return it == buses_.end() ? 1.0f : it->second.pitch;
}

void AudioManager::MuteBus(const std::string& bus) {
    BusOf(bus).muted = true;
    for (Voice& v : voices_)
        if (v.bus == bus) Apply(v);
}

void AudioManager::UnmuteBus(const std::string& bus) {
    BusOf(bus).muted = false;
    for (Voice& v : voices_)
        if (v.bus == bus) Apply(v);
}

bool AudioManager::IsBusMuted(const std::string& bus) const {
    const auto it = buses_.find(bus);
    return it != buses_.end() && it->second.muted;
}

void AudioManager::StopBus(const std::string& bus) {
    for (Voice& v : voices_)
        if (v.bus == bus) StopVoice(v);
    std::erase_if(voices_, [&](const Voice& v) { return v.bus == bus; });
}

// Several buses may follow one parameter, so every voice is rechecked; Apply drops those whose
// settings stay the same.
void AudioManager::SetMixerParameter(const std::string& name, float decibels) {
    mixer_[name] = decibels;
    for (Voice& v : voices_)
        Apply(v);
}

// A parameter that was never set reads as 0 dB, which leaves the level unchanged.
float AudioManager::MixerParameter(const std::string& name) const {
    const auto it = mixer_.find(name);
    return it == mixer_.end() ? 0.0f : it->second;
}

void AudioManager::PauseEverything() {
    allPaused_ = true;
    for (Voice& v : voices_)
        Apply(v);
}

// Voices paused on their own, by group, transform or playlist, stay paused.
void AudioManager::UnpauseEverything() {
    allPaused_ = false;
    for (Voice& v : voices_)
        Apply(v);
}

void AudioManager::MuteEverything() {
    allMuted_ = true;
    for (Voice& v : voices_)
        Apply(v);
}

void AudioManager::UnmuteEverything() {
    allMuted_ = false;
    for (Voice& v : voices_)
        Apply(v);
}

// Given a transform, each group plays at the position it has now and doesn't follow it afterwards.
void AudioManager::FireCustomEvent(const std::string& name, Transform* at) {
    if (!bank_) return;
    const auto it = bank_->customEvents.find(name);
    if (it == bank_->customEvents.end()) return;
    for (const std::string& group : it->second) {
        if (at) {
            PlaySound3DAtTransform(group, *at);
        } else {
            PlaySound(group);
        }
    }
}

// The running playlist ends first, even when the new name turns out to be unknown.
void AudioManager::StartPlaylist(const std::string& name) {
    StopPlaylist();
    if (!bank_ || !bank_->playlists.count(name)) return;
    playlist_ = name;
    playlistIndex_ = 0;
    const auto& songs = bank_->playlists.at(name);
    if (!songs.empty()) playlistVoice_ = PlaySound(songs.front()).voice;
}

void AudioManager::StopPlaylist() {
    // Voice ids start at 1, so a playlistVoice_ of 0 matches nothing here.
    for (Voice& v : voices_)
        if (v.id == playlistVoice_) StopVoice(v);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == playlistVoice_; });
    playlist_.clear();
    playlistVoice_ = 0;
    playlistPaused_ = false;
}

// The flag also keeps AdvancePlaylist from moving on, while the current song's voice stays in the
// list to be resumed.
void AudioManager::PausePlaylist() {
    playlistPaused_ = true;
    for (Voice& v : voices_)
        if (v.id == playlistVoice_) {
            v.paused = true;
            Apply(v);
        }
}

void AudioManager::UnpausePlaylist() {
    playlistPaused_ = false;
    for (Voice& v : voices_)
        if (v.id == playlistVoice_) {
            v.paused = false;
            Apply(v);
        }
}

// Moves on once the current song's voice has ended, wrapping at the end: with 3 songs, index 2 is
// followed by 0. A song that could not start leaves voice 0, which never counts as playing, so the
// next LateUpdate tries the song after it.
void AudioManager::AdvancePlaylist() {
    if (playlist_.empty() || playlistPaused_ || IsVoicePlaying(playlistVoice_)) return;
    const auto& songs = bank_->playlists.at(playlist_);
    if (songs.empty()) return;
    playlistIndex_ = (playlistIndex_ + 1) % songs.size();
    playlistVoice_ = PlaySound(songs[playlistIndex_]).voice;
}

void AudioManager::SetListener(const Vector3& position, const Vector3& right) {
    listener_ = position;
    const float length = glm::length(right);
    // Panning projects onto this direction, so it must have length 1; a direction too short to
    // normalise falls back to the x axis.
    listenerRight_ = length > 1e-6f ? right / length : Vector3{1.0f, 0.0f, 0.0f};
}

}  // namespace engine
