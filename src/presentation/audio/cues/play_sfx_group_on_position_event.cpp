/*
 * Fires a sound trigger tied to the transform that the event hands over. Each event builds a new
 * trigger from the fields, with fadeOutTime as its fade time.
 */
#include "presentation/audio/cues/play_sfx_group_on_position_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(PlaySFXGroupOnPositionEvent);

void PlaySFXGroupOnPositionEvent::Read(const engine::FieldReader& r) {
    notifyOnEvent = static_cast<EventName>(r.Get<int>("notifyOnEvent", static_cast<int>(notifyOnEvent)));
    r.Read("groupname", groupname);
    action = SFXGroupTrigger::ReadAction(r, "action", action);
    r.Read("volume", volume);
    r.Read("fadeOutTime", fadeOutTime);
}

void PlaySFXGroupOnPositionEvent::OnEvent(engine::Transform& at) {
    // Tested here because FireWithTransform, unlike Fire, does not look at the name.
    if (groupname.empty() || groupname == SFXGroupTrigger::NONE) return;
    SFXGroupTrigger t(groupname, SFXGroupTrigger::Type::SFX, volume);
    t.action = action;
    t.timeToUseForFade = fadeOutTime;
    t.FireWithTransform(at);
}

}  // namespace sy
