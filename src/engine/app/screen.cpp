/*
 * Holds the drawable area's size, full screen flag and drawing scale for the whole process.
 * SetResolution turns a requested size into a scale and leaves the size alone.
 */
#include "engine/app/screen.h"

namespace engine {
namespace {
// The drawable area: one per process, like the window it describes.
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool fullScreen = false;
    float renderScale = 1.0f;
};
ScreenState g_screen;
}  // namespace

int Screen::width() {
    return g_screen.width;
}
int Screen::height() {
    return g_screen.height;
}
float Screen::dpi() {
    return g_screen.dpi;
}
ScreenOrientation Screen::orientation() {
    // A square area counts as landscape.
    return g_screen.width >= g_screen.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}
void Screen::SetSize(int width, int height, float dpi) {
    // Sizes stay at 1 or more, so ratios built on them have no zero divisor.
    g_screen.width = width > 0 ? width : 1;
    g_screen.height = height > 0 ? height : 1;
    g_screen.dpi = dpi;
}
bool Screen::fullScreen() {
    return g_screen.fullScreen;
}
void Screen::SetFullScreen(bool value) {
    g_screen.fullScreen = value;
}
void Screen::SetResolution(int width, int height) {
    // Long edges are compared, whichever way round the request is: on 1280x720, both 640x360 and
    // 360x640 give 0.5.
    const int along = g_screen.width >= g_screen.height ? g_screen.width : g_screen.height;
    const int asked = width >= height ? width : height;
    const float scale = along > 0 && asked > 0 ? static_cast<float>(asked) / static_cast<float>(along) : 1.0f;
    // Larger requests draw at full size, tiny ones at a tenth.
    g_screen.renderScale = scale < 0.1f ? 0.1f : (scale > 1.0f ? 1.0f : scale);
}
float Screen::renderScale() {
    return g_screen.renderScale;
}

}  // namespace engine
