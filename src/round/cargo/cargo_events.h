#pragma once
// CargoEvents: what the round's cargo raises as carriages are cleared and containers collected, one set per
// round on the round's context.
#include "engine/event/event.h"

namespace sy {

struct Cargo;
class ContainerCargoObject;

struct CargoEvents {
    /// A piece still on a carriage that is being cleared.
    engine::Event<const Cargo&> OnCargoRemoved;
    /// The round's delivered cargo was reset (a tutorial takes it back).
    engine::Event<> OnCargoReset;
    engine::Event<ContainerCargoObject&> OnContainerCargoCollected;
};

}  // namespace sy
