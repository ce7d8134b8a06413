/*
 * Serves two requests left in fields, a camera set-up and a template to place, on the next update.
 * Both end in Setup, which creates the texture once and then reuses it, so whatever shows that
 * texture keeps a valid picture source.
 */
#include "presentation/capture/capture_object_render.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/texture.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(CaptureObjectRender);

void CaptureObjectRender::Read(const engine::FieldReader& r) {
    if (!r.Has("attachPrefab")) return;
    const std::string path = r.Get<std::string>("attachPrefab");
    attachPrefab = engine::Resources::Load<engine::Prefab>(path);
    if (!attachPrefab) r.Fail("attachPrefab", "no object template at '" + path + "'");
}

void CaptureObjectRender::Setup() {
    if (!targetTexture)
        targetTexture = std::make_shared<engine::RenderTexture>(DEFAULT_TEXTURE_SIZE, DEFAULT_TEXTURE_SIZE);
    if (engine::Camera* camera = cameraToUse.Get()) camera->targetTexture = targetTexture;
}

engine::GameObject* CaptureObjectRender::CapturePrefab(const engine::Prefab& prefab) {
    engine::Transform* at = attachPosition.Get();
    if (!at) return nullptr;
    engine::GameObject& placed = engine::Instantiate(prefab, at);
    // The instance arrives with the template's own layers, so the layer is set after placing it.
    placed.SetLayerRecursively(at->gameObject().layer);
    Setup();
    return &placed;
}

void CaptureObjectRender::Update() {
    if (setup) {
        setup = false;
        Setup();
    }
    if (attachPrefab) {
        // The local pointer keeps the template alive during the call while the field is already
        // empty, so each request is tried once, even when there is no attachment point.
        const std::shared_ptr<const engine::Prefab> prefab = std::move(attachPrefab);
        attachPrefab.reset();
        CapturePrefab(*prefab);
    }
}

}  // namespace sy
