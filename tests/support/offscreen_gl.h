#pragma once
// The real GL device for picture tests, drawing into a hidden window of SDL's offscreen video driver, so
// pictures need no display. A suite opens one in SetUpTestSuite and skips its tests, with the reason,
// where no OpenGL 3.3 context can be had.
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/image.h"

namespace testing_support {

/// A device whose default frame is `width` x `height` pixels, without vsync; nullptr with the reason in
/// `error` when no context can be made.
std::unique_ptr<engine::GlRenderDevice> OpenOffscreenGl(int width, int height, std::string& error);

/// Draws every overlay canvas (laid out first) over `background` into a `width` x `height` picture, keeps
/// it as `artefact` (a PNG path; its folders are made) and returns it; an empty picture (and a failed
/// expectation) when it cannot be read back.
engine::Image DrawOverlays(engine::GlRenderDevice& device, int width, int height,
                           const engine::Color& background, const std::string& artefact);

}  // namespace testing_support
