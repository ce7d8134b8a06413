#pragma once
// The real GL device for picture tests, drawing into a hidden window of SDL's offscreen video driver, so
// pictures need no display. A suite opens one in SetUpTestSuite and skips its tests, with the reason,
// where no OpenGL 3.3 context can be had.
#include <memory>
#include <string>

#include "engine/render/gl/gl_render_device.h"

namespace testing_support {

/// A device whose default frame is `width` x `height` pixels, without vsync; nullptr with the reason in
/// `error` when no context can be made.
std::unique_ptr<engine::GlRenderDevice> OpenOffscreenGl(int width, int height, std::string& error);

}  // namespace testing_support
