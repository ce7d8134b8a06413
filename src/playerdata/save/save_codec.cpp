/*
 * Words the codec's read errors and converts dates to and from their saved text. Fail throws,
 * whereas ParseDate returns nothing for a bad date and leaves it to the DateTime codec to call
 * Fail.
 */
#include "playerdata/save/save_codec.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace sy::save_codec {

const char* KindName(const SaveJson& j) {
    switch (j.type()) {
        case SaveJson::value_t::null:
            return "null";
        case SaveJson::value_t::boolean:
            return "a bool";
        case SaveJson::value_t::number_integer:
        case SaveJson::value_t::number_unsigned:
            return "an integer";
        case SaveJson::value_t::number_float:
            return "a number";
        case SaveJson::value_t::string:
            return "a text";
        case SaveJson::value_t::array:
            return "a list";
        case SaveJson::value_t::object:
            return "an object";
        default:
            return "an unknown value";
    }
}

void Fail(std::string_view what, const SaveJson& found) {
    // A number is shown as it was written, so the log shows what was wrong; a text only by its length,
    // as it may be one of the player's ids or their name.
    const std::string value =
        found.is_string()
            ? " of " + std::to_string(found.get_ref<const std::string&>().size()) + " characters"
        : found.is_number() ? " " + found.dump()
                            : std::string();
    // The message starts with a colon because callers put the path in front while the exception
    // rises: ".levelProgress", ".X" and ".trns" end up before ": expected a 32-bit integer, found
    // a text of 3 characters".
    throw SaveReadError(fmt::format(": expected {0}, found {1}{2}", what, KindName(found), value));
}

std::string FormatDate(const DateTime& date) {
    const DateTime shown = date.kind == DateTimeKind::Local ? date.ToUniversalTime() : date;
    return shown.ToString();
}

namespace {

bool Digits(std::string_view s, std::size_t at, std::size_t count, int& out) {
    // Checked before any character is read, so a short text fails cleanly; `out` is written only
    // on success.
    if (at + count > s.size()) return false;
    int v = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<DateTime> ParseDate(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    int year, month, day, hour, minute, second;
    // The length test must stay ahead of the direct indexing: text[4] to text[16] are read only
    // once 19 characters are known to be there.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // February has 29 here, and the leap test below refuses that day in other years: 2000 passes,
    // 1900 does not.
    static constexpr int DAYS_IN_MONTH[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > DAYS_IN_MONTH[month - 1] || (month == 2 && day == 29 && !leap)) return std::nullopt;
    std::size_t at = 19;
    std::int64_t fractionTicks = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::int64_t scale = 1000000;  // ticks of the first fraction digit
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // ".25" gives 2 * 1000000 + 5 * 100000 = 2500000 ticks, a quarter of a second. After
            // seven digits the scale is 0, so further digits are accepted but add nothing.
            if (scale > 0) fractionTicks += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start) return std::nullopt;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (at < text.size() && text[at] == 'Z') {
        kind = DateTimeKind::Utc;
        ++at;
    }
    // Whatever is left over makes the date invalid, so an offset such as "+02:00" is refused
    // rather than ignored.
    if (at != text.size()) return std::nullopt;
    return DateTime::FromCivil(year, month, day, hour, minute, second, kind) + TimeSpan(fractionTicks);
}

}  // namespace sy::save_codec
