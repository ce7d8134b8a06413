/*
 * Compares connections across a cell and converts them to and from text. Single comparisons and
 * list lookups all rest on one XOR key, so orientation never matters to them, while the text forms
 * keep the order of the two ends. Reading comes in two kinds: the lenient readers replace bad
 * input with a default connection, and the strict one refuses the whole list.
 */
#include "worldmap/square_grid_connection_utils.h"

#include "worldmap/compass_direction_utils.h"

namespace sy {

// XOR gives N-S and S-N the same key. A side joined to itself cancels to 0, so N-N and E-E also
// count as equal.
std::int32_t SquareGridConnectionUtils::Key(const SquareGridConnection& c) {
    return static_cast<std::int32_t>(CompassDirectionUtils::ToMask(c.from)) ^
           static_cast<std::int32_t>(CompassDirectionUtils::ToMask(c.to));
}

bool SquareGridConnectionUtils::Equals(const SquareGridConnection& a, const SquareGridConnection& b) {
    return Key(a) == Key(b);
}

// Returns 0 exactly when Equals holds, so an ordered container using this keeps only one
// orientation of a connection.
std::int32_t SquareGridConnectionUtils::CompareTo(const SquareGridConnection& a,
                                                  const SquareGridConnection& b) {
    return Key(a) - Key(b);
}

bool SquareGridConnectionUtils::IsPossibleMatch(const SquareGridConnection& c, CompassDirection d) {
    return c.from == d || c.to == d;
}

std::string SquareGridConnectionUtils::GetConnectionGapName(const SquareGridConnection& c) {
    return std::to_string(CompassDirectionUtils::GetGapDistance(c.from, c.to));
}

std::string SquareGridConnectionUtils::ToString(const SquareGridConnection& c) {
    return CompassDirectionUtils::ShortString(c.from) + "-" + CompassDirectionUtils::ShortString(c.to);
}

std::string SquareGridConnectionUtils::SaveToString(const SquareGridConnection& c) {
    return CompassDirectionUtils::ShortString(c.from) + "," + CompassDirectionUtils::ShortString(c.to);
}

SquareGridConnection SquareGridConnectionUtils::LoadFromString(std::string_view text) {
    const std::size_t comma = text.find(',');
    // Exactly one comma is accepted: both "N" and "N,S,E" give the default connection.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) return {};
    return {CompassDirectionUtils::FromShortString(text.substr(0, comma)),
            CompassDirectionUtils::FromShortString(text.substr(comma + 1))};
}

SquareGridConnection SquareGridConnectionUtils::LoadFromCompressedString(std::string_view text) {
    if (text.size() != 2) return {};
    return {CompassDirectionUtils::FromShortChar(text[0]), CompassDirectionUtils::FromShortChar(text[1])};
}

std::vector<SquareGridConnection> SquareGridConnectionUtils::GetListFromCompressedString(
    std::string_view text) {
    std::vector<SquareGridConnection> list;
    list.reserve(text.size() / 2);
    // Testing i + 1 stops before an unpaired last letter, so "NSE" yields only N-S, and it cannot
    // wrap below zero on empty text.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        list.push_back(LoadFromCompressedString(text.substr(i, 2)));
    return list;
}

std::string SquareGridConnectionUtils::GetCompressedStringFromList(
    const std::vector<SquareGridConnection>* connections) {
    if (!connections) return "<null>";
    return SquareGridConnection::GetCompressedStringFromList(*connections);
}

// Empty text is a valid empty list, not a failure. One unknown letter discards the pairs already
// read, so "NSXE" gives no list, whereas the lenient reader would turn its second pair into N-E.
std::optional<std::vector<SquareGridConnection>> SquareGridConnectionUtils::ParseCompressedListStrict(
    std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<SquareGridConnection> list;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto c = SquareGridConnection::LoadFromCompressedString(text[i], text[i + 1]);
        if (!c) return std::nullopt;
        list.push_back(*c);
    }
    return list;
}

bool SquareGridConnectionUtils::ContainsConnection(const std::vector<SquareGridConnection>& list,
                                                   const SquareGridConnection& c) {
    for (const SquareGridConnection& each : list)
        if (Equals(each, c)) return true;
    return false;
}

bool SquareGridConnectionUtils::MatchesOtherList(const std::vector<SquareGridConnection>& list,
                                                 const std::vector<SquareGridConnection>& otherList) {
    if (list.size() != otherList.size()) return false;
    // Marks belong to entries of otherList, and one entry of list may mark several: {N-S, N-E}
    // against {N-S, N-S} matches, so callers needing set equality must pass lists without
    // duplicates.
    std::vector<bool> matched(otherList.size(), false);
    for (const SquareGridConnection& a : list)
        for (std::size_t i = 0; i < otherList.size(); ++i)
            if (!matched[i] && Equals(a, otherList[i])) matched[i] = true;
    for (bool m : matched)
        if (!m) return false;
    return true;
}

}  // namespace sy
