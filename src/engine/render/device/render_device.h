#pragma once
// RenderDevice: what the engine draws through. A frame is BeginFrame, one RenderCamera per camera (lowest
// depth first), EndFrame. The OpenGL device draws; the null device does the same CPU work and counts.
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/assets/image.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/view/camera_params.h"

namespace engine {

class RenderTexture;

/// Counts of the current frame (reset by BeginFrame).
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;  // batches sent, one per single item or per instanced batch
    int instances = 0;  // meshes drawn, counting every instance
    int triangles = 0;
    int culled = 0;  // single items outside a camera's frustum
    // The shadow map pass, counted apart from the camera's own draws.
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;
};

/// The fog, ambient and light values one camera draws with.
struct Lighting {
    RenderSettings settings;
    DirectionalLight light;
    /// Texels along each edge of the light's shadow map; 0 draws no shadows.
    int shadowResolution = 0;
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    /// True for the device that draws nothing.
    virtual bool IsNull() const = 0;
    /// Pixels of the frame (the window's drawable area).
    virtual Vector2Int FrameSize() const = 0;

    virtual void BeginFrame() = 0;
    /// Draws what the camera sees of `list` into its target texture, or into the frame when it has none.
    /// The camera's targetSize is taken from that target, whatever it held.
    virtual void RenderCamera(const CameraParams& camera, const DrawList& list, const Lighting& lighting) = 0;
    /// Finishes the frame and shows it (the window, when there is one).
    virtual void EndFrame() = 0;

    /// The last frame drawn, read back into `out`; false (and a logged error) when it cannot be read.
    virtual bool ReadFrame(Image& out) = 0;
    /// The contents of a render texture.
    virtual bool ReadTexture(const RenderTexture& texture, Image& out) = 0;

    const RenderStats& stats() const { return stats_; }
    /// Whether single draws that repeat one mesh and material go as one instanced draw (the default);
    /// off, every item is a draw of its own, as a picture to compare against.
    void SetInstanceRepeats(bool on) { instanceRepeats_ = on; }

  protected:
    RenderStats stats_;
    bool instanceRepeats_ = true;
};

}  // namespace engine
