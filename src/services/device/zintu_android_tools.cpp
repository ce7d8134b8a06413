#include "services/device/zintu_android_tools.h"

#include <optional>

#include "playerdata/device/device_info.h"

namespace sy {
namespace {
std::optional<std::string>& Cached() {
    static std::optional<std::string> id;  // the device's, for the whole run
    return id;
}
}  // namespace

const std::string& ZintuAndroidTools::deviceUniqueIdentifier() {
    std::optional<std::string>& id = Cached();
    if (!id) id = DeviceInfo::DeviceUniqueIdentifier();
    return *id;
}

void ZintuAndroidTools::ResetForTest() {
    Cached().reset();
}

}  // namespace sy
