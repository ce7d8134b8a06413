/*
 * Keeps one object on another every frame: WorldSpaceFollow pins a screen element to the viewport
 * point of a world target, and FollowTransform copies a world position directly. Both work in
 * LateUpdate and leave their object where it is when the target is gone. The screen follower also
 * needs a camera.
 */
#include "ui/bubbles/world_space_follow.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"
#include "ui/bubbles/world_space_follow_container.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldSpaceFollow);
SY_REGISTER_COMPONENT(FollowTransform);

void WorldSpaceFollow::Start() {
    if (!worldCamera.IsAlive()) worldCamera = engine::Camera::main();
    if (transform().parent() == nullptr) {
        if (WorldSpaceFollowContainer* c = WorldSpaceFollowContainer::instance())
            transform().SetParent(&c->transform(), false);
    }
}

void WorldSpaceFollow::LateUpdate() {
    const engine::Transform* t = targetTransform.Get();
    const engine::Camera* cam = worldCamera.Get();
    if (!t || !cam) return;
    const engine::Vector3 v = cam->WorldToViewportPoint(t->position() + worldSpaceOffset);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(gameObject());
    // Equal anchors with a zero offset make the point a fraction of the parent: (0.5, 0.25) is
    // half way across and a quarter up at whatever size the parent has.
    rt.SetAnchors({v.x, v.y}, {v.x, v.y});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    if (doScale) {
        const WorldSpaceFollowContainer* c = WorldSpaceFollowContainer::instance();
        transform().localScale =
            engine::Vector3(scaleOverDistanceCurve.GetValueInverse(c ? c->CameraZoom() : 1.0f));
    }
}

void FollowTransform::LateUpdate() {
    const engine::Transform* t = targetTransform.Get();
    if (!t) return;
    transform().SetPosition(t->position() + worldSpaceOffset);
    if (copyScale) transform().localScale = t->lossyScale();
}

}  // namespace sy
