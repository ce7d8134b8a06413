#pragma once
// NullWindowDriver: no window. Frames go to the null device, no events arrive, and full screen is only
// remembered, so a headless run behaves like a window that nobody touches.
#include "engine/app/window_driver.h"
#include "engine/render/device/null_render_device.h"

namespace engine {

class NullWindowDriver final : public WindowDriver {
  public:
    NullWindowDriver() = default;
    explicit NullWindowDriver(Vector2Int frameSize) : device_(frameSize) {}

    RenderDevice& device() override { return device_; }
    bool headless() const override { return true; }
    void PollEvents(Engine&) override {}
    void SetFullScreen(bool on) override;

  private:
    NullRenderDevice device_;
};

}  // namespace engine
