#pragma once
// GlRenderDevice: draws through OpenGL 3.3 core (libepoxy) in an SDL2 window. With the SDL video driver
// "offscreen" it needs no display. Every camera draws into the device's own frame buffer, which is copied to
// the window at EndFrame, so the last frame can still be read back after it was shown.
#include <memory>
#include <string>

#include "engine/render/device/render_device.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "switchyard";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
};

class GlRenderDevice final : public RenderDevice {
  public:
    /// The window and its context; nullptr with the reason in `error` when either cannot be made.
    static std::unique_ptr<GlRenderDevice> Create(const WindowOptions& options, std::string* error = nullptr);
    /// True once this process has tried to start the GL driver (its software driver keeps some
    /// allocations to the end of the process, which leak checkers then report).
    static bool AnyCreated();
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    /// The window, for the code that handles its events and full-screen switch.
    SDL_Window* window() const;
    /// "OpenGL version | renderer", for the log.
    std::string Description() const;

    bool IsNull() const override { return false; }
    Vector2Int FrameSize() const override;
    void BeginFrame() override;
    void RenderCamera(const CameraParams& camera, const DrawList& list, const Lighting& lighting) override;
    void EndFrame() override;
    bool ReadFrame(Image& out) override;
    bool ReadTexture(const RenderTexture& texture, Image& out) override;

  private:
    struct Impl;
    explicit GlRenderDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
