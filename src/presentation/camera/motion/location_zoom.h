#pragma once
// LocationZoom: flies the world-map camera into a location and back. The flight in goes from the camera's
// pose to the pose of the location's marker camera (`MapTileLocation::lookAtMe`), along separate curves for
// height, ground position, rotation and lens, while the scene's light gives way to the location's own
// light where it has one; the map controller (`WorldPanning`, on the same object) is switched off for the
// flight and stays off while zoomed in. The flight back plays the same curves backwards and gives the
// camera back to the map controller. A tap on the map while zoomed in closes the location (which flies
// back).
//
// It gives every location of the map a marker when the map's locations are first there: a switched-off
// camera `markerDistance` back from the town along the map camera's heading, looking down at
// `markerPitch` degrees, with the lens `markerFieldOfView`.
//
// Authored fields: "duration", "yCurve", "zCurve", "rotationCurve", "fovCurve", "orthoCurve" (curves over
// 0..1 of the blend fraction), "lightSwitchDelay", "markerDistance", "markerPitch", "markerFieldOfView".
#include "core/containers/ranges.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {
class Camera;
class FieldReader;
class Light;
}  // namespace engine

namespace sy {

class LocationZoom;
class MapTileLocation;
class WorldPanning;

/// A recorded camera pose, and the blend between two by a zoom's curves.
struct CameraTransformSettings {
    engine::Ref<engine::Camera> camera;
    engine::Vector3 pos{0.0f};
    engine::Quaternion rot{1.0f, 0.0f, 0.0f, 0.0f};
    float fov = 60.0f;
    float ortho = 5.0f;
    FloatRange clipPlane{0.3f, 1000.0f};
    engine::Ref<LocationZoom> controller;

    CameraTransformSettings() = default;
    CameraTransformSettings(engine::Camera& from, LocationZoom* zoom);

    /// Puts this record's camera between this pose and `other`, by the controller's curves at `t`.
    void LerpTo(const CameraTransformSettings& other, float t) const;
    /// This record's camera takes `other`'s near and far clip.
    void UpdateClipPlane(const CameraTransformSettings& other) const;
};

class LocationZoom : public engine::Behaviour, public engine::ui::IPointerClickHandler {
  public:
    void Read(const engine::FieldReader& r);

    float duration = 0.8f;
    engine::AnimationCurve yCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve zCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve rotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve fovCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve orthoCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<WorldPanning> panning;
    engine::Ref<engine::Light> globalLight;
    float lightSwitchDelay = 0.2f;
    engine::Ref<engine::Light> newLight;
    CameraTransformSettings initialCameraSettings;
    float markerDistance = 40.0f;
    float markerPitch = 52.0f;
    float markerFieldOfView = 40.0f;

    /// The zoom of the scene (on the map controller's object), or null.
    static LocationZoom* Find();
    /// Flies into the location when it has a marker; whether a flight started.
    static bool ZoomToLocation(MapTileLocation& location);
    /// Flies into the location when it has a marker; whether a flight started.
    bool ZoomInto(MapTileLocation& location);
    /// Flies back on the scene's zoom; whether a flight started.
    static bool ReturnToNormal();

    /// Starts the flight in; false while the map controller is off (a flight is under way or done).
    bool DoZoom(engine::Camera& marker, engine::Light* light);
    /// Starts the flight back; false while the map controller is on.
    bool UnZoom();
    /// The map controller's camera.
    engine::Camera* cam() const;
    /// In flight or zoomed in: the map controller is off.
    bool isZoomed() const;
    /// A flight in or back is under way.
    bool isFlying() const { return flights_ > 0; }
    /// Gives every location of the map without a marker one (see above); how many it placed.
    int PlaceMarkers();

    void OnPointerClick(engine::ui::PointerEventData& e) override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { flights_ = 0; }  // its flights end with it

  private:
    engine::Routine FlyIn(CameraTransformSettings marker);
    engine::Routine FlyBack(CameraTransformSettings start);

    engine::Vector3 cameraLocalPosition_{0.0f};
    engine::Quaternion cameraLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool markersPlaced_ = false;
    int flights_ = 0;
};

}  // namespace sy
