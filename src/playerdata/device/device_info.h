#pragma once
// What the save and the identities need to know of the device: its name, a stable identifier, the
// platform and the signed-in platform user. The platform services fill these in; tests set them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "playerdata/save/save_codec.h"

namespace sy {

/// The engine's names of the platforms a save may come from (saved by name in "platform").
enum class RuntimePlatform : std::int32_t {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

template <>
struct SaveEnumNames<RuntimePlatform> {
    using P = RuntimePlatform;
    static constexpr std::array<std::pair<P, const char*>, 8> values{{{P::OSXEditor, "OSXEditor"},
                                                                      {P::OSXPlayer, "OSXPlayer"},
                                                                      {P::WindowsPlayer, "WindowsPlayer"},
                                                                      {P::WindowsEditor, "WindowsEditor"},
                                                                      {P::IPhonePlayer, "IPhonePlayer"},
                                                                      {P::Android, "Android"},
                                                                      {P::LinuxPlayer, "LinuxPlayer"},
                                                                      {P::LinuxEditor, "LinuxEditor"}}};
};

class DeviceInfo {
  public:
    static RuntimePlatform Platform();
    /// The device's name (the host name here).
    static std::string DeviceName();
    /// A stable per-device text (the machine id, else the host name); asked once and cached.
    static std::string DeviceUniqueIdentifier();
    /// The signed-in platform user's name, "Unknown" when nobody is signed in.
    static std::string UserName();

    /// Test and platform overrides; none goes back to the device's own value.
    static void SetDeviceNameForTest(std::optional<std::string> name);
    static void SetDeviceUniqueIdentifierForTest(std::optional<std::string> id);
    static void SetUserName(std::optional<std::string> name);
};

}  // namespace sy
