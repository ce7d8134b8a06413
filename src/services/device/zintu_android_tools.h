#pragma once
// ZintuAndroidTools: the device's unique identifier, asked once and kept for the run. On the desktop it is
// the player data's persistent device identifier.
#include <string>

namespace sy {

class ZintuAndroidTools {
  public:
    static const std::string& deviceUniqueIdentifier();
    static void ResetForTest();
};

}  // namespace sy
