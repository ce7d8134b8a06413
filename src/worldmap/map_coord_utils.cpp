/*
 * Does the grid arithmetic for map cells: steps, distances, directions, ranges and conversions to
 * and from text and integers. A coordinate is a column c and a row r, and north means a larger
 * row. The functions share no changing state and do not check the board's bounds, so a result may
 * lie off the map. Each packing and text form has a reader that must change with it.
 */
#include "worldmap/map_coord_utils.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/log/log.h"

namespace sy {

namespace {

// A signed decimal integer with white space around it allowed; none for anything else.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus sign, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, so "12x" is refused instead of read as 12; a
    // number too large for 32 bits is refused through ec.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

MapCoord MapCoordUtils::GetOffset(CompassDirection d) {
    // The mask keeps the index within 0 to 3, so a value of 4 reads entry 0 again.
    return directionOffset[static_cast<int>(d) & 3];
}

MapCoord MapCoordUtils::Next(MapCoord at, CompassDirection d) {
    return Add(at, GetOffset(d));
}

MapCoord MapCoordUtils::Next(MapCoord at, CompassDiagonals d) {
    return Add(at, directionDiagonalOffset[static_cast<int>(d) & 3]);
}

int MapCoordUtils::Distance(MapCoord a, MapCoord b) {
    // From [1,2] to [4,0] this is 3 + 2 = 5; a diagonal step counts as 2.
    return std::abs(a.c - b.c) + std::abs(a.r - b.r);
}

bool MapCoordUtils::NeighboursNESW(MapCoord a, MapCoord b) {
    // Distance 0 passes too, so a cell counts as its own neighbour; diagonal cells, at distance 2,
    // do not.
    return Distance(a, b) < 2;
}

bool MapCoordUtils::NeighboursIncludeDiagonal(MapCoord a, MapCoord b) {
    return std::abs(a.c - b.c) <= 1 && std::abs(a.r - b.r) <= 1;
}

CompassDirection MapCoordUtils::GetDirectionTo(MapCoord from, MapCoord other) {
    const int dc = other.c - from.c;
    const int dr = other.r - from.r;
    // The longer axis decides and a tie goes to the row. From [0,0], [3,2] lies EAST and [2,2]
    // lies NORTH; two equal coordinates also give NORTH.
    if (std::abs(dr) >= std::abs(dc))
        return other.r < from.r ? CompassDirection::SOUTH : CompassDirection::NORTH;
    return other.c < from.c ? CompassDirection::WEST : CompassDirection::EAST;
}

std::array<MapCoord, 4> MapCoordUtils::Neighbours(MapCoord at) {
    // Clockwise from north; the array holds cells beyond the board's edge as well.
    return {Next(at, CompassDirection::NORTH), Next(at, CompassDirection::EAST),
            Next(at, CompassDirection::SOUTH), Next(at, CompassDirection::WEST)};
}

std::array<MapCoord, 8> MapCoordUtils::NeighboursDiagonal8(MapCoord at) {
    return {Next(at, CompassDirection::NORTH), Next(at, CompassDiagonals::NORTHEAST),
            Next(at, CompassDirection::EAST),  Next(at, CompassDiagonals::SOUTHEAST),
            Next(at, CompassDirection::SOUTH), Next(at, CompassDiagonals::SOUTHWEST),
            Next(at, CompassDirection::WEST),  Next(at, CompassDiagonals::NORTHWEST)};
}

std::vector<MapCoord> MapCoordUtils::IterateRange(int fromCol, int fromRow, int numCols, int numRows) {
    std::vector<MapCoord> cells;
    if (numCols <= 0 || numRows <= 0) return cells;
    // The factors are widened before multiplying, so the product is not computed in int, where it
    // could overflow.
    cells.reserve(static_cast<std::size_t>(numCols) * static_cast<std::size_t>(numRows));
    // Goes column by column: from column 1, row 5, a 2 by 2 range gives [1,5], [1,6], [2,5],
    // [2,6].
    for (int c = 0; c < numCols; ++c)
        for (int r = 0; r < numRows; ++r)
            cells.push_back({fromCol + c, fromRow + r});
    return cells;
}

std::string MapCoordUtils::ToString(MapCoord at) {
    return "[" + std::to_string(at.c) + "," + std::to_string(at.r) + "]";
}

MapCoord MapCoordUtils::FromString(std::string_view text) {
    // The column lies between the first "[" and the first "," at least two characters after it; the row
    // between that first "," of the text and the first "]" at least two characters after it.
    MapCoord out{0, 0};
    const std::size_t open = text.find('[');
    // Searching from open + 2 leaves room for at least one character of the column. In "[3,4]" the
    // bracket is at 0 and the comma at 2, so the column text is "3".
    const std::size_t comma =
        open == std::string_view::npos ? std::string_view::npos : text.find(',', open + 2);
    const std::size_t firstComma = text.find(',');
    const std::size_t close =
        firstComma == std::string_view::npos ? std::string_view::npos : text.find(']', firstComma + 2);
    std::optional<std::int32_t> col;
    std::optional<std::int32_t> row;
    if (open != std::string_view::npos && comma != std::string_view::npos)
        col = ParseInt(text.substr(open + 1, comma - open - 1));
    // The row is not tried when the column failed, so a bad column gives [0,0]. A good column with
    // a bad row keeps the column and sets the row to 0; both cases log an error.
    if (col && close != std::string_view::npos)
        row = ParseInt(text.substr(firstComma + 1, close - firstComma - 1));
    if (!col || !row) engine::Log::Error("MapCoord.FromString({0}) PARSE ERROR", text);
    out.c = col.value_or(0);
    out.r = row.value_or(0);
    return out;
}

std::int32_t MapCoordUtils::To16BitPair(MapCoord at) {
    // The offset of 4095 makes coordinates down to -4095 non-negative before packing: [3,4]
    // becomes 4098 in the high half and 4099 in the low half. Rows must lie between -4095 and
    // 61440, or their bits spill into the column's half.
    const std::uint32_t c = static_cast<std::uint32_t>(at.c + 4095);
    const std::uint32_t r = static_cast<std::uint32_t>(at.r + 4095);
    return static_cast<std::int32_t>((c << 16) | r);
}

MapCoord MapCoordUtils::From16BitPair(std::int32_t value) {
    // Undoes To16BitPair with the same offset: 4098 and 4099 give [3,4] again.
    return {(value >> 16) - 4095, (value & 65535) - 4095};
}

std::int32_t MapCoordUtils::GetHashCode(MapCoord at) {
    // The shift is done unsigned so that a negative column is well defined. [3,4] gives 196612,
    // but different cells can share a code, as [0,-1] and [-1,65535] do, so it cannot serve as a
    // unique key.
    const std::uint32_t h = static_cast<std::uint32_t>(at.r) ^ (static_cast<std::uint32_t>(at.c) << 16);
    return static_cast<std::int32_t>(h);
}

}  // namespace sy
