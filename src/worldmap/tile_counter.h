#pragma once
// The cost of a path over the player's track: how many tiles of each value it crosses and how many
// locations (hubs) it passes, the travel seconds that makes, and the order in which two paths compare:
// a higher weakest tile wins, then the faster path.
#include <cstdint>
#include <string>

#include "playerdata/records/tile_save_records.h"

namespace sy {

/// Travel seconds of one cell, by what stands in it.
struct SecondsPerTile {
    static constexpr float WOOD = 14.0f;
    static constexpr float IRON = 10.77f;
    static constexpr float ALLOY = 8.75f;
    static constexpr float PLATINUM = 7.0f;
    static constexpr float HUB = 20.0f;
    static constexpr float times[4] = {WOOD, IRON, ALLOY, PLATINUM};

    /// The time of a tile of this value (taken modulo 4).
    static float GetSecondsPerTile(TileValue value);
};

class TileCounter {
  public:
    constexpr TileCounter() = default;
    constexpr TileCounter(int wood, int iron, int alloy, int platinum, int hub)
        : woodCount(wood), ironCount(iron), alloyCount(alloy), platinumCount(platinum), hubCount(hub) {}
    /// `amount` tiles of one value (Wood for any value that is not Iron, Alloy or Platinum).
    TileCounter(TileValue value, int amount);

    static constexpr TileCounter Zero() { return {0, 0, 0, 0, 0}; }
    static constexpr TileCounter Hub() { return {0, 0, 0, 0, 1}; }
    static constexpr TileCounter INVALID() { return {-1, -1, -1, -1, -1}; }

    bool IsValid() const;
    int tileCount() const { return woodCount + ironCount + alloyCount + platinumCount; }
    int cellCount() const { return tileCount() + hubCount; }
    float totalSeconds() const;
    /// The weakest tile value on the path; Platinum when it has no tiles.
    TileValue GetMinTileValue() const;
    /// 0 without tiles; else 1 with any Wood, 2 with any Iron, 3 with any Alloy, 4 otherwise.
    int KeyCount() const;
    int operator[](TileValue value) const;

    TileCounter WithAddedWood(int amount) const;
    TileCounter WithAddedIron(int amount) const;
    TileCounter WithAddedAlloy(int amount) const;
    TileCounter WithAddedPlatinum(int amount) const;

    friend TileCounter operator+(const TileCounter& a, const TileCounter& b);
    friend bool operator==(const TileCounter&, const TileCounter&) = default;
    /// Better (cheaper) paths are "less".
    friend bool operator<(const TileCounter& a, const TileCounter& b);
    friend bool operator>(const TileCounter& a, const TileCounter& b);
    friend bool operator<=(const TileCounter& a, const TileCounter& b) { return !(a > b); }
    friend bool operator>=(const TileCounter& a, const TileCounter& b) { return !(a < b); }
    /// Negative when this path is better; sorting ascending puts the best first.
    int CompareTo(const TileCounter& other) const;
    /// In wrapping 32-bit arithmetic.
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    int woodCount = 0;
    int ironCount = 0;
    int alloyCount = 0;
    int platinumCount = 0;
    int hubCount = 0;
};

}  // namespace sy
