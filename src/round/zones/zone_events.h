#pragma once
// ZoneEvents: what the round's trigger zones raise (counting zones, water), one set per round on the round's
// context.
#include "engine/event/event.h"

namespace engine {
class Transform;
}

namespace sy {

struct ZoneEvents {
    /// A counting zone counted carriages (the count so far).
    engine::Event<int> OnCarriageCounted;
    /// A counting zone counted trains (the count so far).
    engine::Event<int> OnTrainCounted;
    /// Water splashed; the splash's transform.
    engine::Event<engine::Transform&> OnSplashParticlesCreated;
};

}  // namespace sy
