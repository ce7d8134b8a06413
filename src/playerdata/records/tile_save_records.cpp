/*
 * Turns tile entries into their compact save text and back, and keeps whatever is not a tile
 * exactly as it was stored. Reading tries the compressed text first and falls back to the older
 * long form only when the compressed key is absent; both paths end in the same checks on count and
 * connections. An entry that fails is wrapped by KeptAside with a logged reason, and Write later
 * returns its stored JSON untouched. TotalCount leaves such entries out.
 */
#include "playerdata/records/tile_save_records.h"

#include <charconv>
#include <limits>

#include "engine/log/log.h"

namespace sy {

namespace {

char Letter(CompassDirection d) {
    switch (d) {
        case CompassDirection::NORTH:
            return 'N';
        case CompassDirection::EAST:
            return 'E';
        case CompassDirection::SOUTH:
            return 'S';
        case CompassDirection::WEST:
            return 'W';
    }
    // Reached only by a value outside the four sides. FromLetter refuses '?', so a text holding it
    // does not read back as a tile.
    return '?';
}

std::optional<CompassDirection> FromLetter(char c) {
    switch (c) {
        case 'N':
            return CompassDirection::NORTH;
        case 'E':
            return CompassDirection::EAST;
        case 'S':
            return CompassDirection::SOUTH;
        case 'W':
            return CompassDirection::WEST;
        default:
            return std::nullopt;
    }
}

// The whole number at the front of `text`, moving past it.
bool TakeInt(std::string_view& text, std::int32_t& out) {
    // from_chars accepts a minus sign but no leading space or plus. A number too large for 32 bits
    // is an error, and the text is then not moved.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    if (r.ec != std::errc{} || r.ptr == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(r.ptr - text.data()));
    return true;
}

bool Take(std::string_view& text, char c) {
    // Nothing is consumed on a mismatch, so a caller can also use this to test for an optional
    // part such as '@' or ':'.
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// Takes 64 bits so that LeadingCountInRange can pass counts too large for the entry's own field.
bool CountInRange(std::int64_t count) {
    return count >= 1 && count <= TileDefinition::MAX_COUNT;
}

// A tile has 1 to MAX_COUNT of itself and at least one connection, none joining a side to itself.
bool IsATile(const TileDefinition& tile) {
    if (!CountInRange(tile.count) || tile.connections.empty()) return false;
    for (const SquareGridConnection& c : tile.connections)
        if (c.from == c.to) return false;
    return true;
}

// Whether the number a compressed text starts with (when it starts with one) is a count an entry may hold.
bool LeadingCountInRange(std::string_view text) {
    std::int64_t count = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), count);
    if (r.ec == std::errc::result_out_of_range) return false;
    // A text with no leading number passes, so that Read blames its form and not its count. For
    // "5000000000x0<NS>" the 32-bit read fails, but here the number is parsed and found out of
    // range.
    return r.ec != std::errc{} || CountInRange(count);
}

TileDefinition KeptAside(const SaveJson& j, const std::string& why) {
    engine::Log::Error("Save: tiles: kept aside an entry that is not a tile ({0}; a JSON {1})", why,
                       j.type_name());
    // Everything but the stored JSON stays at its default, so the entry has count 0 and no
    // connections.
    TileDefinition tile;
    tile.keptAside = j;
    return tile;
}

}  // namespace

std::string SquareGridConnection::ToCompressedString() const {
    // The braces build a string from a list of two characters; parentheses would select the
    // constructor taking a length and a character.
    return {Letter(from), Letter(to)};
}

std::optional<SquareGridConnection> SquareGridConnection::LoadFromCompressedString(char a, char b) {
    const auto from = FromLetter(a);
    const auto to = FromLetter(b);
    if (!from || !to) return std::nullopt;
    return SquareGridConnection{*from, *to};
}

std::string SquareGridConnection::GetCompressedStringFromList(const std::vector<SquareGridConnection>& list) {
    std::string out;
    out.reserve(list.size() * 2);
    for (const SquareGridConnection& c : list) {
        out.push_back(Letter(c.from));
        out.push_back(Letter(c.to));
    }
    return out;
}

std::string TileDefinition::ToCompressedString() const {
    std::string out = std::to_string(count);
    out += 'x';
    // The value is saved as its number, so renumbering TileValue would change the meaning of saved
    // tiles.
    out += std::to_string(static_cast<int>(tileValue));
    if (isOnMap) {
        out += "@[";
        out += std::to_string(placedCoordinate.c);
        out += ',';
        out += std::to_string(placedCoordinate.r);
        out += ']';
    }
    out += '<';
    out += SquareGridConnection::GetCompressedStringFromList(connections);
    out += '>';
    if (!attachmentName.empty()) {
        out += ':';
        out += attachmentName;
    }
    return out;
}

std::optional<TileDefinition> TileDefinition::FromCompressedString(std::string_view text) {
    TileDefinition tile;
    std::int32_t value = 0;
    // For example, "2x1@[3,4]<NSEW>:depot" gives count 2, Iron, on the map at c 3 and r 4,
    // connections north to south and east to west, and the attachment "depot".
    if (!TakeInt(text, tile.count) || !Take(text, 'x') || !TakeInt(text, value)) return std::nullopt;
    // The cast below would accept any number, so values that name no TileValue have to be stopped
    // here.
    if (value < 0 || value > 3) return std::nullopt;
    tile.tileValue = static_cast<TileValue>(value);
    if (Take(text, '@')) {
        tile.isOnMap = true;
        if (!Take(text, '[') || !TakeInt(text, tile.placedCoordinate.c) || !Take(text, ',') ||
            !TakeInt(text, tile.placedCoordinate.r) || !Take(text, ']')) {
            return std::nullopt;
        }
    }
    if (!Take(text, '<')) return std::nullopt;
    const std::size_t close = text.find('>');
    // The letters come in pairs, and an even length keeps text[i + 1] in front of the '>'. An
    // empty "<>" gets past this and is refused by IsATile.
    if (close == std::string_view::npos || close % 2 != 0) return std::nullopt;
    for (std::size_t i = 0; i < close; i += 2) {
        const auto c = SquareGridConnection::LoadFromCompressedString(text[i], text[i + 1]);
        if (!c) return std::nullopt;
        tile.connections.push_back(*c);
    }
    text.remove_prefix(close + 1);
    if (Take(text, ':')) {
        // The attachment is the whole rest of the text, so it may itself contain ':' or '>'.
        // Without a ':' nothing may follow the connections.
        tile.attachmentName = std::string(text);
    } else if (!text.empty()) {
        return std::nullopt;
    }
    if (!IsATile(tile)) return std::nullopt;
    return tile;
}

SaveJson SaveCodec<TileDefinition>::Write(const TileDefinition& tile) {
    // Has to come first: the other fields of such an entry are defaults, and writing them would
    // replace the stored data.
    if (tile.keptAside) return *tile.keptAside;
    SaveJson j = SaveJson::object();
    j.get_ref<SaveJson::object_t&>().emplace_back(TileDefinition::COMPRESSED_KEY, tile.ToCompressedString());
    return j;
}

void SaveCodec<TileDefinition>::Read(const SaveJson& j, TileDefinition& tile) {
    if (!j.is_object()) {
        tile = KeptAside(j, "not an object");
        return;
    }
    // Once the compressed key is present the long form is not tried, even if the text is bad or
    // not a string.
    if (const auto it = j.find(TileDefinition::COMPRESSED_KEY); it != j.end()) {
        std::optional<TileDefinition> read;
        if (it->is_string()) read = TileDefinition::FromCompressedString(it->get_ref<const std::string&>());
        if (read) {
            tile = std::move(*read);
        } else if (it->is_string() && !LeadingCountInRange(it->get_ref<const std::string&>())) {
            tile = KeptAside(j, "its count is outside 1 to " + std::to_string(TileDefinition::MAX_COUNT));
        } else {
            tile = KeptAside(j, "a text such as \"1x0<NS>\" was expected");
        }
        return;
    }
    // The long form of older saves.
    tile = TileDefinition{};
    // An absent key leaves its member at the default, so a long form without "N" has count 0 and
    // is kept aside below. A member that fails to read has its key put before the error, so the
    // logged reason tells which one it was.
    try {
        const auto read = [&](const char* key, auto& member) {
            if (const auto it = j.find(key); it != j.end()) {
                try {
                    FromSaveJson(*it, member);
                } catch (const SaveReadError& e) {
                    throw SaveReadError(std::string(".") + key + e.what());
                }
            }
        };
        read("cx", tile.connections);
        read("coord", tile.placedCoordinate);
        read("map", tile.isOnMap);
        read("value", tile.tileValue);
        read("att", tile.attachmentName);
        read("N", tile.count);
    } catch (const SaveReadError& e) {
        // Replaces the whole tile, including members read before the failure.
        tile = KeptAside(j, e.what());
        return;
    }
    // The count is tested on its own first, so that a failure of IsATile afterwards can only come
    // from the connections.
    if (!CountInRange(tile.count))
        tile = KeptAside(j, "its count is outside 1 to " + std::to_string(TileDefinition::MAX_COUNT));
    else if (!IsATile(tile))
        tile = KeptAside(j, "connections between two sides were expected");
}

std::int32_t TileDefinition::TotalCount(const std::vector<TileDefinition>& list) {
    std::int64_t total = 0;
    for (const TileDefinition& entry : list) {
        if (entry.IsKeptAside() || entry.count <= 0) continue;
        total += entry.count;
        // Only positive counts are added, so the total never falls and stopping at the cap gives
        // the same result as going on. Below the cap, one more 32-bit count cannot overflow the
        // 64-bit sum.
        if (total >= std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(total);
}

}  // namespace sy
