#pragma once
// WorldPanning: the world map's camera controller, one object in the World scene. A drag on the map pans
// the view (the ground point first touched stays under the finger), the wheel and pinches step the zoom
// model, and a tap without a drag reports the map cell under it. The view is kept over what the player
// may see (the fog of war's visible cells, else the extents' box), overshooting a little while a drag
// pushes past that and gliding back on release. Other features centre the view on world positions, keep
// one position inside a safe area of the screen, and block the player's control by setting reason bits.
//
// The rig: a pivot (`lookAtTarget`) moving over the ground, whose position is the point looked at, and the
// camera as its child, posed by the zoom model. The object's own box collider is the ground the pointer
// rays hit (on the object's layer); a child named "Extents" with a box collider is the pan limit without a
// fog of war. Things of higher modules (camera-blocking screens, purchases, the location focus, the edit
// mode) come in through `services` and the public handlers.
//
// Authored fields: "autoSmoothStrength", "manualSmoothStrength", "smoothStrengthEdgeSnapping",
// "maximumExtraDragLength" (curve of the zoom value), "cellJumpSmoothingRadius", "blockCameraControlStates"
// (state names), "zoomSettings", "startingZoomState", "startingZoomAmount", "minEnterEditModeZoom" (per
// screen shape), "safeAreaViewport".
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"
#include "engine/ui/events/event_handlers.h"
#include "worldmap/camera/camera_zoom_settings.h"
#include "worldmap/map_cell.h"

namespace engine {
class FieldReader;
}

namespace sy {

class WorldMapFogOfWar;

class WorldPanning : public engine::Behaviour,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler,
                     public engine::ui::IPointerClickHandler {
  public:
    /// Reasons that block the player's control of the camera; any bit set blocks it.
    enum BlockFlags : int {
        NONE = 0,
        OBJECTIVES = 1,
        TILES = 2,
        FACTORY = 4,
        TUTORIAL = 8,
        BRIDGES = 16,
        WAITING_FOR_TUTORIAL = 32,
        LEVEL_UP = 64,
        FACTORY_FORCE_SELECT_WHEN_FULL = 128,
        STAR_REWARDS = 256,
    };
    using ZoomState = CameraZoomSettings::ZoomState;
    using ViewportPosition = CameraZoomSettings::ViewportPosition;

    /// What the camera asks of features above the world map; each may be left empty.
    struct Services {
        /// Whether the named screen state is active now.
        std::function<bool(const std::string& state)> stateIsActive;
        std::function<bool()> purchaseInProgress;
        std::function<bool()> locationFocused;
        std::function<void()> clearLocationFocus;
    };
    static Services services;

    static WorldPanning* instance();
    static engine::Event<MapCoord>& OnClickedMapCoord();
    static engine::Event<>& OnStartedDraggingMap();
    static engine::Event<>& OnFinishedDraggingMap();

    void Read(const engine::FieldReader& r);

    // Queries.
    bool CanControlCamera() const;
    bool IsBlocked() const { return blockingFlags != NONE; }
    bool IsBlocked(int reason) const { return (blockingFlags & reason) != 0; }
    bool IsAtRest() const;
    bool IsUnderPlayerControl() const { return CanControlCamera() && isPanningMap; }
    engine::Vector3 GetFocusPosition() const;
    float GetCurrentZoom() const { return zoomSettings.GetCurrentZoom(); }
    bool IsAtZoomLevel(ZoomState state) const;
    float DistanceFromCenter(const engine::Vector3& world, engine::Vector2 viewport) const;
    /// The columns and rows of map cells in view, both ends included.
    void GetVisualBounds(IntRange& cols, IntRange& rows) const;

    // Commands.
    void BlockCameraControl(int reason) { blockingFlags |= reason; }
    void SafeBlockCameraControl(int reason) { BlockCameraControl(reason); }
    void AllowCameraControl(int reason) { blockingFlags &= ~reason; }
    void SafeAllowCameraControl(int reason) { AllowCameraControl(reason); }
    void CenterCamera(const engine::Vector3& world, engine::Vector2 viewport);
    void CenterCamera(const engine::Vector3& world, const ViewportPosition& viewport) {
        CenterCamera(world, viewport.GetPosition());
    }
    void CenterCamera(const engine::Vector3& world, engine::Vector2 landscape, engine::Vector2 portrait) {
        CenterCamera(world, ViewportPosition(landscape, portrait));
    }
    void CenterCameraOnPosition(const engine::Vector3& world, engine::Vector2 viewport, ZoomState state,
                                float zoomDelta = 0.0f);
    void CenterCameraOnPosition(const engine::Vector3& world, const ViewportPosition& viewport,
                                ZoomState state, float zoomDelta = 0.0f) {
        CenterCameraOnPosition(world, viewport.GetPosition(), state, zoomDelta);
    }
    void ZoomTo(ZoomState state) { zoomSettings.ZoomTo(state); }
    /// Ends every glide now: the camera stands where it was going (position and zoom).
    void SnapToTarget();
    void UnfocusCurrentCity(ZoomState state);
    void EndPanningInput();
    void KeepPositionOnScreen(const engine::Vector3& world, float minX, float minY, float maxX, float maxY);
    void StopKeepingPositionOnScreen() { keepPositionOnScreen.reset(); }
    engine::Vector3 LimitToExtents(const engine::Vector3& pos) const;
    /// A zoom step of the player's (the wheel's and pinches' path into the zoom model).
    void UpdateZoomTarget(float amount);
    /// A pinch: `pinchDelta` is the change in screen pixels of the distance between the two touches.
    void OnPinch(float pinchDelta);
    void OnEnterEditLayoutMode();
    void OnExitEditLayoutMode();

    // Pointer input on the map.
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    engine::Ref<engine::BoxCollider> worldCollider;
    engine::Ref<engine::BoxCollider> extents;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> lookAtTarget;
    float autoSmoothStrength = 0.3f;
    float manualSmoothStrength = 0.06f;
    float smoothStrengthEdgeSnapping = 0.2f;
    engine::AnimationCurve maximumExtraDragLength = engine::AnimationCurve::Linear(0.0f, 4.0f, 1.0f, 20.0f);
    float cellJumpSmoothingRadius = 2.0f;
    std::vector<std::string> blockCameraControlStates;
    CameraZoomSettings zoomSettings;
    ZoomState startingZoomState = ZoomState::STANDARD;
    float startingZoomAmount = CameraZoomSettings::STANDARD_ZOOM;
    std::array<float, 2> minEnterEditModeZoom{0.3f, 0.3f};
    std::array<float, 4> safeAreaViewport{0.1f, 0.1f, 0.9f, 0.9f};
    engine::Vector3 panVelocity{0.0f};
    engine::Vector3 cellVelocity{0.0f};
    std::optional<engine::Vector3> keepPositionOnScreen;
    engine::Vector3 centrePosition{0.0f};
    engine::Vector3 currentCellPosition{0.0f};
    engine::Vector3 targetCellPosition{0.0f};
    bool isPanningMap = false;
    std::optional<engine::Vector3> grabPositionInWorld;
    engine::Vector3 mouseWorldPos{0.0f};
    engine::Ref<WorldMapFogOfWar> fogOfWar;
    bool didPanOrDragDuringHold = false;
    bool canOverrideExtentsLimit = false;
    int blockingFlags = NONE;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Initialise();
    std::optional<engine::Vector3> GroundPoint(engine::Vector2 screen) const;
    std::optional<engine::Vector3> GroundPointAtViewport(engine::Vector2 viewport) const;
    engine::Plane GroundPlane() const;
    MapCoord CellAtViewport(const engine::Plane& ground, float x, float y) const;
    engine::Vector3 LimitToKeepPositionInViewport(const engine::Vector3& keep) const;
    void CameraLookAtPosition(const engine::Vector3& pos);
    void ReadMouseWheel();
    void OnScreenSizeChanged(float aspect);

    engine::Subscription zoomUpdated_;
    engine::Subscription screenSize_;
};

}  // namespace sy
