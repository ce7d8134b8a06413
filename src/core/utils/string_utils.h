#pragma once
// Text helpers: digit grouping, version numbers, marker spans, rich-text stripping, ordinals, lines and
// comma-separated cells.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/ranges.h"

namespace sy {

struct StringUtils {
    /// "1,234,567"; "-1,000"; "0".
    static std::string AddCommasToNumber(int value);

    /// major × 1,000,000,000 + minor × 1,000,000 + patch, each part compared as a number; parts that do
    /// not parse count 0, parts after the third are ignored, an empty text is 0.
    static std::int64_t GetVersionNumberFromString(std::string_view version);
    /// Negative, 0 or positive as version a is older than, the same as or newer than b, compared part by
    /// part as numbers (a missing or unreadable part counts 0), so 1.1000.0 stays older than 2.0.0 where
    /// the single number above would call them equal.
    static int CompareVersions(std::string_view a, std::string_view b);

    /// The text between the first `pre` and the next `post` at least two characters after it; none when
    /// either marker is missing.
    static std::optional<std::string> GetStringBetweenTokens(std::string_view text, char pre, char post);

    /// Each span from a `pre` to the next `post`, both included, left to right without overlap.
    static std::vector<std::string> EnumerateStringsWithPreAndPostChars(std::string_view text, char pre,
                                                                        char post);
    /// The same spans as index ranges: from = the pre's index, to = one past the post's.
    static std::vector<IntRange> EnumerateSubstringIndiciesWithPreAndPostChars(std::string_view text,
                                                                               char pre, char post);

    /// The text without its "<…>" tags; results are cached per text for the life of the process.
    static const std::string& StripRichTextTags(const std::string& text);

    /// The number with its English ordinal suffix: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th.
    static std::string PostfixNumberWithNth(int number);

    /// The lines without their breaks ("\n", "\r", "\r\n"); a break at the very end adds no empty line.
    static std::vector<std::string> IterateLines(std::string_view text);

    /// One row of cells per line. Cells are split at commas; a cell in double quotes may hold commas and
    /// doubled quotes (which come out single); a trailing comma adds no cell; "" is an empty cell.
    static std::vector<std::vector<std::string>> ParseCSV(std::string_view text);
    static std::vector<std::string> ParseCSVLine(std::string_view line);
};

}  // namespace sy
