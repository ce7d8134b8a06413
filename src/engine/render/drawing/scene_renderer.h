#pragma once
// SceneRenderer: draws the scene each frame with a render device. It collects the enabled renderers on
// active objects, adds the meshes queued with DrawMesh/DrawMeshInstanced since the last frame, and draws
// every enabled camera in depth order (each sees the layers of its culling mask), with the active render
// settings and the light of those layers (see Light). Camera::onPreRender is raised for each camera just
// before it draws.
//
// The application makes one for its device and calls RenderFrame() in the engine's render phase.
#include <memory>
#include <span>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/render/assets/image.h"
#include "engine/render/device/render_device.h"
#include "engine/render/drawing/draw_list.h"

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class NullRenderDevice;
class Renderer;

class SceneRenderer {
  public:
    explicit SceneRenderer(RenderDevice& device);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// The scene renderer alive now (the latest made), or nullptr.
    static SceneRenderer* Current();

    RenderDevice& device() const { return device_; }

    /// One whole frame: BeginFrame, every camera, EndFrame.
    void RenderFrame();
    /// Frames that nobody sees (an offscreen run that keeps at most its last picture) do all their work
    /// but draw on a null device of the same size: software GL would spend most of the run on pixels that
    /// are thrown away. The device draws again once this is off.
    void SetUnseenFrames(bool on);
    /// Something reads the frames back (a recording): while any reader holds this, frames are drawn on the
    /// real device even when they would go unseen. Calls pair up: true adds a reader, false removes one.
    void SetFramesRead(bool reading);
    /// Draws one camera now into an image of its pixel size (into its target texture when it has one);
    /// false when the device cannot read back.
    bool RenderToImage(Camera& camera, Image& out);
    /// Draws every camera of the screen (those without a texture of their own) now, in depth order, into
    /// `target`, and reads it back; false when the device cannot read back.
    bool RenderCamerasToImage(const std::shared_ptr<RenderTexture>& target, Image& out);

    /// Draws a mesh in the next frame, for every camera that sees `layer`. The mesh, material and block must
    /// live until then; the matrices are copied.
    void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& matrix, int layer = 0,
                  const MaterialPropertyBlock* block = nullptr, bool castShadows = true);
    void DrawMeshInstanced(const Mesh& mesh, const Material& material, std::span<const Matrix4x4> matrices,
                           const MaterialPropertyBlock* block = nullptr, bool castShadows = true,
                           int layer = 0);

    /// Raised in each frame after every camera has drawn and before the frame is shown: what lies over the
    /// whole frame (the UI's screen-space canvases) draws here.
    static Event<RenderDevice&> onAfterCameras;
    /// Raised last in each frame, once everything is drawn and before it is shown: a picture of the
    /// whole frame is taken here.
    static Event<RenderDevice&> onFrameFinished;

    /// What the last frame drew.
    const RenderStats& stats() const { return device_.stats(); }

  private:
    void Collect();
    Lighting CurrentLighting() const;

    RenderDevice& device_;
    std::unique_ptr<NullRenderDevice> unseen_;  // set while frames go unseen
    int frameReaders_ = 0;
    DrawList list_;
    // Kept from frame to frame so that walking them allocates nothing.
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameraList_;
    std::vector<Ref<Camera>> cameraHandles_;
    SceneRenderer* previous_ = nullptr;
};

}  // namespace engine
