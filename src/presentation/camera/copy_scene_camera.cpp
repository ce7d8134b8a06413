#include "presentation/camera/copy_scene_camera.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(CopySceneCamera);

void CopySceneCamera::OnEnable() {
    preRender_ = engine::Camera::onPreRender.Subscribe([this](engine::Camera& c) { BeforeRender(c); });
}

void CopySceneCamera::OnDisable() {
    preRender_.Reset();
}

void CopySceneCamera::BeforeRender(engine::Camera& camera) {
    // Only for a camera of the rig's own, and never tracking itself.
    if (!camera.transform().IsChildOf(transform())) return;
    const engine::Camera* scene = engine::Camera::main();
    if (!scene || scene->transform().IsChildOf(transform())) return;
    TrackCamera(scene);
    // The same lens too, so the sky's horizon lies where the scene's does at every zoom.
    camera.fieldOfView = scene->fieldOfView;
    camera.rect = scene->rect;
    camera.aspectOverride = scene->aspectOverride;
}

void CopySceneCamera::TrackCamera(const engine::Camera* camera) {
    if (!camera) return;
    const engine::Transform& from = camera->transform();
    engine::Transform& own = transform();
    engine::Transform* parent = own.parent();
    if (parent) own.SetParent(nullptr, true);
    own.SetPositionAndRotation(from.position(), from.rotation());
    own.localScale = from.lossyScale();
    if (parent) own.SetParent(parent, true);
}

}  // namespace sy
