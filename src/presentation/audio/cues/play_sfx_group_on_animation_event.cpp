/*
 * Lets animation clips start sounds through two registered handlers. Both end in PlaySFXGroup,
 * which passes the group name to SFXEvents::Play, where the sound-effect switch is tested.
 */
#include "presentation/audio/cues/play_sfx_group_on_animation_event.h"

#include "engine/anim/animation_event.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "presentation/audio/cues/sfx_events.h"

namespace sy {

SY_REGISTER_COMPONENT(PlaySFXGroupOnAnimationEvent);
// A clip's event plays the component's group ("Play") or the group it names ("PlaySFXGroup").
SY_REGISTER_ANIMATION_EVENT(PlaySFXGroupOnAnimationEvent, "Play",
                            [](PlaySFXGroupOnAnimationEvent& c, const engine::AnimationEvent&) { c.Play(); });
SY_REGISTER_ANIMATION_EVENT(PlaySFXGroupOnAnimationEvent, "PlaySFXGroup",
                            [](PlaySFXGroupOnAnimationEvent& c, const engine::AnimationEvent& e) {
                                // An event without a string falls back to the component's own
                                // group: with groupname "Door", an empty parameter plays "Door"
                                // and the parameter "Bell" plays "Bell".
                                c.PlaySFXGroup(e.stringParameter.empty() ? c.groupname : e.stringParameter);
                            });

void PlaySFXGroupOnAnimationEvent::Read(const engine::FieldReader& r) {
    r.Read("groupname", groupname);
}

void PlaySFXGroupOnAnimationEvent::PlaySFXGroup(const std::string& group) const {
    SFXEvents::Play(group);
}

}  // namespace sy
