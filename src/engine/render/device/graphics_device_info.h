#pragma once
// GraphicsDeviceInfo: the GPU's name and the graphics API's version text as the driver reports them
// ("llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Core Profile) Mesa 22.3.6"); empty until a drawing device
// has started (and for the null device).
#include <string>

namespace engine {

class GraphicsDeviceInfo {
  public:
    static const std::string& graphicsDeviceName();
    static const std::string& graphicsDeviceVersion();
    /// Set by the device that starts the driver.
    static void Set(std::string name, std::string version);
};

}  // namespace engine
