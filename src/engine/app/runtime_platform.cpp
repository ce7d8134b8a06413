/*
 * Names the platforms and picks the build's own one at compile time. The enum, the list and the
 * switch have to be extended together.
 */
#include "engine/app/runtime_platform.h"

#include <array>

namespace engine {

namespace {

// A platform left out here would still have a name but could not be found by it.
constexpr std::array<RuntimePlatform, 5> kRuntimePlatforms{
    RuntimePlatform::LinuxPlayer, RuntimePlatform::WindowsPlayer, RuntimePlatform::OSXPlayer,
    RuntimePlatform::Android, RuntimePlatform::IPhonePlayer};

}  // namespace

RuntimePlatform CurrentRuntimePlatform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    // Any system other than Windows and Apple's counts as Linux.
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
    }
    // Reached only by a value outside the enum.
    return "LinuxPlayer";
}

std::optional<RuntimePlatform> RuntimePlatformFromName(std::string_view name) {
    // Searching through RuntimePlatformName keeps the spelling in one place; the match is exact,
    // including case.
    for (RuntimePlatform p : kRuntimePlatforms)
        if (RuntimePlatformName(p) == name) return p;
    return std::nullopt;
}

std::span<const RuntimePlatform> AllRuntimePlatforms() {
    return kRuntimePlatforms;
}

}  // namespace engine
