/*
 * Looks up PlayParticles on the object at each event rather than keeping it; without one the event
 * does nothing.
 */
#include "presentation/reactors/play_particles_on_event.h"

#include "core/effects/play_particles.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(PlayParticlesOnEvent);

void PlayParticlesOnEvent::OnEvent() {
    if (const PlayParticles* play = gameObject().GetComponent<PlayParticles>()) play->DoPlayParticles();
}

}  // namespace sy
