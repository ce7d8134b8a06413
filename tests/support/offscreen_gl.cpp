/*
 * Gives tests a hidden GL device and reads what it draws back as an image, also saved as a PNG to
 * look at. Open the device first, then pass it to one of the two drawing helpers: one draws only
 * the UI overlays into a texture of its own, the other a renderer's whole frame.
 */
#include "support/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/drawing/scene_renderer.h"
#include "engine/ui/core/canvas.h"

namespace testing_support {
namespace {

void Keep(const engine::Image& picture, const std::string& artefact) {
    const std::filesystem::path path(artefact);
    // A bare file name has no folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    engine::WritePng(picture, path.string());
}

}  // namespace

std::unique_ptr<engine::GlRenderDevice> OpenOffscreenGl(int width, int height, std::string& error) {
    // Must be set before the window is created, as SDL reads it when its video starts; the 1
    // replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return engine::GlRenderDevice::Create(options, &error);
}

engine::Image DrawOverlays(engine::GlRenderDevice& device, int width, int height,
                           const engine::Color& background, const std::string& artefact) {
    engine::ui::Canvas::ForceUpdateCanvases();
    auto target = std::make_shared<engine::RenderTexture>(width, height);
    engine::CameraParams cam = engine::ui::Canvas::OverlayCamera({width, height});
    cam.targetTexture = target;
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.backgroundColor = background;
    device.BeginFrame();
    engine::ui::Canvas::DrawOverlays(device, cam);
    device.EndFrame();
    engine::Image out;
    // EXPECT and not ASSERT, which needs a function returning void. After a failure the helper
    // therefore still saves and returns the image.
    EXPECT_TRUE(device.ReadTexture(*target, out)) << artefact;
    Keep(out, artefact);
    return out;
}

engine::Image DrawFrame(engine::SceneRenderer& renderer, engine::GlRenderDevice& device,
                        const std::string& artefact) {
    renderer.RenderFrame();
    engine::Image out;
    // Reads the device's own frame, where the overlay helper reads its texture.
    EXPECT_TRUE(device.ReadFrame(out)) << artefact;
    Keep(out, artefact);
    return out;
}

}  // namespace testing_support
