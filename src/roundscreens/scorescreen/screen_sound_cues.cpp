/*
 * Plays a sound group by name; an empty name or an absent audio manager means silence.
 */
#include "roundscreens/scorescreen/screen_sound_cues.h"

#include "engine/audio/audio_manager.h"

namespace sy {

void ScreenSoundCues::Play(const std::string& group) {
    if (group.empty()) return;
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->PlaySound(group);
}

}  // namespace sy
