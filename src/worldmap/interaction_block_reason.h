#pragma once
// InteractionBlockReason: the reasons that block a cell object's input, as bits; several may be set at
// once, and each is set and cleared by the part that owns it.
#include <cstdint>

namespace sy {

enum class InteractionBlockReason : std::int32_t {
    NONE = 0,
    TUTORIAL = 1,
    LOCKED_PATH = 2,
    ANIMATING = 4,
    MAP_STATE = 16,
    SHOP_TILE = 32,
    MAP_STATE_BLOCK = 64,
    TRADE_MACHINE = 1024,
    LOCATION_DETAIL = 4096,
    IS_BRIDGE = 65536,
    IS_BUILDING_BRIDGE = 131072,
    RUNNING_BRIDGE_TUTORIAL = 262144,
    LEVEL_UP = 524288,
    FACTORY_FORCE_SELECT_WHEN_FULL = 1048576,
};

}  // namespace sy
