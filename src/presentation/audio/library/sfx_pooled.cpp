/*
 * Plays clips through a pool of audio sources that grows up to a set size. Play asks FindSource
 * for a source, which also quietens the busy ones, then puts that source back to the original
 * volume, gives it the clip and starts it. Awake has to come first: it finds the first source,
 * records its volume and, for a pool larger than one, enters it in the list.
 */
#include "presentation/audio/library/sfx_pooled.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(SFXPooled);

void SFXPooled::Read(const engine::FieldReader& r) {
    r.Read("allowClipsToRestart", allowClipsToRestart);
    r.Read("objectPoolSize", objectPoolSize);
    r.Read("quietenOlderSourcesBy", quietenOlderSourcesBy);
    if (objectPoolSize < 1) r.Fail("objectPoolSize", "must be 1 or more");
}

void SFXPooled::Awake() {
    if (!source) source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Error(this, "Cannot work without a specified source!");
        return;
    }
    // Quietening and the volume calls change the source's own volume, so the starting level is
    // kept apart and restored on each play.
    _originalVolume = source->volume;
    if (objectPoolSize > 1) additionalSources = {source};
}

std::vector<engine::AudioSource*> SFXPooled::Pool() const {
    std::vector<engine::AudioSource*> pool;
    // References whose source is gone are left out, so callers can use the pointers without a null
    // test.
    for (const engine::Ref<engine::AudioSource>& s : additionalSources)
        if (engine::AudioSource* a = s.Get()) pool.push_back(a);
    return pool;
}

engine::AudioSource* SFXPooled::AddSource() {
    engine::AudioSource* from = source.Get();
    if (!from) return nullptr;
    // A plain child with a copy of the first source's settings (copying this whole object would copy the
    // pool and the sources made before).
    engine::GameObject& go = engine::GameObject::Create("PooledSource", &transform());
    auto& added = go.AddComponent<engine::AudioSource>();
    added.outputBus = from->outputBus;
    added.pitch = from->pitch;
    // Taken from the recorded level, because the first source may be quietened at this moment.
    added.volume = _originalVolume;
    additionalSources.emplace_back(&added);
    return &added;
}

engine::AudioSource* SFXPooled::FindSource() {
    engine::AudioSource* first = source.Get();
    if (!first) return nullptr;
    if (objectPoolSize <= 1) return !first->isPlaying() || allowClipsToRestart ? first : nullptr;
    engine::AudioSource* candidate = nullptr;
    engine::AudioSource* nearestEnd = nullptr;
    float leastLeft = 0.0f;
    for (engine::AudioSource* s : Pool()) {
        // The loop carries on after a free source is found, so that every playing one is
        // quietened; the last free source in the list is used.
        if (!s->isPlaying()) {
            candidate = s;
            continue;
        }
        // The factor compounds: at 0.5, a source that began at 0.8 drops to 0.4 on the next
        // request and 0.2 on the one after.
        s->volume *= quietenOlderSourcesBy;
        if (allowClipsToRestart) {
            // Time left is length minus position: 1.5 s into a 2 s clip leaves 0.5 s, and beats 1
            // s into a 3 s clip, which leaves 2 s. A missing clip counts as length 0.
            const float left = (s->clip ? s->clip->length() : 0.0f) - s->time();
            if (!nearestEnd || left < leastLeft) {
                nearestEnd = s;
                leastLeft = left;
            }
        }
    }
    if (candidate) return candidate;
    if (static_cast<int>(additionalSources.size()) < objectPoolSize) return AddSource();
    return allowClipsToRestart ? nearestEnd : nullptr;
}

// A null pitch leaves the source at whatever pitch it last had, including one set by an earlier
// PlayClipWithPitch.
void SFXPooled::Play(std::shared_ptr<const engine::AudioClip> clip, const float* pitch) {
    engine::AudioSource* s = FindSource();
    if (!s) return;
    s->volume = _originalVolume;
    s->clip = std::move(clip);
    if (pitch) s->pitch = *pitch;
    s->Play();
}

void SFXPooled::PlayClip(std::shared_ptr<const engine::AudioClip> clip) {
    Play(std::move(clip), nullptr);
}

void SFXPooled::PlayClipWithPitch(std::shared_ptr<const engine::AudioClip> clip, float pitch) {
    Play(std::move(clip), &pitch);
}

// Lasts only for the sounds now playing, since the next Play on a source restores the original
// volume.
void SFXPooled::SetVolume(float volume) {
    if (objectPoolSize <= 1) {
        if (engine::AudioSource* s = source.Get(); s && s->isPlaying()) s->volume = volume;
        return;
    }
    for (engine::AudioSource* s : Pool())
        if (s->isPlaying()) s->volume = volume;
}

void SFXPooled::MultiplyVolume(float factor) {
    std::vector<engine::AudioSource*> pool =
        objectPoolSize <= 1 ? std::vector<engine::AudioSource*>{source.Get()} : Pool();
    // A pool of one may hold a null here, hence the test. The result is capped: 0.8 times 2 gives
    // 1, not 1.6.
    for (engine::AudioSource* s : pool)
        if (s && s->isPlaying()) s->volume = std::clamp(s->volume * factor, 0.0f, 1.0f);
}

void SFXPooled::Stop() {
    // A pool of one keeps no list of its sources: its own source is the one to stop.
    if (objectPoolSize <= 1) {
        if (engine::AudioSource* s = source.Get()) s->Stop();
        return;
    }
    for (engine::AudioSource* s : Pool())
        s->Stop();
}

}  // namespace sy
