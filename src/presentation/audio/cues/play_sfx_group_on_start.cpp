/*
 * Plays one authored group from Start.
 */
#include "presentation/audio/cues/play_sfx_group_on_start.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {

SY_REGISTER_COMPONENT(PlaySFXGroupOnStart);

void PlaySFXGroupOnStart::Read(const engine::FieldReader& r) {
    r.Read("sound", sound);
}

void PlaySFXGroupOnStart::Start() {
    if (!SFXVolumeControl::Active() || sound.empty()) return;
    // Calls the manager directly; SFXEvents::Play would keep the group silent when only music is
    // on.
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->PlaySound(sound);
}

}  // namespace sy
