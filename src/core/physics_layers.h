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
    /// The scenery: what a carriage's impact effects answer to, where token spawn points sit and what
    /// breaks a drifting pickup.
    static constexpr int ENVIRONMENT = 14;
    /// Track tiles wherever they are shown (map, drawer, bank, displays).
    static constexpr int TILES = 16;
    /// The colliders that warn a train of another one ahead.
    static constexpr int COLLISION_LISTENERS = 19;
    /// The sparks of a train collision; they collide with no other layer.
    static constexpr int SPARKS = 20;
    /// Scenery floating on water (buoys, moored boats); it meets only other floating scenery.
    static constexpr int FLOATING_PROPS = 21;
};

}  // namespace sy
