/*
 * Keeps one interface camera per round and carries objects between camera views through viewport
 * coordinates, where x and y give the place on screen and z the distance in front of the camera.
 */
#include "presentation/camera/ui_camera.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "presentation/camera/camera_disable_fog.h"
#include "round/assembly/round_context.h"

namespace sy {

SY_REGISTER_COMPONENT(UICamera);

void UICamera::Awake() {
    if (!gameObject().GetComponent<CameraDisableFog>()) gameObject().AddComponent<CameraDisableFog>();
}

bool UICamera::isRenderingFog() const {
    const auto* fog = gameObject().GetComponent<CameraDisableFog>();
    return fog && fog->fogState;
}

// Offering the round's present camera again is harmless: it is set once more and the component
// stays.
bool UICamera::RegisterWith(RoundContext& round) {
    engine::Camera* own = gameObject().GetComponent<engine::Camera>();
    engine::Camera* present = round.uiCamera();
    if (present && present != own) {
        engine::Destroy(this);
        return false;
    }
    round.SetUiCamera(own);
    return own != nullptr;
}

engine::Camera* UICamera::SafeGetCamera(engine::Camera* uiCamera) {
    return uiCamera ? uiCamera : engine::Camera::main();
}

// The viewport point is taken before any reparenting. Joining `from` with the world pose kept,
// then `to` with the local pose kept, preserves the object's orientation relative to the camera.
// Going from 60 to 30 degrees halves the scale.
void UICamera::ConvertBetweenCameraSpace(engine::Transform& object, const engine::Camera& from,
                                         engine::Camera& to) {
    const engine::Vector3 v = from.WorldToViewportPoint(object.position());
    object.SetParent(const_cast<engine::Transform*>(&from.transform()), true);
    object.SetParent(&to.transform(), false);
    object.SetPosition(to.ViewportToWorldPoint(v));
    if (from.fieldOfView > 0.0f) object.localScale *= to.fieldOfView / from.fieldOfView;
}

// Apparent size falls with distance, so scale follows the depth ratio: from 20 to 5 it becomes a
// quarter. An object at or behind the camera's plane keeps its scale, which avoids dividing by
// zero or mirroring it.
void UICamera::ConvertCameraDepth(engine::Transform& object, const engine::Camera& camera, float depth) {
    const engine::Vector3 v = camera.WorldToViewportPoint(object.position());
    if (v.z > 1e-6f) object.localScale *= depth / v.z;
    object.SetPosition(camera.ViewportToWorldPoint({v.x, v.y, depth}));
}

void UICamera::ConvertBetweenCameraSpaceAtDepth(engine::Transform& object, const engine::Camera& from,
                                                engine::Camera& to, float depth) {
    ConvertBetweenCameraSpace(object, from, to);
    ConvertCameraDepth(object, to, depth);
}

}  // namespace sy
