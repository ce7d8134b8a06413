/*
 * Converts a flag set to its save value and back. Writing picks a number when a bit has no name,
 * else names in table order. Reading branches on the JSON type, and both numbers and numeric text
 * pieces end in FromNumber, which checks the range. What cannot be read is logged and contributes
 * no flags, so the caller gets a set in each of these cases.
 */
#include "playerdata/records/tutorial_flags_save_form.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/log/log.h"

namespace sy {
namespace {

constexpr std::int64_t kLowest = -2147483648LL;
constexpr std::int64_t kHighest = 4294967295LL;  // the bits of an unsigned 32-bit number are accepted too

/// The bits of a number that fits 32 bits; none otherwise.
std::optional<TutorialCompleteFlags> FromNumber(std::int64_t n) {
    if (n < kLowest || n > kHighest) return std::nullopt;
    // Going through unsigned keeps the low 32 bits, so 4294967295 and -1 give the same set.
    return static_cast<TutorialCompleteFlags>(static_cast<std::int32_t>(static_cast<std::uint32_t>(n)));
}

// Tries the name first, then a decimal number that must use up the whole piece: "12" is accepted,
// "12x" is not. A number too large for 64 bits sets `ec` and is refused as well.
std::optional<TutorialCompleteFlags> FromPiece(std::string_view piece) {
    if (std::optional<TutorialCompleteFlags> named = TutorialCompleteFlagsUtils::FromName(piece))
        return named;
    std::int64_t n = 0;
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, n);
    if (ec == std::errc() && ptr == end) return FromNumber(n);
    return std::nullopt;
}

// The known bits are gathered from the name table, so a new row there makes its bit count as
// named.
bool HasUnnamedBits(TutorialCompleteFlags flags) {
    TutorialCompleteFlags named = TutorialCompleteFlags::NONE;
    for (const auto& [flag, name] : kTutorialFlagNames)
        named |= flag;
    return (flags & ~named) != TutorialCompleteFlags::NONE;
}

}  // namespace

SaveJson TutorialFlagsToSaveJson(TutorialCompleteFlags flags) {
    // This test comes first because the name loop below would lose an unnamed bit. Bit 31 alone is
    // written as -2147483648, which FromNumber reads back to the same bit.
    if (HasUnnamedBits(flags)) return static_cast<std::int64_t>(ToInt(flags));
    if (flags == TutorialCompleteFlags::NONE) return "NONE";
    std::string text;
    for (const auto& [flag, name] : kTutorialFlagNames) {
        // NONE has to be skipped by hand, since IsSet holds for it with any set.
        if (flag == TutorialCompleteFlags::NONE || !TutorialCompleteFlagsUtils::IsSet(flags, flag)) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

TutorialCompleteFlags TutorialFlagsFromSaveJson(const SaveJson& json, std::string_view field) {
    if (json.is_null()) return TutorialCompleteFlags::NONE;
    if (json.is_number_integer()) {
        // A huge unsigned number would wrap when read as signed: 18446744073709551615 would become
        // -1 and pass as all bits set. kHighest + 1 stands in for it, so FromNumber refuses it.
        const std::int64_t n =
            json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(kHighest)
                ? kHighest + 1
                : json.get<std::int64_t>();
        if (std::optional<TutorialCompleteFlags> flags = FromNumber(n)) return *flags;
        engine::Log::Warning("Save field '{0}': tutorial flags {1} do not fit 32 bits; no flags read", field,
                             json.dump());
        return TutorialCompleteFlags::NONE;
    }
    if (json.is_number_float()) {
        const double d = json.get<double>();
        // NaN fails the first comparison and infinity the range, so the cast only sees whole
        // numbers that fit; 8.0 reads as PlacedTiles.
        if (std::trunc(d) == d && d >= static_cast<double>(kLowest) && d <= static_cast<double>(kHighest))
            return *FromNumber(static_cast<std::int64_t>(d));
        engine::Log::Warning(
            "Save field '{0}': tutorial flags {1} are not a whole 32-bit number; no flags read", field,
            json.dump());
        return TutorialCompleteFlags::NONE;
    }
    if (!json.is_string()) {
        engine::Log::Warning(
            "Save field '{0}': tutorial flags should be names or a number, got {1}; no flags read", field,
            json.dump());
        return TutorialCompleteFlags::NONE;
    }
    TutorialCompleteFlags flags = TutorialCompleteFlags::NONE;
    // Names and numbers may be mixed: "PlacedTiles, 1" gives 8 | 1 = 9. A bad piece is skipped and
    // the others still count.
    for (const std::string_view piece :
         TutorialCompleteFlagsUtils::SplitNames(json.get_ref<const std::string&>())) {
        if (std::optional<TutorialCompleteFlags> flag = FromPiece(piece)) {
            flags |= *flag;
        } else {
            engine::Log::Warning("Save field '{0}': unknown tutorial flag '{1}' ignored", field, piece);
        }
    }
    return flags;
}

}  // namespace sy
