#pragma once
// FactoryMapHooks: what the world map's factories need of the screens, tutorials and camera above them,
// which the factories' module cannot name. The map's context holds one; the game's map assembly fills it
// when the World scene has loaded and raises the location view's focus changes through its events. An
// unset hook gives the answer of a map without those screens (nothing queued, nothing focused but the
// factory being asked about). The reasons that hold the map camera still are kept here as a mask.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"

namespace sy {

class MapTileLocation;

struct FactoryMapHooks {
    /// The location shown in the location view. Without a location view, every location counts as
    /// focused when it asks.
    std::function<MapTileLocation*()> focusedLocation;
    /// Whether the scene has a location view now; without one the focus hooks are not asked.
    std::function<bool()> hasLocationView;
    std::function<void()> clearFocus;
    /// Moves the camera to the location and focuses it.
    std::function<void(MapTileLocation&)> goToLocation;
    /// Moves the camera to the location so it stands at a viewport point, at a zoom step; left empty,
    /// goToLocation is used.
    std::function<void(MapTileLocation&, engine::Vector2, int)> goToLocationFramed;
    std::function<bool()> isTutorialQueued;
    std::function<bool()> isMapTutorialQueuedOrRunning;
    /// Whether the named tutorial is complete / replayable; queue it; set its flags without showing it.
    std::function<bool(const std::string&)> isTutorialCompleted;
    std::function<void(const std::string&)> queueTutorial;
    std::function<void(const std::string&)> setTutorialFlags;
    std::function<bool()> notificationsAllowed;
    /// The location view is clearing a chain of factories.
    std::function<bool()> isAutoClearing;
    /// Whether the map-path highlights are switched on for this device.
    std::function<bool()> mapPathHighlightsEnabled;

    /// The location view's focus changes.
    engine::Event<MapTileLocation&> locationFocused;
    engine::Event<MapTileLocation&> locationUnfocused;
    /// The location view has finished clearing a chain of factories.
    engine::Event<> autoClearFinished;

    /// The reasons now holding the map camera still, as a mask.
    std::int32_t cameraBlocks = 0;
};

}  // namespace sy
