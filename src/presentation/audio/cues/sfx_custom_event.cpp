/*
 * Answers a game event by firing a custom event on the audio manager, with this object's
 * transform.
 */
#include "presentation/audio/cues/sfx_custom_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {

SY_REGISTER_COMPONENT(SFXCustomEvent);

void SFXCustomEvent::Read(const engine::FieldReader& r) {
    // This is the event listened for; customEventName is the one fired in answer, and the two are
    // independent.
    ReadEventName(r);
    r.Read("customEventName", customEventName);
}

void SFXCustomEvent::OnEvent() {
    if (!SFXVolumeControl::Active()) return;
    if (engine::AudioManager* m = engine::AudioManager::Instance())
        m->FireCustomEvent(customEventName, &transform());
}

}  // namespace sy
