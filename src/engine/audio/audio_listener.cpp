/*
 * Passes its object's position and right direction to the registered audio manager in each
 * LateUpdate, and does nothing while no manager is registered.
 */
#include "engine/audio/audio_listener.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace engine {

SY_REGISTER_COMPONENT(AudioListener);

void AudioListener::LateUpdate() {
    if (AudioManager* m = AudioManager::Instance())
        m->SetListener(transform().position(), transform().right());
}

}  // namespace engine
