#pragma once
// WindowDriver: the window and its input as a platform driver, as the render device is for drawing. A
// driver owns the device that draws into its window, reads the window's events each frame (quit, focus,
// minimise, size, the full-screen key; the mouse, fingers, keys and typed text go to Input), switches
// full screen and gives fingers small ids. Application::Run only runs the frame loop over one.
// - SdlWindowDriver: an SDL window drawn by the GL device;
// - NullWindowDriver: no window and no events, drawn by the null device (headless runs and tests).
namespace engine {

class Engine;
class RenderDevice;

class WindowDriver {
  public:
    virtual ~WindowDriver() = default;

    /// The device that draws this driver's frames; it lives as long as the driver.
    virtual RenderDevice& device() = 0;
    /// True when nothing is shown (no window).
    virtual bool headless() const = 0;
    /// Reads what happened since the last call and passes it on: to the engine (focus, pause), to the
    /// application (quit), to Screen (size, full screen) and to Input.
    virtual void PollEvents(Engine& engine) = 0;
    /// Whether the window has the keyboard focus (always, without a window).
    virtual bool isFocused() const { return true; }
    /// Switches full screen; Screen::fullScreen() follows what the driver managed.
    virtual void SetFullScreen(bool on) = 0;
};

}  // namespace engine
