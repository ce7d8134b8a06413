/*
 * Brackets one camera's draw with two static camera notices: the first saves the global fog flag
 * and clears it, the second writes the saved value back. The notices are not tied to one camera,
 * so each handler compares the sender with the camera found in Awake.
 */
#include "presentation/camera/camera_disable_fog.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(CameraDisableFog);

void CameraDisableFog::Awake() {
    camera_ = gameObject().GetComponent<engine::Camera>();
}

void CameraDisableFog::OnEnable() {
    preRender_ = engine::Camera::onPreRender.Subscribe([this](engine::Camera& c) { BeforeRender(c); });
    postRender_ = engine::Camera::onPostRender.Subscribe([this](engine::Camera& c) { AfterRender(c); });
}

void CameraDisableFog::OnDisable() {
    preRender_.Reset();
    postRender_.Reset();
    // Switched off mid-frame: the fog is not left off for the cameras after it.
    if (switchedOff_) engine::RenderSettings::Active().fog = fogState;
    switchedOff_ = false;
}

void CameraDisableFog::BeforeRender(engine::Camera& camera) {
    if (&camera != camera_.Get()) return;
    engine::RenderSettings& settings = engine::RenderSettings::Active();
    fogState = settings.fog;
    settings.fog = false;
    switchedOff_ = true;
}

void CameraDisableFog::AfterRender(engine::Camera& camera) {
    // Enabled between the two notices, the component has saved nothing yet, and without the flag
    // test it would write a stale fogState over the scene's setting.
    if (&camera != camera_.Get() || !switchedOff_) return;
    engine::RenderSettings::Active().fog = fogState;
    switchedOff_ = false;
}

}  // namespace sy
