/*
 * Counts the tiles and hubs of a path, turns them into travel seconds and ranks paths against each
 * other. Ranking goes first by the weakest tile value and then by totalSeconds, and operator<,
 * operator> and CompareTo each spell out that rule, so a change to one has to be made in all
 * three. Equality and the hash use the five raw counts instead.
 */
#include "worldmap/tile_counter.h"

#include <fmt/format.h>

namespace sy {

// The unsigned cast keeps the index within 0 to 3 even for a negative value: 5 gives the iron
// time, and -1 gives the platinum time.
float SecondsPerTile::GetSecondsPerTile(TileValue value) {
    return times[static_cast<std::uint32_t>(value) % 4u];
}

TileCounter::TileCounter(TileValue value, int amount) {
    switch (value) {
        case TileValue::Iron:
            ironCount = amount;
            break;
        case TileValue::Alloy:
            alloyCount = amount;
            break;
        case TileValue::Platinum:
            platinumCount = amount;
            break;
        default:
            woodCount = amount;
            break;
    }
}

// One negative count is enough to fail, so INVALID() is rejected while Zero() passes.
bool TileCounter::IsValid() const {
    return woodCount >= 0 && ironCount >= 0 && alloyCount >= 0 && platinumCount >= 0 && hubCount >= 0;
}

float TileCounter::totalSeconds() const {
    // Summed in this order, in single precision, wherever two paths are compared.
    return (static_cast<float>(woodCount) * SecondsPerTile::WOOD +
            static_cast<float>(hubCount) * SecondsPerTile::HUB) +
           static_cast<float>(ironCount) * SecondsPerTile::IRON +
           static_cast<float>(alloyCount) * SecondsPerTile::ALLOY +
           static_cast<float>(platinumCount) * SecondsPerTile::PLATINUM;
}

TileValue TileCounter::GetMinTileValue() const {
    if (woodCount > 0) return TileValue::Wood;
    if (ironCount > 0) return TileValue::Iron;
    if (alloyCount > 0) return TileValue::Alloy;
    return TileValue::Platinum;
}

// Hubs do not count as tiles here, so a path of hubs alone gives 0. With 2 iron, 1 alloy and 3
// hubs the tile count is 3 and the result is 2.
int TileCounter::KeyCount() const {
    if (tileCount() <= 0) return 0;
    if (woodCount != 0) return 1;
    if (ironCount != 0) return 2;
    if (alloyCount != 0) return 3;
    return 4;
}

int TileCounter::operator[](TileValue value) const {
    switch (value) {
        case TileValue::Iron:
            return ironCount;
        case TileValue::Alloy:
            return alloyCount;
        case TileValue::Platinum:
            return platinumCount;
        default:
            return woodCount;
    }
}

// The WithAdded methods change a copy, so a path's counter can be extended in several directions
// from the same start.
TileCounter TileCounter::WithAddedWood(int amount) const {
    TileCounter t = *this;
    t.woodCount += amount;
    return t;
}
TileCounter TileCounter::WithAddedIron(int amount) const {
    TileCounter t = *this;
    t.ironCount += amount;
    return t;
}
TileCounter TileCounter::WithAddedAlloy(int amount) const {
    TileCounter t = *this;
    t.alloyCount += amount;
    return t;
}
TileCounter TileCounter::WithAddedPlatinum(int amount) const {
    TileCounter t = *this;
    t.platinumCount += amount;
    return t;
}

TileCounter operator+(const TileCounter& a, const TileCounter& b) {
    return {a.woodCount + b.woodCount, a.ironCount + b.ironCount, a.alloyCount + b.alloyCount,
            a.platinumCount + b.platinumCount, a.hubCount + b.hubCount};
}

bool operator<(const TileCounter& a, const TileCounter& b) {
    const int ta = static_cast<int>(a.GetMinTileValue());
    const int tb = static_cast<int>(b.GetMinTileValue());
    // The higher weakest value is the lesser counter, hence the reversed comparison; time matters
    // only on a tie.
    if (ta != tb) return ta > tb;
    return a.totalSeconds() < b.totalSeconds();
}

bool operator>(const TileCounter& a, const TileCounter& b) {
    const int ta = static_cast<int>(a.GetMinTileValue());
    const int tb = static_cast<int>(b.GetMinTileValue());
    if (ta != tb) return ta < tb;
    return a.totalSeconds() > b.totalSeconds();
}

// One wood tile (14 s) against three iron tiles (32.31 s) returns 1, because iron wins despite the
// longer time. A result of 0 does not imply equality: 2 wood, and 1 wood with 2 platinum, both
// have Wood as weakest and take 28 s.
int TileCounter::CompareTo(const TileCounter& other) const {
    const int mine = static_cast<int>(GetMinTileValue());
    const int theirs = static_cast<int>(other.GetMinTileValue());
    if (mine != theirs) return theirs > mine ? 1 : -1;
    const float a = totalSeconds();
    const float b = other.totalSeconds();
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Each count starts 6 bits above the one before, so counts of 64 or more run into the next: 64
// wood hashes like 1 iron. Unsigned arithmetic keeps the overflow defined.
std::int32_t TileCounter::GetHashCode() const {
    const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
    return static_cast<std::int32_t>(u(woodCount) + (u(ironCount) << 6) + (u(alloyCount) << 12) +
                                     (u(platinumCount) << 18) + (u(hubCount) << 24));
}

std::string TileCounter::ToString() const {
    return fmt::format("[TileCounter: wood={0} iron={1} alloy={2} plat={3} hubs={4} time={5}]", woodCount,
                       ironCount, alloyCount, platinumCount, hubCount, totalSeconds());
}

}  // namespace sy
