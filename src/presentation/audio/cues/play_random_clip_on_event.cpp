/*
 * Turns a game event into one clip played at a random pitch. Read takes the event name and the
 * pitch range, Awake and OnInitialize both see to it that a clip source is found, and OnEvent
 * draws the pitch and hands it on.
 */
#include "presentation/audio/cues/play_random_clip_on_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "presentation/audio/library/sfx_random_clip.h"

namespace sy {

SY_REGISTER_COMPONENT(PlayRandomClipOnEvent);

void PlayRandomClipOnEvent::Read(const engine::FieldReader& r) {
    ReadEventName(r);
    r.Read("pitchRange", pitchRange);
}

void PlayRandomClipOnEvent::FindRandomClip() {
    // Searches only while the reference is empty, so the second hook keeps what the first one
    // found.
    if (!randomClip) randomClip = gameObject().GetComponentInChildren<SFXRandomClip>(true);
}

void PlayRandomClipOnEvent::Awake() {
    FindRandomClip();
}

void PlayRandomClipOnEvent::OnInitialize() {
    FindRandomClip();
}

void PlayRandomClipOnEvent::OnEvent() {
    SFXRandomClip* clip = randomClip.Get();
    if (!clip) return;
    const float low = pitchRange.Min(), high = pitchRange.Max();
    // The distribution needs low <= high; an equal range such as the default 1 to 1 skips the draw
    // and gives 1.
    const float pitch = high > low ? std::uniform_real_distribution<float>(low, high)(random_) : low;
    clip->Play(pitch);
}

}  // namespace sy
