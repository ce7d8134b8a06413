/*
 * Plays an animation's default clip when the base class reports its event.
 */
#include "ui/events/play_animation_on_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(PlayAnimationOnEvent);

void PlayAnimationOnEvent::Read(const engine::FieldReader& r) {
    ReadEvent(r);
    r.Read("restartAnimationIfDupeEvent", restartAnimationIfDupeEvent);
}

void PlayAnimationOnEvent::OnInitialize() {
    // The base calls this before it starts the hook, so an "Immediately" event already finds the
    // animation. A reference set beforehand is kept.
    if (!anime.IsAlive()) anime = GetComponent<engine::Animation>();
}

void PlayAnimationOnEvent::OnEvent() {
    engine::Animation* a = anime.Get();
    if (!a) return;
    if (a->isPlaying() && restartAnimationIfDupeEvent) a->Rewind();
    a->Play();
}

}  // namespace sy
