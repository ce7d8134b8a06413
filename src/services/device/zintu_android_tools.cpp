/*
 * Passes on DeviceInfo's identifier unchanged, so both always report the same value.
 */
#include "services/device/zintu_android_tools.h"

#include "playerdata/device/device_info.h"

namespace sy {

std::string ZintuAndroidTools::deviceUniqueIdentifier() {
    return DeviceInfo::DeviceUniqueIdentifier();
}

}  // namespace sy
