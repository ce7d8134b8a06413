#pragma once
// Tile values (Wood, Iron, Alloy, Platinum: the save's TileValue) and tile rarities, with the value chain
// of trading and the relative worth of each value.
#include <cmath>
#include <cstdint>

#include "playerdata/records/tile_save_records.h"

namespace sy {

enum class TileRarity : std::int32_t { Common = 0, Special = 1, Rare = 2, Unique = 3 };

class TileValueUtilities {
  public:
    static constexpr int TILE_VALUE_COUNT = 4;

    /// Wood → Iron → Alloy → Platinum; Platinum gives Iron.
    static TileValue NextHighestValue(TileValue value) {
        switch (value) {
            case TileValue::Wood:
                return TileValue::Iron;
            case TileValue::Iron:
                return TileValue::Alloy;
            case TileValue::Alloy:
                return TileValue::Platinum;
            default:
                return TileValue::Iron;
        }
    }
    /// 5 to the power of the value: 1, 5, 25, 125.
    static int RelativeValue(TileValue value) {
        return static_cast<int>(std::pow(5.0f, static_cast<float>(static_cast<int>(value))));
    }
};

}  // namespace sy
