/*
 * Turns an object along the line from the camera to it, using the assigned camera or else the main
 * one, and leaves it as it is when there is neither.
 */
#include "presentation/camera/facing/camera_facing_billboard.h"

#include <glm/geometric.hpp>

#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(CameraFacingBillboard);

engine::Quaternion CameraFacingBillboard::FacingRotation(const engine::Camera& camera,
                                                         const engine::Vector3& position) {
    const engine::Transform& eye = camera.transform();
    engine::Vector3 along = position - eye.position();
    // At the camera's own position there is no direction to normalize, so the camera's forward
    // stands in.
    if (glm::dot(along, along) < 1e-10f) along = eye.forward();
    return engine::LookRotation(glm::normalize(along), eye.up());
}

void CameraFacingBillboard::Face() {
    const engine::Camera* cam = m_Camera.Get();
    if (!cam) cam = engine::Camera::main();
    if (!cam) return;
    transform().SetRotation(FacingRotation(*cam, transform().position()));
}

}  // namespace sy
