#pragma once
// FactoryMapServices: what the factories on the map need of the screens, tutorials and camera above them,
// which this module cannot name. The screens fill the hooks at boot and raise the focus events; left empty,
// each hook gives the answer of a map without those screens (nothing queued, nothing focused but the
// factory being asked about). The map camera's block reasons live here too, as a mask its owner reads.
// Reset() puts everything back between tests and scenes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"

namespace sy {

class MapLocationFactory;
class MapTileLocation;

struct FactoryMapServices {
    /// Reasons that hold the world-map camera still.
    enum CameraBlock : std::int32_t {
        FACTORY = 4,
        WAITING_FOR_TUTORIAL = 32,
        FACTORY_FORCE_SELECT_WHEN_FULL = 128
    };

    struct Hooks {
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
    };

    static Hooks& hooks();
    static void Reset();

    // Answers through the hooks, with their defaults.
    static bool IsFocused(const MapTileLocation& location);
    static MapTileLocation* FocusedLocation();
    static bool IsTutorialQueued();
    static bool IsMapTutorialQueuedOrRunning();
    static bool MapPathHighlightsEnabled();
    static void GoToLocation(MapTileLocation& location);
    static void GoToLocation(MapTileLocation& location, engine::Vector2 viewportPosition, int zoomLevel);

    // The camera's block mask.
    static void BlockCamera(std::int32_t reason);
    static void AllowCamera(std::int32_t reason);
    static bool IsCameraBlocked(std::int32_t reason);
    static bool IsCameraBlocked();

    /// The location view's focus changes, raised by the screen that owns the view.
    static engine::Event<MapTileLocation&>& OnLocationFocused();
    static engine::Event<MapTileLocation&>& OnLocationUnfocused();
    /// The location view has finished clearing a chain of factories.
    static engine::Event<>& OnAutoClearFinished();

    // The registry's factories.
    static std::vector<MapLocationFactory*> EnabledFactories();
    static std::vector<MapLocationFactory*> ConnectedFactories();
    /// Blocks or unblocks the input of every location of the registry for the reason.
    static void BlockLocationInput(std::int32_t reason);
    static void UnblockLocationInput(std::int32_t reason);
};

}  // namespace sy
