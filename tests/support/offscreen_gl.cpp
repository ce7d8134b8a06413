#include "support/offscreen_gl.h"

#include <cstdlib>

namespace testing_support {

std::unique_ptr<engine::GlRenderDevice> OpenOffscreenGl(int width, int height, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return engine::GlRenderDevice::Create(options, &error);
}

}  // namespace testing_support
