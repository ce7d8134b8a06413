/*
 * Keeps a screen bubble near a world target, at a distance that depends on the zoom, and turns a
 * pointer toward that target. Start registers the bubble and subscribes to the states that hide
 * it; Update eases the visibility scale. LateUpdate carries the bubble along with the target's
 * movement, works out a wanted point, limits it and moves part of the way there. Positions are
 * viewport fractions, and the rectangle's anchors hold the bubble's position from one frame to the
 * next.
 */
#include "ui/bubbles/world_space_circle_follow.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "ui/bubbles/world_space_follow_container.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldSpaceCircleFollow);

using engine::Vector2;

namespace {
// Holds plain pointers without ownership: Start adds an entry and OnDestroy must remove it.
std::vector<WorldSpaceCircleFollow*>& All() {
    static std::vector<WorldSpaceCircleFollow*> all;
    return all;
}
float ZoomNow() {
    const WorldSpaceFollowContainer* c = WorldSpaceFollowContainer::instance();
    // Without a container the zoom counts as 1.
    return c ? c->CameraZoom() : 1.0f;
}
// The root of the size with the sign kept: 0.25 gives 0.5 and -0.25 gives -0.5. A plain root of a
// negative number would be NaN.
float SignedRoot(float v) {
    return (v < 0.0f ? -1.0f : 1.0f) * std::sqrt(std::abs(v));
}
}  // namespace

const std::vector<WorldSpaceCircleFollow*>& WorldSpaceCircleFollow::bubbles() {
    return All();
}

void WorldSpaceCircleFollow::Awake() {
    if (!worldCamera.IsAlive()) worldCamera = engine::Camera::main();
    transform().localScale = defaultScale_;
}

void WorldSpaceCircleFollow::Start() {
    // A bubble created without a parent joins the container; one placed under a parent stays
    // there.
    if (transform().parent() == nullptr) {
        if (WorldSpaceFollowContainer* c = WorldSpaceFollowContainer::instance())
            transform().SetParent(&c->transform(), false);
    }
    All().push_back(this);
    started_ = true;
    for (const SimpleStateRef& ref : invisibleInStates) {
        SimpleState* s = ref.state();
        if (!s) continue;
        stateSubs_.subs.push_back(
            s->OnGainedFocus.Subscribe([this](SimpleState&) { activeInState_ = false; }));
        stateSubs_.subs.push_back(s->OnLostFocus.Subscribe([this](SimpleState&) { activeInState_ = true; }));
        // A state that gained focus before the subscription will not announce it again, so its
        // present condition is read here.
        if (s->active()) activeInState_ = false;
    }
    // The first scale is set outright; the easing in Update applies to later changes.
    transform().localScale = isVisible() ? engine::Vector3(1.0f) : engine::Vector3(0.0f);
    defaultScale_ = transform().localScale;
}

void WorldSpaceCircleFollow::OnDestroy() {
    // The callbacks capture this, so they end before the object does.
    stateSubs_.subs.clear();
    if (started_) std::erase(All(), this);
}

Vector2 WorldSpaceCircleFollow::ToViewport(const engine::Vector3& world) const {
    const engine::Camera* cam = worldCamera.Get();
    if (!cam) return Vector2(0.5f);
    const engine::Vector3 v = cam->WorldToViewportPoint(world);
    return {v.x, v.y};
}

Vector2 WorldSpaceCircleFollow::TargetViewportPoint() const {
    const engine::Transform* t = targetTransform.Get();
    // With the target gone, the last known viewport point stands in for it.
    return t ? ToViewport(t->position() + worldSpaceOffset) : prevTargetPos_;
}

bool WorldSpaceCircleFollow::IsTargetOnScreen(float min, float max) const {
    const Vector2 v = TargetViewportPoint();
    return v.x >= min && v.x <= max && v.y >= min && v.y <= max;
}

float WorldSpaceCircleFollow::GetCurrentRotationAngle() const {
    const engine::ui::RectTransform* p = rotateToFace.Get();
    if (!p) return 0.0f;
    return glm::degrees(glm::eulerAngles(p->transform().localRotation).z);
}

float WorldSpaceCircleFollow::GetScaleValueForZoom() const {
    return scaleOverDistanceCurve.GetValueInverse(ZoomNow());
}

Vector2 WorldSpaceCircleFollow::ClampToScreenLimits(Vector2 p) const {
    return {std::clamp(p.x, viewportBounds.x, viewportBounds.x + viewportBounds.width),
            std::clamp(p.y, viewportBounds.y, viewportBounds.y + viewportBounds.height)};
}

// Pushes a point straight away from another by the missing distance times avoidStrength. With own
// (0.5, 0.5), other (0.6, 0.5), minimum 0.2 and strength 1, the gap of 0.1 is 0.1 short and the
// result is (0.4, 0.5).
Vector2 WorldSpaceCircleFollow::AvoidScreenPosition(Vector2 own, Vector2 other, float minimum) const {
    const Vector2 d = other - own;
    const float len = glm::length(d);
    if (len <= 0.0f || len >= minimum) return own;  // coinciding points are not moved
    return own - (d / len) * (minimum - len) * avoidStrength;
}

Vector2 WorldSpaceCircleFollow::AvoidCities(Vector2 p) const {
    const WorldSpaceFollowContainer* c = WorldSpaceFollowContainer::instance();
    if (!c) return p;
    // Each city works on the result of the one before, so the order matters, and a later push can
    // bring the point nearer to an earlier city.
    for (const engine::Vector3& city : c->connectedCities)
        p = AvoidScreenPosition(p, ToViewport(city), MinDistToCityLocation);
    return p;
}

Vector2 WorldSpaceCircleFollow::AvoidBubbles(Vector2 p) const {
    const float zoom = ZoomNow();
    for (const WorldSpaceCircleFollow* other : All()) {
        if (other == this || !other->isVisible()) continue;
        const Vector2 o = engine::ui::RectTransform::Of(other->gameObject()).anchorMin();
        p = AvoidScreenPosition(p, o, zoom != 0.0f ? MinDistToOtherBubble / zoom : MinDistToOtherBubble);
    }
    return p;
}

void WorldSpaceCircleFollow::Update() {
    const engine::Vector3 target = isVisible() ? engine::Vector3(1.0f) : engine::Vector3(0.0f);
    // Covers a tenfold share of the frame time: about a sixth of the gap at 60 frames a second,
    // and all of it from 0.1 seconds on. The cap prevents overshoot.
    const float f = std::min(engine::Time::deltaTime() * 10.0f, 1.0f);
    defaultScale_ += (target - defaultScale_) * f;
}

void WorldSpaceCircleFollow::LateUpdate() {
    if (!targetTransform.IsAlive()) return;
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(gameObject());
    const Vector2 t = TargetViewportPoint();
    // Adding the target's own movement first means that the easing below closes just the remaining
    // gap, and the bubble does not trail when the camera pans.
    const Vector2 c = rt.anchorMin() + (t - prevTargetPos_);
    prevTargetPos_ = t;
    const Vector2 toTarget = t - c;
    // Bubble and target in one place have no direction: the bubble keeps to the side it was on.
    if (glm::length(toTarget) > 1e-6f) lastDirection_ = glm::normalize(toTarget);
    // Steps back from the target along the line to the bubble. With the target at (0.5, 0.5),
    // direction (1, 0) and distance 0.1, the wanted point is (0.4, 0.5).
    const Vector2 wanted = t - lastDirection_ * distanceFromTarget.GetValue(ZoomNow());
    Vector2 p = ClampToScreenLimits(wanted);
    // Runs after the clamp, so a push from a city may carry the point outside viewportBounds
    // again.
    p = AvoidCities(p);
    if (const WorldSpaceFollowContainer* container = WorldSpaceFollowContainer::instance())
        p = container->GetPositionInPanel(p, avoidContainerEdgeStrength);
    // With lerpSpeed 5, a 0.1 second frame covers half the gap. The cap at 1 stops a long frame
    // from passing the goal.
    const float k = std::min(engine::Time::deltaTime() * lerpSpeed, 1.0f);
    const Vector2 next = c + (p - c) * k;
    switch (hideCircleState) {
        case HideState::WhenCentred:
            // Both position tests use the wanted point, before clamping, avoidance and easing, so
            // those adjustments do not affect the hiding.
            hiddenDueToPosition_ = glm::length(wanted - Vector2(0.5f)) < hideWhenWithinDistanceFromCenter;
            break;
        case HideState::WhenOnScreen:
            hiddenDueToPosition_ = wanted.x >= VIEWPORT_MIN && wanted.x <= VIEWPORT_MAX &&
                                   wanted.y >= VIEWPORT_MIN && wanted.y <= VIEWPORT_MAX;
            break;
        case HideState::Never:
            hiddenDueToPosition_ = false;
            break;
    }
    // Equal anchors pin the rectangle to one viewport point, which the next LateUpdate reads back
    // through anchorMin. Other code that moves the anchors therefore moves the bubble's starting
    // point.
    rt.SetAnchors(next, next);
    rt.SetAnchoredPosition({0.0f, 0.0f});
    TurnPointer(t, next);
    if (doScale) transform().localScale = defaultScale_ * GetScaleValueForZoom();
}

void WorldSpaceCircleFollow::TurnPointer(Vector2 target, Vector2 anchor) {
    engine::ui::RectTransform* pointer = rotateToFace.Get();
    if (!pointer) return;
    const engine::Camera* cam = worldCamera.Get();
    const float aspect = cam ? cam->aspect() : 1.0f;
    const Vector2 d = target - anchor;
    // Viewport x and y cover different pixel lengths, so x is multiplied by the aspect ratio;
    // without that, the angle would be off on a screen that is not square.
    const float angle = glm::degrees(std::atan2(d.y, d.x * aspect));
    // The pointer's unrotated direction is up: a target straight above gives 90 degrees and hence
    // no rotation, one to the right gives 0 and a turn of -90.
    pointer->transform().localRotation =
        glm::angleAxis(glm::radians(angle - 90.0f), engine::Vector3(0, 0, 1));
    // Moves the pointer around the bubble as well as turning it. The root raises small cosines, so
    // the path bulges beyond an ellipse toward a box.
    if (squareRotation != Vector2(0.0f)) {
        const float a = glm::radians(angle + 90.0f);
        pointer->SetAnchoredPosition(
            {squareRotation.x * std::sin(a), squareRotation.y * SignedRoot(std::cos(a))});
    }
    if (extendLineLength) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        const engine::ui::Canvas* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
        const float pixel = canvas ? canvas->scaleFactor() : 1.0f;
        const float scale = GetScaleValueForZoom();
        // Pixels are turned into canvas units, then divided by the zoom scale to offset the
        // bubble's own scaling. A gap of 100 pixels with scaleFactor 2 and zoom scale 0.5 gives
        // 50, then a length of 100.
        const float length = glm::length(Vector2(d.x * w, d.y * h)) / (pixel > 0.0f ? pixel : 1.0f);
        pointer->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical,
                                           scale != 0.0f ? length / scale : length);
    }
}

}  // namespace sy
