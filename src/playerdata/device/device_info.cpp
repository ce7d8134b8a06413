#include "playerdata/device/device_info.h"

#include <unistd.h>

#include <fstream>

namespace sy {

namespace {

struct Overrides {
    std::optional<std::string> deviceName;
    std::optional<std::string> deviceId;
    std::optional<std::string> userName;
    std::optional<std::string> cachedId;
};

Overrides& State() {
    static Overrides state;
    return state;
}

std::string HostName() {
    char buf[256] = {};
    if (gethostname(buf, sizeof(buf) - 1) != 0) return {};
    return buf;
}

}  // namespace

RuntimePlatform DeviceInfo::Platform() {
    return RuntimePlatform::LinuxPlayer;
}

std::string DeviceInfo::DeviceName() {
    return State().deviceName ? *State().deviceName : HostName();
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
    Overrides& s = State();
    if (s.deviceId) return *s.deviceId;
    if (!s.cachedId) {
        std::string id;
        if (std::ifstream in("/etc/machine-id"); in) std::getline(in, id);
        if (id.empty()) id = HostName();
        s.cachedId = id;
    }
    return *s.cachedId;
}

std::string DeviceInfo::UserName() {
    return State().userName ? *State().userName : "Unknown";
}

void DeviceInfo::SetDeviceNameForTest(std::optional<std::string> name) {
    State().deviceName = std::move(name);
}
void DeviceInfo::SetDeviceUniqueIdentifierForTest(std::optional<std::string> id) {
    State().deviceId = std::move(id);
}
void DeviceInfo::SetUserName(std::optional<std::string> name) {
    State().userName = std::move(name);
}

}  // namespace sy
