#pragma once
// ZintuAndroidTools: the device's unique identifier. On the desktop it is the player data's persistent
// device identifier, which DeviceInfo works out once and keeps for the run.
#include <string>

namespace sy {

class ZintuAndroidTools {
  public:
    static std::string deviceUniqueIdentifier();
};

}  // namespace sy
