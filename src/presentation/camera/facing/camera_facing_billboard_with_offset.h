#pragma once
// CameraFacingBillboardWithOffset: a marker that lies parallel to the screen and, optionally, stands at an
// offset from an anchor as seen from the camera (the offset turns with the line of sight, so "up" stays
// up on the screen). Near the screen's edges it slides by up to `offsetForScreenPos` toward the edge it is
// near, easing there over `moveTime`, so a bubble beside an object keeps clear of the screen's border.
//
// Authored fields: "offset", "offsetForScreenPos", "extents" and "extremeExtents" ({"from", "to"} in
// viewport units), "moveTime" (seconds).
#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class CameraFacingBillboardWithOffset : public engine::Behaviour {
  public:
    /// Which sides of the screen the marker is near (bits).
    enum ScreenSide : int {
        MIDDLE = 0,
        TOP = 2,
        BOTTOM = 4,
        RIGHT = 8,
        LEFT = 16,
        TOP_RIGHT = TOP | RIGHT,
        BOTTOM_RIGHT = BOTTOM | RIGHT,
        TOP_LEFT = TOP | LEFT,
        BOTTOM_LEFT = BOTTOM | LEFT,
        VERTICAL = TOP | BOTTOM,
        HORIZONTAL = RIGHT | LEFT,
    };

    void Read(const engine::FieldReader& r);

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Transform> rotateAroundPosition;
    engine::Vector3 offset{0.0f};
    engine::Vector3 offsetForScreenPos{0.0f};
    FloatRange extents{1.0f / 3.0f, 2.0f / 3.0f};
    FloatRange extremeExtents{0.26666668f, 0.73333335f};
    float moveTime = 0.1f;
    engine::Vector3 prevSideOffset{0.0f};
    engine::Vector3 moveVelocity{0.0f};
    int currentSide = MIDDLE;

    /// The sliding goal for a viewport position: proportional to how far it is past `extents`.
    engine::Vector3 GetOffsetForScreenPos(const engine::Vector3& viewport) const;
    /// The sliding goal by sides: a side is taken when the position is past both `extents` and
    /// `extremeExtents`, dropped when inside both, and kept in between (updates `currentSide`).
    engine::Vector3 GetOffsetForScreenPosEightPosition(const engine::Vector3& viewport);
    /// The side bits of a viewport position against a range.
    static int SidesOf(const engine::Vector3& viewport, const FloatRange& range);
    /// Poses the object for this frame, after `deltaTime` seconds.
    void Place(float deltaTime);

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Vector3 Smooth(const engine::Vector3& goal, float deltaTime);
};

}  // namespace sy
