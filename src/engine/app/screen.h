#pragma once
// Screen: the size and orientation of the game's drawable area (the window, or the headless frame).
namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    /// Landscape when wider than tall, else portrait (a desktop window has no sensor).
    static ScreenOrientation orientation();
    /// Set by the application when the window (or the headless frame) changes size.
    static void SetSize(int width, int height, float dpi = 96.0f);
    static bool fullScreen();
    static void SetFullScreen(bool value);

    /// Asks for the frame to be drawn at `width` x `height` pixels and shown stretched over the drawable
    /// area (a phone's lower rendering resolution). The window keeps its size, and so do width() and
    /// height(), which input and layout use; only the drawing gets coarser.
    static void SetResolution(int width, int height);
    /// The share of the drawable area's pixels along each edge that the frame is drawn at (0 < s <= 1).
    static float renderScale();
};

}  // namespace engine
