#pragma once
// WorldMapLocations: the World scene's one registry of map locations. It owns the path finder and the
// route cache, rebuilds the paths whenever the player's track changes, decides which locations belong to
// the player's network, writes that membership into the locations' data when a layout is committed, keeps
// the highlights of tiles and locations in step, and tells the rest of the game what happened through its
// static events. Rebuilds run synchronously inside the handler that caused them, so every listener runs
// inside the tile drop, pickup or commit; a listener must not start another rebuild.
//
// The tile, edit-mode and bridge handlers are public: the objects that raise those events call them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "worldmap/camera/camera_zoom_settings.h"
#include "worldmap/cell_object.h"
#include "worldmap/map_cell.h"
#include "worldmap/network/world_map_path_finder.h"
#include "worldmap/network/world_map_path_network_cache.h"

namespace sy {

class CellObject;
class CityLocation;
class MapCloudRevealPoint;
class MapTileLocation;
class WorldMap;

class WorldMapLocations : public SingletonBehaviour<WorldMapLocations> {
  public:
    enum class ExtensionCheckStatus { NONE = 0, ListenForExtension = 1, ExtensionFound = 2 };

    WorldMapLocations();
    ~WorldMapLocations() override;
    WorldMapLocations(const WorldMapLocations& other);
    WorldMapLocations& operator=(const WorldMapLocations&) = delete;

    // Static events, raised only when something listens.
    static engine::Event<>& OnRecalculateCityPaths();
    static engine::Event<const std::vector<MapTileLocation*>&>& OnLocationsTempConnectedToNetwork();
    static engine::Event<MapTileLocation&>& OnNewLocationAddedToNetwork();
    static engine::Event<MapTileLocation&>& OnLocationRemovedFromNetwork();
    static engine::Event<const std::vector<MapCoord>&>& OnPathExtended();
    static engine::Event<>& OnInitialised();
    static engine::Event<>& OnMapPathsRebuilt();
    /// A drop that extended no path: the sound effects play the drop sound for the cell's terrain.
    static engine::Event<MapCell::TerrainType>& OnTilePlacedOnMapNoNetworkChange();

    /// Every location of the map; its order is the order of every per-location loop.
    std::vector<engine::Ref<MapTileLocation>> locations;
    /// Extra points that clear the fog.
    std::vector<engine::Ref<MapCloudRevealPoint>> revealPoints;
    /// At the first frame the camera stands on the last played location (the starting city for a save
    /// without one), zoomed to `startingZoom` when `zoomOnLastPlayedCity` is set.
    bool centerOnLastPlayedCity = false;
    bool zoomOnLastPlayedCity = false;
    CameraZoomSettings::ZoomState startingZoom = CameraZoomSettings::ZoomState::PLAYER_ZOOM_MIN;
    /// The save's last played cell (Invalid when none); given by whoever makes the registry.
    std::function<MapCoord()> lastPlayedLocation;

    // Lifecycle and triggers.
    /// Puts every enabled location into its cell.
    void InitialiseLocations();
    /// The first rebuild and membership write, then OnInitialised.
    void InitialiseConnections();
    static void RecalculateCityPaths();
    /// Rebuild, then membership write (a location became enabled).
    void UpdateConnectedLocations();
    static bool IsInitialised();
    /// Sets or clears one reason that blocks the taps on every location.
    void BlockCityInput(InteractionBlockReason reason);
    void UnblockCityInput(InteractionBlockReason reason);
    /// Puts the camera on the last played location at once (see `centerOnLastPlayedCity`).
    void CenterCameraOnLastPlayed();
    void HandleTrackPiecePickedUp(CellObject& tile);
    void HandleTrackPieceMovedOnMap(CellObject& tile);
    void HandleOnCommitMapChanges() { UpdatedConnectedLocations(); }
    void HandleOnBridgeBuiltOrDestroyed() { MakeConnectionsAndCheckForConnectedCities(); }
    void MakeConnections();
    /// The track and location highlights of the whole network, as the last rebuild found it.
    void ShowNetworkHighlights();
    /// Highlights only the city's direct paths to the locations it reaches (nothing outside the network).
    void ShowHighlightsForOneCity(const MapTileLocation& city);
    void MakeConnectionsAndCheckForConnectedCities();
    /// Writes the network's membership into the locations' data.
    void UpdatedConnectedLocations();

    // Queries of the last rebuild.
    std::vector<MapTileLocation*> GetConnectedLocations() const;
    int CountConnectedLocation() const { return static_cast<int>(pathfinder_.Network().size()); }
    std::vector<MapTileLocation*> GetUnconnectedLocations() const;
    /// The cities outside the network; rebuilds first when the network is empty.
    std::vector<MapTileLocation*> GetUnconnectedCities();
    /// Each location `from` has a direct path to, with that path's cost (held by the registry until its
    /// next rebuild), in the order the search reached them; empty outside the network.
    std::vector<std::pair<MapTileLocation*, const WorldMapPathFinder::PathCost*>> GetConnectionMap(
        const MapTileLocation& from) const;
    bool IsLocationInNetwork(const CityLocation* data);
    bool IsLocationInNetwork(const MapTileLocation* location) const;
    bool AreLocationsConnected(const MapTileLocation& a, const MapTileLocation& b) const;
    bool IsDirectlyConnected(const MapTileLocation& a, const MapTileLocation& b) const;
    /// The stored path; an empty one with Zero for one location twice, with INVALID when not joined.
    WorldMapPathFinder::PathCost GetPathCostBetweenLocations(const MapTileLocation* a,
                                                             const MapTileLocation* b) const;
    /// The cells of the direct path (empty for the same location); nothing when not joined.
    std::optional<std::vector<MapCoord>> GetDirectPathBetweenLocations(const MapTileLocation* a,
                                                                       const MapTileLocation* b) const;
    int GetDirectDistanceBetweenLocations(const MapTileLocation* a, const MapTileLocation* b) const;
    int CountDirectlyConnectedLocations(const MapTileLocation& from) const;
    std::vector<MapTileLocation*> GetDirectlyConnectedLocations(const MapTileLocation& from) const;
    MapTileLocation* GetLocationAtCoord(MapCoord coord) const;
    MapTileLocation* GetTileLocationFromLocationData(const CityLocation* data);
    const WorldMapPathFinder::ConnectedCells& GetConnectedCells() const {
        return pathfinder_.GetConnectedCells();
    }
    std::int64_t GetLastPathCalculationFrame() const { return pathfinder_.lastFrameCalculated; }
    const WorldMapPathNetworkCache::NetworkPath& GetOrCalculatePath(const MapTileLocation& from,
                                                                    const MapTileLocation& to);
    /// The index of a location in `locations`; -1 when it is not there.
    int IndexOf(const MapTileLocation* location) const;
    MapTileLocation* LocationAt(int index) const;
    const WorldMapPathFinder& pathfinder() const { return pathfinder_; }
    WorldMapPathFinder& pathfinder() { return pathfinder_; }

    CellObject* lastPlacedTile() const { return lastPlacedTile_.Get(); }
    ExtensionCheckStatus extensionCheckStatus() const { return extensionCheckStatus_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void DoOnPathExtended(const std::vector<MapCoord>& path);
    WorldMap* Map() const;

    WorldMapPathFinder pathfinder_;
    WorldMapPathNetworkCache networkPath_{pathfinder_};
    engine::Subscription recalculate_;
    engine::Ref<CellObject> lastPlacedTile_;
    ExtensionCheckStatus extensionCheckStatus_ = ExtensionCheckStatus::NONE;
    std::vector<std::pair<const CityLocation*, int>> locationLookup_;
    bool lookupBuilt_ = false;
};

/// Counts and sequences of the network's locations.
struct WorldMapLocationUtils {
    static int NumConnectedLocations(const WorldMapLocations& m) { return m.CountConnectedLocation(); }
    static int NumConnectedCities(const WorldMapLocations& m);
    static std::vector<MapTileLocation*> GetConnectedCities(const WorldMapLocations& m);
    /// The location of the starting city, when it is a city on this map.
    static MapTileLocation* GetStartingCity(const WorldMapLocations& m);
};

}  // namespace sy
