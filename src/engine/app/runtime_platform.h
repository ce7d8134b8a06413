#pragma once
// RuntimePlatform: the kind of program the game runs as, by the names objects list when they exist on some
// platforms only. This build is a desktop player ("LinuxPlayer", "WindowsPlayer" or "OSXPlayer" by the
// system it was built for); the phones' players are "Android" and "IPhonePlayer".
#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

/// The platform this build runs on.
RuntimePlatform CurrentRuntimePlatform();
std::string_view RuntimePlatformName(RuntimePlatform platform);
/// The platform of that name; none for an unknown name.
std::optional<RuntimePlatform> RuntimePlatformFromName(std::string_view name);
std::span<const RuntimePlatform> AllRuntimePlatforms();

}  // namespace engine
