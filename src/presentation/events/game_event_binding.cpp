/*
 * Finds the trains a hook listens to: those of its host's round, or else of the current world's
 * default scene, throwing when there is no such scene.
 */
#include "presentation/events/game_event_binding.h"

#include <stdexcept>

#include "engine/object/component.h"
#include "engine/object/world.h"
#include "trains/trains_round.h"

namespace sy {

TrainsRound& GameEventBinding::RoundTrains() const {
    if (host) return TrainsRound::Of(*host);
    engine::World* world = engine::World::Current();
    engine::Scene* played = world ? world->DefaultScene() : nullptr;
    if (!played) throw std::logic_error("A game event hook listens to a round's trains without a scene");
    return TrainsRound::InScene(*played);
}

}  // namespace sy
