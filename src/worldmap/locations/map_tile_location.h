#pragma once
// MapTileLocation: a location (city or factory) standing on its world-map cell. The path searches treat an
// enabled location as a cell that joins every side with every side and ends a path there; its connection
// to the network and its discovery live in the save through its data asset. A tap focuses it: in the edit
// mode's selection while the layout is edited, else in the location detail, and the camera goes to it.
// The screens, tutorials and camera that answer a tap sit above the map; they reach in through the
// static hooks of `services` (an unset hook means "not there").
#include <functional>
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "worldmap/cell_object.h"

namespace sy {

class CityLocation;

class MapTileLocation : public CellObject {
  public:
    /// The look of the location's base: how it shows its place in the network.
    enum class BaseState { NEVER_CONNECTED, CONNECTED, ERROR };
    /// Camera zoom levels a focus asks for (the camera controller's own states).
    static constexpr int ZOOM_FOCUSED = 6;
    static constexpr int ZOOM_CURRENT = 99;  // keep the zoom

    /// Where on screen a focused location is put: one point for a landscape screen, one for portrait.
    struct ViewportPosition {
        engine::Vector2 landscape{0.5f, 0.5f};
        engine::Vector2 portrait{0.5f, 0.5f};
    };

    /// What answers a tap, filled by the subsystems above the map.
    struct Services {
        /// A tutorial is queued or running, a purchase is processed or star rewards are handed out.
        std::function<bool(const MapTileLocation&)> ignoreClicks;
        /// A tutorial is queued (a click tutorial then waits).
        std::function<bool()> tutorialQueued;
        /// The edit mode's selection: focuses the location there and answers true when editing allows it.
        std::function<bool(MapTileLocation&)> editModeFocus;
        /// The location detail state focuses the location.
        std::function<void(MapTileLocation&)> focusInLocationDetail;
        /// Centres the map camera on a world position at a viewport point with a zoom level.
        std::function<void(engine::Vector3, engine::Vector2, int)> centerCamera;
        /// Queues the tutorial of a tapped hidden location; true when queued.
        std::function<bool(MapTileLocation&)> queueHiddenLocationTutorial;
        /// The screen is at least as wide as high (true when unset).
        std::function<bool()> screenIsLandscape;
        /// The registry recomputes its connections (a location was enabled).
        std::function<void()> updateConnectedLocations;
        /// Queues the tutorial of that resource path unless it is completed or another one is queued;
        /// true when queued.
        std::function<bool(const std::string&)> queueTutorialIfNew;
        /// Whether the tutorial of that resource path has been completed (false when unset).
        std::function<bool(const std::string&)> tutorialCompleted;
        /// Tells the player why a tapped city cannot be played yet: no track joins it to the network.
        std::function<void(MapTileLocation&)> explainNotConnected;
    };
    static inline Services services;

    std::shared_ptr<CityLocation> locationData;
    /// Switched off by whoever owns the scene; a disabled location is in no cell.
    bool isLocationEnabled = true;
    /// The data's own switch: the location still takes a connection but lets none through.
    bool disabledByData = false;
    /// Factories are locations too; only cities count as cities in the network.
    bool isCity = true;
    ViewportPosition viewportPosToFocus;
    int focusLevel = ZOOM_FOCUSED;
    ViewportPosition viewportPosToFocusEditMode;
    int focusLevelEditMode = ZOOM_CURRENT;
    /// The view the map camera flies to when the city opens (a switched-off camera standing at the
    /// location as a marker) and the location's own light for that view; either may be missing.
    engine::Ref<engine::Camera> lookAtMe;
    engine::Ref<engine::Light> takeMyLight;

    /// Enabled, active in the scene, and not switched off by its data.
    bool IsLocationEnabled() const;
    /// Enabled, active, and connected in its data or the starting city.
    bool IsLocationConnected() const;
    /// The saved "joined to the network" flag of the location's data; a factory keeps it in its own data.
    virtual bool ConnectedFlag() const;
    virtual void SetConnectedFlag(bool connected);
    /// Enabled and active: the registry may connect it.
    bool CanLocationBeConnected() const;
    bool AllowConnectionsThroughTile() const { return IsLocationEnabled(); }
    bool IsStartingCity() const;
    bool IsHidden() const;
    bool IsLocationHidden() const { return IsHidden(); }
    /// Hidden, and its data names a tutorial for a tap on it.
    bool HasClickTutorial() const;
    /// The same, and that tutorial has not been completed.
    bool HasUnplayedClickTutorial() const;
    void EnableLocation();
    void DisableLocation();
    /// Not yet discovered: discovered when connected, or when the city that reveals it is.
    void UpdateDiscovery();

    // Taps and focus.
    /// The tap on the location's cell: ignored while the services say so; a hidden location asks for its
    /// tutorial; else the location's own handling, and when that declines, GoToLocation.
    void OnClicked() override;
    /// A connected location is focused (the edit mode's selection first, else the location detail), and
    /// the camera goes to it (with the edit-mode framing when the selection took it).
    void GoToLocation();
    /// The same with a framing of the caller's: the point for the screen's orientation and the zoom.
    void GoToLocation(const ViewportPosition& position, int zoom);
    void ZoomToLocation(bool useEditModeFocus);
    /// While the layout is edited a tap on a connected location goes to the edit mode's selection; true
    /// when it took the location.
    bool FocusInEditMode();
    /// Connects and discovers the location in its data. `quiet` marks the starting city on every write.
    /// The data becomes connected and discovered; unless `quiet` (the starting city, a location already
    /// recorded), the location's first-connection tutorial is queued.
    void MarkAsConnected(bool quiet);
    /// Queues the data's first-connection tutorial when it has one that is not completed and nothing else
    /// is queued; true when queued.
    bool QueueFirstConnectionTutorial(bool newConnection);
    void MarkAsDisconnected();
    /// Manhattan distance between the two cells.
    int DistanceTo(const MapTileLocation& other) const;
    void UpdateHighlights(bool connected);
    BaseState baseState() const { return baseState_; }

    // CellObject.
    int GetVisionRadius() const override;
    std::string GetLocationName() const override;
    bool ConnectsNeighbours(CompassDirection, CompassDirection) const override { return IsLocationEnabled(); }
    bool ConnectsFrom(CompassDirection) const override { return IsLocationEnabled(); }
    float GetTravelTime() const override;
    TileCounter GetCellTileValue() const override { return TileCounter::Hub(); }
    std::vector<MapCell*> GetConnectedCellsFromDirection(CompassDirection direction) const override;
    void Unhighlight() override;
    void HighlightFromDirection(CompassDirection) override { baseState_ = BaseState::CONNECTED; }
    void HighlightFromDirection(CompassDirection, CompassDirection) override {
        baseState_ = BaseState::CONNECTED;
    }

  protected:
    /// A kind of location's own answer to a tap; false lets GoToLocation run.
    virtual bool HandleClickOnLocation() { return false; }
    /// Connected in its data, or the starting city (the focus and the camera ask this).
    bool FocusAllowed() const;

  private:
    void CenterCamera(const ViewportPosition& position, int zoom) const;

    BaseState baseState_ = BaseState::NEVER_CONNECTED;
};

}  // namespace sy
