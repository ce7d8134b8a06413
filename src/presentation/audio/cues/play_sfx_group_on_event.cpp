/*
 * Fires an authored sound trigger when the event chosen in the data arrives. Trigger builds it
 * anew from the fields on each event, so a field changed at run time counts from the next event
 * on.
 */
#include "presentation/audio/cues/play_sfx_group_on_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(PlaySFXGroupOnEvent);

void PlaySFXGroupOnEvent::Read(const engine::FieldReader& r) {
    ReadEventName(r);
    r.Read("groupname", groupname);
    // The present value is the fallback, so a missing "action" leaves it a play.
    action = SFXGroupTrigger::ReadAction(r, "action", action);
    r.Read("playVolume", playVolume);
    r.Read("timeToUseForFade", timeToUseForFade);
}

SFXGroupTrigger PlaySFXGroupOnEvent::Trigger() const {
    SFXGroupTrigger t(groupname, SFXGroupTrigger::Type::SFX, playVolume);
    t.action = action;
    t.timeToUseForFade = timeToUseForFade;
    return t;
}

void PlaySFXGroupOnEvent::OnEvent() {
    Trigger().Fire();
}

}  // namespace sy
