/*
 * Gathers queued draws and those of the enabled renderers into one list and hands it to a render
 * device once per camera. RenderFrame collects, renders each active camera between its pre- and
 * post-render events, fires the frame events and then empties the list. The two image methods do
 * similar work outside that sequence: they swap the queued draws out first and back afterwards, so
 * these still reach the next frame.
 */
#include "engine/render/drawing/scene_renderer.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/object/ref.h"
#include "engine/render/assets/texture.h"
#include "engine/render/device/null_render_device.h"
#include "engine/render/device/quality_settings.h"
#include "engine/render/drawing/canvas_drawn_renderers.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"

namespace engine {

namespace {
SceneRenderer*& CurrentSlot() {
    static SceneRenderer* current = nullptr;
    return current;
}
}  // namespace

Event<RenderDevice&> SceneRenderer::onAfterCameras;
Event<RenderDevice&> SceneRenderer::onFrameFinished;

SceneRenderer::SceneRenderer(RenderDevice& device) : device_(device), previous_(CurrentSlot()) {
    CurrentSlot() = this;
}

SceneRenderer::~SceneRenderer() {
    if (CurrentSlot() == this) CurrentSlot() = previous_;
}

SceneRenderer* SceneRenderer::Current() {
    return CurrentSlot();
}

// The matrix is copied, but mesh, material and block are kept as pointers and must live until the
// list is cleared.
void SceneRenderer::DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& matrix, int layer,
                             const MaterialPropertyBlock* block, bool castShadows) {
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.matrix = matrix;
    item.block = block;
    item.layer = layer;
    item.castShadows = castShadows;
    list_.Add(item);
}

void SceneRenderer::DrawMeshInstanced(const Mesh& mesh, const Material& material,
                                      std::span<const Matrix4x4> matrices, const MaterialPropertyBlock* block,
                                      bool castShadows, int layer) {
    // The -1 leaves the queue to the material.
    list_.AddInstanced(&mesh, &material, matrices, layer, block, -1, castShadows);
}

void SceneRenderer::Collect() {
    // A renderer may not change the list of renderers while it submits, so walk a copy.
    std::vector<Renderer*>& renderers = renderers_;
    // The copy reuses the member's storage from earlier frames.
    renderers.assign(Renderer::enabledRenderers().begin(), Renderer::enabledRenderers().end());
    for (Renderer* r : renderers) {
        if (r->IsMarkedForDestroy() || canvas_drawn::IsMarked(*r)) continue;
        r->Submit(list_);
    }
}

namespace {
/// The settings and the light of a camera that sees the layers of `cameraMask`.
Lighting SceneLightingFor(std::uint32_t cameraMask) {
    Lighting l;
    l.settings = RenderSettings::Active();
    if (const Light* light = Light::activeFor(cameraMask)) {
        l.light = light->Value();
        // A resolution of 0 stands for a light without shadows.
        l.shadowResolution = light->shadows ? QualitySettings::current().shadowResolution : 0;
    } else {
        // The light's default is enabled, so having none must be stated.
        l.light.enabled = false;
    }
    return l;
}
}  // namespace

Lighting SceneRenderer::CurrentLighting() const {
    // All mask bits set: a light is looked for as if by a camera that sees every layer.
    return SceneLightingFor(0xFFFFFFFFu);
}

void SceneRenderer::RenderFrame() {
    // Runs once, before the cameras. A draw queued from a pre-render handler still joins the list,
    // for that camera and the ones after it.
    Collect();
    // The unseen device stands in only while nobody reads frames; one reader is enough to bring
    // the real device back.
    RenderDevice& device = unseen_ && frameReaders_ == 0 ? *unseen_ : device_;
    device.BeginFrame();
    // Handles, not pointers: a pre-render handler may destroy any camera, this one or a later one.
    Camera::allCameras(cameraList_);
    std::vector<Ref<Camera>>& handles = cameraHandles_;
    handles.assign(cameraList_.begin(), cameraList_.end());
    for (const Ref<Camera>& handle : handles) {
        Camera* camera = handle.Get();
        if (!camera) continue;
        Camera::onPreRender.Invoke(*camera);
        // Looked up again because the handler may have destroyed or disabled this camera. Its
        // parameters are read afterwards, so changes the handler made to it count in this frame.
        camera = handle.Get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        device.RenderCamera(camera->Params(), list_, SceneLightingFor(camera->cullingMask));
        Camera::onPostRender.Invoke(*camera);
    }
    onAfterCameras.Invoke(device);
    onFrameFinished.Invoke(device);
    device.EndFrame();
    // Also drops whatever the event handlers queued after the last camera.
    list_.Clear();
}

void SceneRenderer::SetUnseenFrames(bool on) {
    if (!on) {
        unseen_.reset();
    } else if (!unseen_) {
        unseen_ = std::make_unique<NullRenderDevice>(device_.FrameSize());
        unseen_->SetRecording(false);
    }
}

void SceneRenderer::SetFramesRead(bool reading) {
    // Counts readers, so they may overlap: after two starts and one stop, one remains. A surplus
    // stop is held at zero.
    frameReaders_ = std::max(0, frameReaders_ + (reading ? 1 : -1));
}

bool SceneRenderer::RenderToImage(Camera& camera, Image& out) {
    // Taken by value, so the target and rect set below leave the camera itself alone.
    CameraParams params = camera.Params();
    std::shared_ptr<RenderTexture> target = params.targetTexture;
    if (!target) {
        const Rect r = params.pixelRect();
        // At least one pixel each way, even for an empty view.
        target = std::make_shared<RenderTexture>(std::max(1, static_cast<int>(r.width)),
                                                 std::max(1, static_cast<int>(r.height)));
        params.targetTexture = target;
        // The texture is already as large as the view, so the view must fill it: a camera covering
        // half of an 800 pixel wide screen gets a 400 pixel wide texture, not half of one.
        params.rect = Rect{0, 0, 1, 1};
    }
    // Queued draws stay queued for the frame; this view uses a list of its own.
    DrawList queued;
    std::swap(queued, list_);
    Collect();
    Camera::onPreRender.Invoke(camera);
    device_.RenderCamera(params, list_, SceneLightingFor(camera.cullingMask));
    Camera::onPostRender.Invoke(camera);
    // Emptied before the swap, so this view's draws do not leak into the frame's queue.
    list_.Clear();
    std::swap(queued, list_);
    return device_.ReadTexture(*target, out);
}

bool SceneRenderer::RenderCamerasToImage(const std::shared_ptr<RenderTexture>& target, Image& out) {
    if (!target) return false;
    DrawList queued;
    std::swap(queued, list_);
    Collect();
    Camera::allCameras(cameraList_);
    // A local vector, unlike in RenderFrame: a call from a camera handler would otherwise
    // overwrite the handles that loop is walking.
    std::vector<Ref<Camera>> handles(cameraList_.begin(), cameraList_.end());
    for (const Ref<Camera>& handle : handles) {
        Camera* camera = handle.Get();
        // A camera drawing into a texture of its own (a preview) is not part of the screen's picture.
        if (!camera || !camera->isActiveAndEnabled() || camera->targetTexture) continue;
        Camera::onPreRender.Invoke(*camera);
        camera = handle.Get();
        if (!camera) continue;
        CameraParams params = camera->Params();
        // All these cameras draw into the one target, in list order.
        params.targetTexture = target;  // the camera's own target is untouched
        device_.RenderCamera(params, list_, SceneLightingFor(camera->cullingMask));
        Camera::onPostRender.Invoke(*camera);
    }
    list_.Clear();
    std::swap(queued, list_);
    return device_.ReadTexture(*target, out);
}

}  // namespace engine
