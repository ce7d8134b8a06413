#pragma once
// The real OpenGL device on SDL's "offscreen" driver, for tests that draw pictures: a hidden window of the
// given size without vsync. Null (with the reason in `error`) where no OpenGL 3.3 context exists.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/gl/gl_render_device.h"

namespace testing_support {

inline std::unique_ptr<engine::GlRenderDevice> CreateOffscreenGl(int width, int height, std::string* error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return engine::GlRenderDevice::Create(options, error);
}

}  // namespace testing_support
