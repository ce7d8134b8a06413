/*
 * Poses a marker each frame in two stages: a base position, at its parent's origin or offset from
 * an anchor, and then an eased slide that depends on where that base falls on the screen. Place
 * runs both stages, taking its goal from GetOffsetForScreenPos and easing it through Smooth. The
 * current slide and its speed live in prevSideOffset and moveVelocity between frames.
 */
#include "presentation/camera/facing/camera_facing_billboard_with_offset.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(CameraFacingBillboardWithOffset);

namespace billboard_offset_detail {

float FractionPast(float v, const FloatRange& range) {
    const float span = range.to - range.from;
    // An empty or reversed range acts as a step at its start instead of dividing by zero or a
    // negative span.
    if (span <= 1e-6f) return v < range.from ? 0.0f : 1.0f;
    return std::clamp((v - range.from) / span, 0.0f, 1.0f);
}

}  // namespace billboard_offset_detail

void CameraFacingBillboardWithOffset::Read(const engine::FieldReader& r) {
    r.Read("offset", offset);
    r.Read("offsetForScreenPos", offsetForScreenPos);
    r.Read("extents", extents);
    r.Read("extremeExtents", extremeExtents);
    r.Read("moveTime", moveTime);
}

void CameraFacingBillboardWithOffset::Awake() {
    // A camera assigned beforehand is kept. Place does not look for the main camera itself, so it
    // does nothing while this reference is empty.
    if (!m_Camera) m_Camera = engine::Camera::main();
}

void CameraFacingBillboardWithOffset::LateUpdate() {
    Place(engine::Time::deltaTime());
}

engine::Vector3 CameraFacingBillboardWithOffset::GetOffsetForScreenPos(const engine::Vector3& v) const {
    using billboard_offset_detail::FractionPast;
    // With extents of 1/3 to 2/3, x = 0.5 gives fraction 0.5 and no slide, x = 0.6 gives 0.8 and
    // so 0.6 of the offset, and from 2/3 on the slide is full.
    const float fx = FractionPast(v.x, extents);
    const float fy = FractionPast(v.y, extents);
    return {(2.0f * fx - 1.0f) * offsetForScreenPos.x, (2.0f * fy - 1.0f) * offsetForScreenPos.y,
            offsetForScreenPos.z};
}

int CameraFacingBillboardWithOffset::SidesOf(const engine::Vector3& v, const FloatRange& range) {
    int sides = MIDDLE;
    if (v.x < range.from) sides |= LEFT;
    if (v.x > range.to) sides |= RIGHT;
    if (v.y < range.from) sides |= BOTTOM;
    if (v.y > range.to) sides |= TOP;
    return sides;
}

engine::Vector3 CameraFacingBillboardWithOffset::GetOffsetForScreenPosEightPosition(
    const engine::Vector3& v) {
    const int inner = SidesOf(v, extents);
    const int outer = SidesOf(v, extremeExtents);
    int side = MIDDLE;
    // Each axis is settled on its own. With the default ranges, x = 0.75 is past both and takes
    // RIGHT; x = 0.7 is past extents only, so the earlier side stays and the marker does not flip
    // back and forth at a border.
    for (const int pair : {VERTICAL, HORIZONTAL}) {
        // Both tests agree: take them; otherwise the marker is in the band between and keeps its side.
        side |= (inner & pair) == (outer & pair) ? (inner & pair) : (currentSide & pair);
    }
    currentSide = side;
    engine::Vector3 goal{0.0f};
    if (side & LEFT) goal.x = -offsetForScreenPos.x;
    if (side & RIGHT) goal.x = offsetForScreenPos.x;
    if (side & BOTTOM) goal.y = -offsetForScreenPos.y;
    if (side & TOP) goal.y = offsetForScreenPos.y;
    return goal;
}

engine::Vector3 CameraFacingBillboardWithOffset::Smooth(const engine::Vector3& goal, float dt) {
    // SmoothDamp updates the axis's speed in moveVelocity, which has to survive until the next
    // frame for the motion to stay smooth.
    for (int i = 0; i < 3; ++i)
        prevSideOffset[i] =
            engine::Mathf::SmoothDamp(prevSideOffset[i], goal[i], moveVelocity[i], moveTime, dt);
    return prevSideOffset;
}

void CameraFacingBillboardWithOffset::Place(float deltaTime) {
    const engine::Camera* cam = m_Camera.Get();
    if (!cam) return;
    engine::Transform& t = transform();
    const engine::Transform& eye = cam->transform();
    // Starting afresh drops the slide added last frame; otherwise it would pile up frame after
    // frame.
    t.localPosition = engine::Vector3(0.0f);
    // Parallel to the screen: our faces show on the backward side, so the object looks where the camera
    // looks.
    t.SetRotation(engine::LookRotation(eye.forward(), eye.up()));
    if (const engine::Transform* anchor = rotateAroundPosition.Get()) {
        // The offset is turned by the line of sight to the anchor, not by the camera's own
        // rotation, so it keeps its place relative to that line as the anchor crosses the view.
        engine::Vector3 d = anchor->position() - eye.position();
        d = glm::dot(d, d) < 1e-10f ? eye.forward() : glm::normalize(d);
        t.SetPosition(anchor->position() + engine::LookRotation(d) * offset);
    }
    // Measured before the slide is added, so the slide does not feed back into its own goal. Only
    // the slide is eased; the base follows the anchor at once.
    const engine::Vector3 v = cam->WorldToViewportPoint(t.position());
    t.SetPosition(t.position() + Smooth(GetOffsetForScreenPos(v), deltaTime));
}

}  // namespace sy
