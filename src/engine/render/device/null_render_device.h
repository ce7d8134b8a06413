#pragma once
// NullRenderDevice: draws nothing, but sorts and batches as the real device does and records what it
// would have drawn, for headless runs and tests.
#include <vector>

#include "engine/render/device/render_device.h"
#include "engine/render/drawing/draw_batcher.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
  public:
    explicit NullRenderDevice(Vector2Int frameSize = {1280, 720}) : frameSize_(frameSize) {}

    bool IsNull() const override { return true; }
    Vector2Int FrameSize() const override { return frameSize_; }
    void SetFrameSize(Vector2Int size) { frameSize_ = size; }

    void BeginFrame() override;
    void RenderCamera(const CameraParams& camera, const DrawList& list, const Lighting& lighting) override;
    void EndFrame() override {}

    /// An image of the frame's size filled with the last clear colour (there are no pixels to read).
    bool ReadFrame(Image& out) override;
    bool ReadTexture(const RenderTexture& texture, Image& out) override;

    /// Every batch of the current frame, in draw order, all cameras one after another. The pointers inside
    /// are only valid until the draw list changes.
    const std::vector<DrawBatch>& frameBatches() const { return frameBatches_; }
    /// Whether to keep frameBatches (off for benchmarks).
    void SetRecording(bool on) { recording_ = on; }

  private:
    Vector2Int frameSize_;
    DrawBatcher batcher_;
    std::vector<DrawBatch> frameBatches_;
    Color lastClear_ = Color::Black();
    bool recording_ = true;
};

}  // namespace engine
