/*
 * Fires a sound trigger on a world-map event. The notifier reads its own fields from the same
 * record as the sound fields.
 */
#include "presentation/audio/cues/play_sfx_group_on_map_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(PlaySFXGroupOnMapEvent);

void PlaySFXGroupOnMapEvent::Read(const engine::FieldReader& r) {
    notifier.Read(r);
    r.Read("groupname", groupname);
    action = SFXGroupTrigger::ReadAction(r, "action", action);
    r.Read("playVolume", playVolume);
    r.Read("timeToUseForFade", timeToUseForFade);
}

void PlaySFXGroupOnMapEvent::OnEvent() {
    SFXGroupTrigger t(groupname, SFXGroupTrigger::Type::SFX, playVolume);
    t.action = action;
    t.timeToUseForFade = timeToUseForFade;
    // Fire itself drops an empty or "[None]" group, so the name is not tested here.
    t.Fire();
}

}  // namespace sy
