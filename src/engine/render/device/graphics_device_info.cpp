/*
 * Holds two program-wide strings as static locals, created on first use and empty until Set is
 * called.
 */
#include "engine/render/device/graphics_device_info.h"

namespace engine {

namespace {
std::string& DeviceName() {
    static std::string name;
    return name;
}
std::string& DeviceVersion() {
    static std::string version;
    return version;
}
}  // namespace

const std::string& GraphicsDeviceInfo::graphicsDeviceName() {
    return DeviceName();
}

const std::string& GraphicsDeviceInfo::graphicsDeviceVersion() {
    return DeviceVersion();
}

// Assigns in place, so references handed out earlier show the new text.
void GraphicsDeviceInfo::Set(std::string name, std::string version) {
    DeviceName() = std::move(name);
    DeviceVersion() = std::move(version);
}

}  // namespace engine
