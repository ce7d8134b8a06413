/*
 * Batches each camera's draw list and counts the result without drawing it. BeginFrame clears the
 * counts and the recorded batches, and each RenderCamera adds to them. The last clear colour is
 * kept across frames, and ReadFrame fills its image with it.
 */
#include "engine/render/device/null_render_device.h"

#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"

namespace engine {

void NullRenderDevice::BeginFrame() {
    stats_ = RenderStats{};
    frameBatches_.clear();
}

void NullRenderDevice::RenderCamera(const CameraParams& cameraIn, const DrawList& list, const Lighting&) {
    // Copied because the target size is replaced before batching, whatever the caller put there.
    CameraParams camera = cameraIn;
    camera.targetSize = camera.targetTexture
                            ? Vector2Int(camera.targetTexture->width(), camera.targetTexture->height())
                            : frameSize_;
    // Clears of a render texture are left out, since lastClear_ stands for the frame alone.
    if (camera.clearFlags == CameraClearFlags::SolidColor && !camera.targetTexture) {
        lastClear_ = camera.backgroundColor;
    }
    batcher_.SetInstanceRepeats(instanceRepeats_);
    batcher_.Build(camera, list);
    ++stats_.cameras;
    stats_.culled += batcher_.culledCount();
    for (const DrawBatch& b : batcher_.batches()) {
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(b.count);
        // Three indices make a triangle: 10 instances of a 36-index mesh add 10 * 12 = 120.
        stats_.triangles += static_cast<int>(b.count * (b.mesh->indexCount() / 3));
    }
    // Copied out because the same batcher is built again for the next camera.
    if (recording_) {
        frameBatches_.insert(frameBatches_.end(), batcher_.batches().begin(), batcher_.batches().end());
    }
}

bool NullRenderDevice::ReadFrame(Image& out) {
    out = Image(frameSize_.x, frameSize_.y, Color32::FromColor(lastClear_));
    return true;
}

bool NullRenderDevice::ReadTexture(const RenderTexture& texture, Image& out) {
    out = Image(texture.width(), texture.height(), Color32(0, 0, 0, 255));
    return true;
}

}  // namespace engine
