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
};

}  // namespace engine
