#pragma once
// PhysicsLayers: the game's physics layers, each defined here once. Objects are put on these layers and
// hit tests and triggers filter by them; authored fields that name a layer default to these.

namespace sy {

struct PhysicsLayers {
    /// Water surfaces that carriages splash into.
    static constexpr int WATER = 4;
    /// The ground under a level: touches that miss every train land here.
    static constexpr int BACKGROUND_HIT = 10;
    /// Zones that react to trains passing through.
    static constexpr int TRAIN_TRIGGERS = 11;
    /// Carriages and engines.
    static constexpr int TRAINS = 12;
    /// What a carriage's impact effects answer to.
    static constexpr int CRASH_EFFECTS = 14;
    /// The colliders that warn a train of another one ahead.
    static constexpr int COLLISION_LISTENERS = 19;
};

}  // namespace sy
