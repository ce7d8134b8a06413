/*
 * Sends the group name given by the caller straight to SFXEvents, so each call picks its own sound
 * and nothing is checked here.
 */
#include "presentation/audio/play_sfx_group_on_animation_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "presentation/audio/sfx_events.h"

namespace sy {

SY_REGISTER_COMPONENT(PlaySFXGroupOnAnimationEvent);

void PlaySFXGroupOnAnimationEvent::Read(const engine::FieldReader& r) {
    r.Read("groupname", groupname);
}

void PlaySFXGroupOnAnimationEvent::PlaySFXGroup(const std::string& group) const {
    SFXEvents::Play(group);
}

}  // namespace sy
