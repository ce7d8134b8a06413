#pragma once
// CameraZoomSettings: the map camera's zoom model. It keeps one zoom value (larger is farther away) and the
// target it approaches, lets the player's wheel and pinch steps push the target a little past the player's
// range before easing it back, names fixed zoom values for other features, and turns the zoom value into a
// camera pose through one of four rigs (world or edit view, standard or tall screen), blending between rigs
// when they switch. The map camera's controller owns it and steps it once a frame.
#include <array>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class CameraZoomSettings {
  public:
    enum class CameraState { WORLD_VIEW = 0, EDIT_VIEW = 1 };
    enum class ScreenState { STANDARD = 0, TALL = 1 };
    enum class ZoomState {
        CLOSEUP = 0,
        PLAYER_ZOOM_MIN = 1,
        STANDARD = 2,
        PLAYER_ZOOM_MAX = 3,
        AFAR = 4,
        CAMERA_LIMIT = 5,
        FOCUSED = 6,
        UNFOCUSED = 7,
        CURRENT_ZOOM = 99,
    };

    static constexpr float CLOSEUP_ZOOM = 0.1f;
    static constexpr float STANDARD_ZOOM = 0.5f;
    static constexpr float AFAR_ZOOM = 1.0f;
    static constexpr float CAMERA_LIMIT_ZOOM = 1.5f;
    /// How far past the player's range a player step may push the target.
    static constexpr float OVER_ZOOM = 0.2f;
    /// Game time after the last step past the range before the target eases back.
    static constexpr float EASE_BACK_DELAY = 0.15f;

    /// A viewport point for landscape screens and one for portrait screens.
    struct ViewportPosition {
        engine::Vector2 landscape{0.5f, 0.5f};
        engine::Vector2 portrait{0.5f, 0.5f};
        ViewportPosition() = default;
        explicit ViewportPosition(engine::Vector2 both) : landscape(both), portrait(both) {}
        ViewportPosition(engine::Vector2 l, engine::Vector2 p) : landscape(l), portrait(p) {}
        ViewportPosition(float x, float y) : ViewportPosition(engine::Vector2(x, y)) {}
        /// `portrait` on a screen narrower than it is tall, else `landscape`.
        engine::Vector2 GetPosition() const;
    };

    /// One centring: a world position put at a viewport point at a named zoom plus a delta, with other
    /// values on portrait screens when `overrideForPortait` is set.
    struct ZoomAndPanSettings {
        engine::Vector3 position{0.0f};
        engine::Vector2 viewportPosition{0.5f, 0.5f};
        ZoomState zoomState = ZoomState::CURRENT_ZOOM;
        float zoomDelta = 0.0f;
        bool overrideForPortait = false;
        engine::Vector2 portrait_viewportPosition{0.5f, 0.5f};
        ZoomState portrait_zoomState = ZoomState::CURRENT_ZOOM;
        float portrait_zoomDelta = 0.0f;

        /// Centres the map camera (when there is one) on `position`.
        void Zoom() const;
        void Zoom(const engine::Vector3& at) {
            position = at;
            Zoom();
        }
    };

    /// A camera pose: vertical field of view, the camera's position under its pivot, the pivot's rotation.
    struct CameraSettings {
        float fieldOfView = 60.0f;
        engine::Vector3 camLocalPos{0.0f};
        engine::Quaternion camRotation = engine::IdentityQuaternion();

        CameraSettings Clone() const { return *this; }
        void Apply(engine::Camera& camera, engine::Transform& rotationTarget) const;
        /// Position and field of view linearly, rotation by normalised interpolation; t clamped to 0..1.
        void Lerp(const CameraSettings& a, const CameraSettings& b, float t);
    };

    /// A rig: the pose as curves of the zoom value.
    struct ZoomSettings {
        RangeCurve fovAtZoom{20.0f, 45.0f};
        RangeCurve rotationAtZoom{50.0f, 50.0f};
        RangeCurve distanceAtZoom{30.0f, 50.0f};
        engine::Ref<engine::Camera> camera;
        engine::Ref<engine::Transform> rotationTarget;
        CameraSettings currentZoomSettings;
        CameraSettings currentLerpedZoomSettings;
        float yRotation = 0.0f;
        std::uint32_t layerMask = 0;

        /// The rig's scratch pose, filled for zoom value `p`.
        const CameraSettings& GetCamSettings(float p);
        void SnapZoom(float p);
        void SetZoom(float p, const CameraSettings& previous, float blend);
        void Read(const engine::FieldReader& r);
    };

    /// Authored fields: "playerZoomRange", "zoomFocusPosition", "zoomUnfocusedPosition",
    /// "manualZoomLerpSpeed", "autoZoomLerpSpeed", "scrollWheelStrength", "pinchStrength",
    /// "cameraSwitchDuration", "tallZoomAspectRatio", "cameraZooming" and "cameraZoomingTall" (two rigs each,
    /// world view then edit view: "fovAtZoom", "rotationAtZoom", "distanceAtZoom", "yRotation", "layerMask").
    void Read(const engine::FieldReader& r);

    /// Raised when the player moves the zoom target.
    static engine::Event<>& OnZoomUpdated();
    /// Raised on every rig switch with the new camera state.
    static engine::Event<CameraState>& OnToggledEditMode();

    void Init(engine::Camera& camera, engine::Transform& rotationTarget, CameraState camState,
              ScreenState screen, float initialZoom);
    ZoomSettings& GetSettings(CameraState camState, ScreenState screen);
    void SwitchCamera(CameraState camState, ScreenState screen);
    ScreenState CalculateScreenState(float aspectRatio) const;
    /// The player's zoom step (wheel or pinch) at game time `now`.
    void UpdateZoomTarget(float delta, float now);
    /// The per-frame step; `now` is the game time in seconds.
    void Step(float deltaTime, float now);
    float GetZoom(ZoomState state) const;
    void SnapZoom(float zoom);
    void ZoomTo(ZoomState state);
    void ZoomTo(float zoom);
    float GetCurrentZoom() const { return currentZoom; }
    float MIN_ZOOM() const { return playerZoomRange.Min(); }
    float MAX_ZOOM() const { return playerZoomRange.Max(); }
    float zoomLerpSpeed() const { return playerDidSetZoom ? manualZoomLerpSpeed : autoZoomLerpSpeed; }
    static float LimitDelta(float delta, float limit);

    FloatRange playerZoomRange{0.2f, 0.8f};
    float zoomFocusPosition = 0.25f;
    float zoomUnfocusedPosition = 0.25f;
    float manualZoomLerpSpeed = 0.2f;
    float autoZoomLerpSpeed = 0.2f;
    float scrollWheelStrength = 1.0f;
    float pinchStrength = 0.2f;
    float minLerpDistance = 0.0001f;
    float targetZoom = 0.0f;
    float currentZoom = 0.0f;
    float scrollTime = 0.0f;
    /// The target was last set by the player (wheel or pinch), not by a feature.
    bool playerDidSetZoom = false;
    float cameraSwitchDuration = 0.3f;
    engine::AnimationCurve cameraSwitchCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float cameraSwitchTime = 0.0f;
    float tallZoomAspectRatio = 0.75f;
    std::array<ZoomSettings, 2> cameraZooming;
    std::array<ZoomSettings, 2> cameraZoomingTall;
    CameraState cameraState = CameraState::WORLD_VIEW;
    ScreenState screenState = ScreenState::STANDARD;

    ZoomSettings& activeZoomSettings() { return GetSettings(cameraState, screenState); }

  private:
    /// The scratch pose of the rig active before the last switch.
    const CameraSettings* previousSettings_ = nullptr;
    CameraSettings startPose_;
};

}  // namespace sy
