#pragma once
// The trains of the round in the scene being played (the scene new objects go to), made there on first use:
// the round whose events a test's trains raise and whose relay moves them.
#include "engine/object/world.h"
#include "trains/trains_round.h"

namespace testing_support {

inline sy::TrainsRound& PlayedRound() {
    return sy::TrainsRound::InScene(*engine::World::Current()->DefaultScene());
}

}  // namespace testing_support
