#pragma once
// PickupEvents: what the round's tokens raise, one set per round on the round's context.
#include "engine/event/event.h"

namespace sy {

class Pickup;
class Train;

struct PickupEvents {
    /// A train touched a live token (its reward follows after the token's delay).
    engine::Event<Train&, Pickup&> OnPickedUpToken;
    /// A token appeared in the world.
    engine::Event<Pickup&> OnTokenSpawned;
    /// A token broke on the scenery before a train took it.
    engine::Event<Pickup&> OnTokenBroke;
    /// A token gave its reward and is done.
    engine::Event<Pickup&> OnPickupFinished;
};

}  // namespace sy
