#pragma once
// FactoryMapServices: what the factories on the map ask of the screens, tutorials and camera above them,
// answered through the hooks of the map's context (filled by the game's map assembly). Without a context,
// or with a hook left empty, each answer is that of a map without those screens (nothing queued, nothing
// focused but the factory being asked about). A short-lived view: make one from the context when asking.
// The registry's factories and their input blocks are reached without a context.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace sy {

class MapContext;
class MapLocationFactory;
class MapTileLocation;
struct FactoryMapHooks;

class FactoryMapServices {
  public:
    /// Reasons that hold the world-map camera still.
    enum CameraBlock : std::int32_t {
        FACTORY = 4,
        WAITING_FOR_TUTORIAL = 32,
        FACTORY_FORCE_SELECT_WHEN_FULL = 128
    };

    /// The services of `map`, or those of a map without screens when it is null.
    explicit FactoryMapServices(MapContext* map);

    /// The context's hooks and focus events; null without a context.
    FactoryMapHooks* hooks() const;

    // Answers through the hooks, with their defaults.
    bool IsFocused(const MapTileLocation& location) const;
    MapTileLocation* FocusedLocation() const;
    void ClearFocus() const;
    bool IsTutorialQueued() const;
    bool IsMapTutorialQueuedOrRunning() const;
    bool IsTutorialCompleted(const std::string& tutorial) const;
    void QueueTutorial(const std::string& tutorial) const;
    void SetTutorialFlags(const std::string& tutorial) const;
    bool NotificationsAllowed() const;
    bool IsAutoClearing() const;
    bool MapPathHighlightsEnabled() const;
    void GoToLocation(MapTileLocation& location) const;
    void GoToLocation(MapTileLocation& location, engine::Vector2 viewportPosition, int zoomLevel) const;

    // The camera's block mask (kept on the context; without one the camera is only told).
    void BlockCamera(std::int32_t reason) const;
    void AllowCamera(std::int32_t reason) const;
    bool IsCameraBlocked(std::int32_t reason) const;
    bool IsCameraBlocked() const;

    // The registry's factories.
    static std::vector<MapLocationFactory*> EnabledFactories();
    static std::vector<MapLocationFactory*> ConnectedFactories();
    /// Blocks or unblocks the input of every location of the registry for the reason.
    static void BlockLocationInput(std::int32_t reason);
    static void UnblockLocationInput(std::int32_t reason);

  private:
    MapContext* map_;
};

}  // namespace sy
