/*
 * Formats integers for display, reads version strings, and cuts delimited, tagged or
 * comma-separated text into pieces. Both version functions read their parts through ParseInt, and
 * both the substring list and the tag stripper work from the spans of one enumerator. CSV text is
 * split into lines first and each line into cells after that. The one thing kept between calls is
 * the cache in StripRichTextTags.
 */
#include "core/utils/string_utils.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <unordered_map>

namespace sy {

std::string StringUtils::AddCommasToNumber(int value) {
    const bool negative = value < 0;
    // Widened before negating, because the lowest int has no positive counterpart in 32 bits.
    std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(value))
                                       : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come form whole groups of three: 1234567
        // gets one with 6 left and one with 3 left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A 32-bit integer with optional surrounding white space and sign.
std::optional<int> ParseInt(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so the plus is removed by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Trailing characters and values outside the int range both give none, so "12a" is not read as
    // 12.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

// Packs the first three parts into one sortable number: "1.2.3" gives 1002000003. A part that
// isn't an integer adds nothing and later parts are ignored. The order holds only while the second
// part stays below 1000 and the third below 1000000.
std::int64_t StringUtils::GetVersionNumberFromString(std::string_view version) {
    static constexpr std::int64_t MULTIPLIERS[] = {1'000'000'000, 1'000'000, 1};
    std::int64_t sum = 0;
    std::size_t start = 0;
    for (int part = 0; part < 3 && start <= version.size(); ++part) {
        std::size_t dot = version.find('.', start);
        if (dot == std::string_view::npos) dot = version.size();
        if (auto v = ParseInt(version.substr(start, dot - start))) sum += *v * MULTIPLIERS[part];
        start = dot + 1;
    }
    return sum;
}

// Compares every part as a number, so "1.10" is above "1.9". Absent or unreadable parts count as
// 0, which makes "1.2" equal to "1.2.0".
int StringUtils::CompareVersions(std::string_view a, std::string_view b) {
    auto parts = [](std::string_view v) {
        std::vector<long long> out;
        if (v.empty()) return out;
        std::size_t start = 0;
        for (;;) {
            std::size_t dot = v.find('.', start);
            if (dot == std::string_view::npos) dot = v.size();
            out.push_back(ParseInt(v.substr(start, dot - start)).value_or(0));
            if (dot == v.size()) break;
            start = dot + 1;
        }
        return out;
    };
    const auto pa = parts(a), pb = parts(b);
    for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const long long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<std::string> StringUtils::GetStringBetweenTokens(std::string_view text, char pre, char post) {
    const std::size_t a = text.find(pre);
    if (a == std::string_view::npos || a + 2 > text.size()) return std::nullopt;
    // Starting two past the opening character demands at least one character between the tokens:
    // "(a)" gives "a", "()" gives none.
    const std::size_t b = text.find(post, a + 2);
    if (b == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(a + 1, b - a - 1));
}

std::vector<IntRange> StringUtils::EnumerateSubstringIndiciesWithPreAndPostChars(std::string_view text,
                                                                                 char pre, char post) {
    std::vector<IntRange> spans;
    std::size_t a = text.find(pre);
    while (a != std::string_view::npos) {
        const std::size_t b = text.find(post, a + 1);
        if (b == std::string_view::npos) break;
        // The span is half-open and includes both delimiters: "a<b>c<d>" gives 1..4 and 5..8. The
        // next search starts after the closing one, so spans ascend and don't overlap, which
        // StripRichTextTags relies on.
        spans.emplace_back(static_cast<int>(a), static_cast<int>(b + 1));
        a = text.find(pre, b + 1);
    }
    return spans;
}

std::vector<std::string> StringUtils::EnumerateStringsWithPreAndPostChars(std::string_view text, char pre,
                                                                          char post) {
    std::vector<std::string> out;
    for (const IntRange& r : EnumerateSubstringIndiciesWithPreAndPostChars(text, pre, post))
        out.emplace_back(
            text.substr(static_cast<std::size_t>(r.from), static_cast<std::size_t>(r.to - r.from)));
    return out;
}

// The reference points into the cache and stays valid, since entries aren't erased and
// unordered_map keeps elements in place when it rehashes. The map is shared by all callers, so
// calls must not run at the same time on several threads.
const std::string& StringUtils::StripRichTextTags(const std::string& text) {
    // Labels strip the same localised texts again and again; the cache only grows.
    static std::unordered_map<std::string, std::string> strippedStringDict;
    auto it = strippedStringDict.find(text);
    if (it != strippedStringDict.end()) return it->second;
    std::string result;
    std::size_t kept = 0;
    // Copies the text between the tags: "<b>Hi</b>" has spans 0..3 and 5..9, leaving "Hi". A '<'
    // that is never closed has no span and stays in the text.
    for (const IntRange& r : EnumerateSubstringIndiciesWithPreAndPostChars(text, '<', '>')) {
        result.append(text, kept, static_cast<std::size_t>(r.from) - kept);
        kept = static_cast<std::size_t>(r.to);
    }
    result.append(text, kept, std::string::npos);
    return strippedStringDict.emplace(text, std::move(result)).first->second;
}

std::string StringUtils::PostfixNumberWithNth(int number) {
    if (number == 0) return "0";
    const int lastTwo = std::abs(number % 100);
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" whatever their last digit, also within larger numbers: 112 gives
    // "112th" but 122 gives "122nd".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
            default:
                break;
        }
    }
    return std::to_string(number) + suffix;
}

std::vector<std::string> StringUtils::IterateLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Takes "\r\n" as one break, as otherwise it would add a blank line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text that ends in a break gets no extra empty line, while blank lines in between are kept:
    // "a\n\nb\n" gives "a", "" and "b".
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// Each round takes one cell and the comma after it, so i always moves forward. "a,,b" gives three
// cells, and a comma at the very end adds none.
std::vector<std::string> StringUtils::ParseCSVLine(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t i = 0;
    while (i < line.size()) {
        std::string cell;
        if (line[i] == ',') {
            // An empty cell before a comma.
        } else if (line[i] == '"') {
            // A quoted cell runs to the quote that is not doubled; "" alone is an empty cell.
            std::size_t j = i + 1;
            bool closed = false;
            while (j < line.size()) {
                if (line[j] == '"') {
                    // A doubled quote stands for one quote inside the cell, so "a ""b""" in quotes
                    // reads as a "b".
                    if (j + 1 < line.size() && line[j + 1] == '"') {
                        cell += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                cell += line[j++];
            }
            if (closed) {
                i = j;
            } else {
                // No closing quote: the rest of the cell is taken as it stands.
                const std::size_t comma = line.find(',', i);
                // Replaces what the loop gathered with the raw text, opening quote included, so a
                // line of "ab,c with no closing quote splits into "ab and c.
                cell = std::string(
                    line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
                i = comma == std::string_view::npos ? line.size() : comma;
            }
            // Characters between the closing quote and the next comma belong to the next cell, as a
            // left-to-right matcher would take them.
        } else {
            std::size_t comma = line.find(',', i);
            if (comma == std::string_view::npos) comma = line.size();
            cell = std::string(line.substr(i, comma - i));
            i = comma;
            // Doubled quotes inside an unquoted cell come out single too.
            for (std::size_t k = 0; (k = cell.find("\"\"", k)) != std::string::npos; ++k)
                cell.erase(k, 1);
        }
        cells.push_back(std::move(cell));
        if (i < line.size() && line[i] == ',') ++i;
    }
    return cells;
}

std::vector<std::vector<std::string>> StringUtils::ParseCSV(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    // Lines are split before quotes are looked at, so a quoted cell can't span a line break. A
    // blank line gives a row with no cells.
    for (const std::string& line : IterateLines(text))
        rows.push_back(ParseCSVLine(line));
    return rows;
}

}  // namespace sy
