#pragma once
// The operations on connections across a cell (SquareGridConnection, the save's value type): the
// order-free key by which two connections compare, the display ("N-S"), save ("N,S") and compressed ("NS")
// text forms, and comparisons of connection lists as sets.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/records/tile_save_records.h"

namespace sy {

class SquareGridConnectionUtils {
  public:
    /// ToMask(from) XOR ToMask(to): equal for both orientations, 0 for a side joined to itself.
    static std::int32_t Key(const SquareGridConnection& c);
    /// The same connection whatever its orientation.
    static bool Equals(const SquareGridConnection& a, const SquareGridConnection& b);
    static std::int32_t GetHashCode(const SquareGridConnection& c) { return Key(c); }
    /// This key minus the other's: connections sort by key.
    static std::int32_t CompareTo(const SquareGridConnection& a, const SquareGridConnection& b);
    /// `d` is one end of the connection.
    static bool IsPossibleMatch(const SquareGridConnection& c, CompassDirection d);
    /// "1" for a curve, "2" for a straight.
    static std::string GetConnectionGapName(const SquareGridConnection& c);

    static std::string ToString(const SquareGridConnection& c);
    static std::string SaveToString(const SquareGridConnection& c);
    /// The save form "N,S"; anything that does not split into two parts is (NORTH, NORTH).
    static SquareGridConnection LoadFromString(std::string_view text);
    /// One compressed connection of exactly two letters; any other length is (NORTH, NORTH), and a letter
    /// other than E, S or W reads as NORTH.
    static SquareGridConnection LoadFromCompressedString(std::string_view text);
    /// The list form written by GetCompressedStringFromList; a last unpaired letter is ignored.
    static std::vector<SquareGridConnection> GetListFromCompressedString(std::string_view text);
    /// The list form; "<null>" for a missing list.
    static std::string GetCompressedStringFromList(const std::vector<SquareGridConnection>* connections);
    /// A list read strictly: none unless the text is pairs of the letters N, E, S and W.
    static std::optional<std::vector<SquareGridConnection>> ParseCompressedListStrict(std::string_view text);

    static bool ContainsConnection(const std::vector<SquareGridConnection>& list,
                                   const SquareGridConnection& c);
    /// Same length, and every connection of `otherList` occurs in `list` (set equality for distinct lists).
    static bool MatchesOtherList(const std::vector<SquareGridConnection>& list,
                                 const std::vector<SquareGridConnection>& otherList);
};

}  // namespace sy
