#pragma once
// SdlWindowDriver: an SDL window drawn by the GL device. Each frame it reads SDL's events: closing the
// window quits; focus, minimise and restore reach the engine; a new size reaches Screen; F11 switches
// full screen; the mouse, fingers (as small ids), keys and typed text reach Input. While it runs, the
// engine's Clipboard is the system's. Under SDL's offscreen video driver (pictures without a display)
// no events are read and the clipboard stays the process's own.
#include <memory>
#include <string>

#include "engine/app/finger_ids.h"
#include "engine/app/window_driver.h"
#include "engine/render/gl/gl_render_device.h"

namespace engine {

class SdlWindowDriver final : public WindowDriver {
  public:
    /// The window and its device; nullptr with the reason in `error` when either cannot be made.
    static std::unique_ptr<SdlWindowDriver> Create(const WindowOptions& options,
                                                   std::string* error = nullptr);
    ~SdlWindowDriver() override;

    RenderDevice& device() override { return *gl_; }
    GlRenderDevice& glDevice() { return *gl_; }
    bool headless() const override { return false; }
    void PollEvents(Engine& engine) override;
    bool isFocused() const override { return focused_; }
    void SetFullScreen(bool on) override;

  private:
    class SystemClipboard;
    /// Shows the pointer picture Cursor asks for, when it changed since the last frame.
    void ApplyCursor();
    explicit SdlWindowDriver(std::unique_ptr<GlRenderDevice> gl);

    std::unique_ptr<GlRenderDevice> gl_;
    std::unique_ptr<SystemClipboard> clipboard_;
    FingerIds fingers_;
    bool focused_ = true;
    bool offscreen_ = false;
    int cursorChanges_ = 0;
    void* cursor_ = nullptr;  // the SDL cursor made for the picture shown, or null for the system's
};

}  // namespace engine
