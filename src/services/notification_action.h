#pragma once
#include <cstdint>

namespace sy {

/// What the game should do when opened from a notification (stored in assets).
enum class NotificationAction : std::int32_t {
    NONE = 0,
    OPEN_OBJECTIVE = 1,
    CLEAR_PORTS = 2,
    SHOW_FREE_TILE = 3
};

}  // namespace sy
