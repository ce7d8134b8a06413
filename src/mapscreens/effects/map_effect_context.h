#pragma once
// MapEffectContext: what the steps of the map's scripted sequences work with: the map camera, the sound
// manager, the map and its location registry, the shipments and their map trains, and the few things of the
// level-up sequence a step may ask for (leaving the edit mode). Whoever runs the steps (the level-up
// manager) builds it from its scene and hands it to every step; a missing part is simply not there and the
// steps that need it do nothing.
#include <functional>
#include <string>

#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine {
class AudioManager;
}

namespace sy {

class MapTileLocation;
class ShipmentController;
class WorldMap;
class WorldMapLocations;
class WorldMapShipmentVisualization;
class WorldPanning;

struct MapEffectContext {
    engine::Ref<WorldPanning> camera;
    engine::Ref<engine::AudioManager> audio;
    engine::Ref<WorldMap> map;
    engine::Ref<WorldMapLocations> registry;
    engine::Ref<ShipmentController> shipments;
    engine::Ref<WorldMapShipmentVisualization> trains;

    /// The edit mode's state is active.
    std::function<bool()> isInEditMode;
    /// Leaves the edit mode by showing the level-up state.
    std::function<void()> exitEditMode;
    /// Whether the named UI state is active now.
    std::function<bool(const std::string& state)> stateIsActive;
    /// Celebrates a location's level-up with fireworks (the map's displays listen); may be empty.
    std::function<void(MapTileLocation&)> playLevelUpParticles;
    /// Refreshes and allows the location's map label; may be empty.
    std::function<void(MapTileLocation&)> showLocationLabel;

    /// Plays a sound group once (nothing for an empty name or "[None]"); the voice, or -1.
    int PlaySound(const std::string& group, float volume = 1.0f) const;
    /// The location's own colour on the map (its label, base and shipment lines).
    static engine::Color PrimaryColour(const MapTileLocation* location);
};

}  // namespace sy
