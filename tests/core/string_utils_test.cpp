/*
 * Checks text helpers by feeding them literal inputs, mostly from tables, and comparing the
 * results exactly. The helpers are called without an object and the tests share no setup; the one
 * piece of kept state that shows is the cache behind tag stripping, which is checked by address.
 * Many inputs sit at the edges, such as missing parts, empty text, unclosed quotes and mixed line
 * endings.
 */
#include "core/utils/string_utils.h"

#include <gtest/gtest.h>

using sy::StringUtils;
using Row = std::vector<std::string>;

// The parts are packed into one number with weights of 1,000,000,000, 1,000,000 and 1, so "1.2.3"
// gives 1,002,000,003. A missing or unreadable part counts as 0, spaces around a part are ignored,
// and a fourth part is dropped.
TEST(StringUtils, VersionNumbers) {
    struct Case {
        const char* text;
        // Needs 64 bits: "3" alone gives 3,000,000,000, which is past the range of a 32-bit int.
        std::int64_t value;
    };
    for (Case c : {Case{"", 0},
                   {"1.2.3", 1'002'000'003},
                   {"3", 3'000'000'000},
                   {"1.2", 1'002'000'000},
                   {"2.10", 2'010'000'000},
                   {"1.x.5", 1'000'000'005},
                   {"abc", 0},
                   {" 1 . 2 . 3 ", 1'002'000'003},
                   {"1.2.3.4", 1'002'000'003}}) {
        EXPECT_EQ(StringUtils::GetVersionNumberFromString(c.text), c.value) << c.text;
    }
}

// As plain text "1.10.0" would sort before "1.9.0"; packed, they are 1,010,000,000 and
// 1,009,000,000.
TEST(StringUtils, VersionsCompareByPart) {
    struct Case {
        const char* older;
        const char* newer;
    };
    for (Case c : {Case{"1.9.0", "1.10.0"}, {"1.2.9", "1.2.10"}, {"1.99.99", "2.0.0"}, {"2.10", "2.10.1"}}) {
        EXPECT_LT(StringUtils::GetVersionNumberFromString(c.older),
                  StringUtils::GetVersionNumberFromString(c.newer))
            << c.older << " < " << c.newer;
    }
}

// Comparing part by part has no limit on the size of a part. Packed with the weights above,
// "1.1000.0" and "2.0.0" would both come to 2,000,000,000. A fourth part counts here too.
TEST(StringUtils, CompareVersionsPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    for (Case c : {Case{"1.1000.0", "2.0.0", -1},
                   {"1.2.1000000", "1.3.0", -1},
                   {"1.2", "1.2.0", 0},
                   {"1.10", "1.9", 1},
                   {"", "0.0.1", -1},
                   {"1.x.5", "1.0.5", 0},
                   {"1.2.3.4", "1.2.3", 1}}) {
        const int got = StringUtils::CompareVersions(c.a, c.b);
        // Only the sign of the result is fixed by the table, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(-StringUtils::CompareVersions(c.b, c.a), got) << c.b << " vs " << c.a;
    }
}

TEST(StringUtils, StringBetweenTokens) {
    EXPECT_EQ(StringUtils::GetStringBetweenTokens("[12,-7]", '[', ','), "12");
    EXPECT_EQ(StringUtils::GetStringBetweenTokens("[12,-7]", ',', ']'), "-7");
    EXPECT_EQ(StringUtils::GetStringBetweenTokens("[12,-7]", '<', ']'), std::nullopt);
    EXPECT_EQ(StringUtils::GetStringBetweenTokens("[12", '[', ']'), std::nullopt);
    EXPECT_EQ(StringUtils::GetStringBetweenTokens("a[", '[', ']'), std::nullopt);  // pre in the last place
    // The pre is at 0 and the post taken is at 3, so positions 1 and 2 come back.
    EXPECT_EQ(StringUtils::GetStringBetweenTokens("[]x]", '[', ']'),
              "]x");  // the post right after is skipped
}

// A span runs from a pre to the next post and includes both. A second pre inside it is plain text,
// and a post with no pre before it, as in "w>", yields nothing.
TEST(StringUtils, Spans) {
    EXPECT_EQ(StringUtils::EnumerateStringsWithPreAndPostChars("<a><b>", '<', '>'), (Row{"<a>", "<b>"}));
    EXPECT_EQ(StringUtils::EnumerateStringsWithPreAndPostChars("x<y<z>w>", '<', '>'), (Row{"<y<z>"}));
    const auto ranges = StringUtils::EnumerateSubstringIndiciesWithPreAndPostChars("ab<c>", '<', '>');
    ASSERT_EQ(ranges.size(), 1u);
    // The end is one past the post: '<' is at 2 and '>' at 4.
    EXPECT_EQ(ranges[0], sy::IntRange(2, 5));
}

TEST(StringUtils, StripRichTextTags) {
    // Held by reference because the next check compares addresses, not text.
    const std::string& once = StringUtils::StripRichTextTags("<b>Bold</b> text");
    EXPECT_EQ(once, "Bold text");
    EXPECT_EQ(&StringUtils::StripRichTextTags("<b>Bold</b> text"), &once);  // from the cache
    EXPECT_EQ(StringUtils::StripRichTextTags("a < b"), "a < b");
    EXPECT_EQ(StringUtils::StripRichTextTags("plain"), "plain");
}

// The last two digits decide first, so 11 to 13 take "th" in 111 and 1012 as well. Zero gets no
// ending, and negative numbers get "th" whatever their last digit.
TEST(StringUtils, Ordinals) {
    struct Case {
        int n;
        const char* text;
    };
    for (Case c : {Case{0, "0"},
                   {1, "1st"},
                   {2, "2nd"},
                   {3, "3rd"},
                   {4, "4th"},
                   {11, "11th"},
                   {12, "12th"},
                   {13, "13th"},
                   {21, "21st"},
                   {22, "22nd"},
                   {23, "23rd"},
                   {101, "101st"},
                   {111, "111th"},
                   {112, "112th"},
                   {113, "113th"},
                   {1012, "1012th"},
                   {-1, "-1th"},
                   {-11, "-11th"}}) {
        EXPECT_EQ(StringUtils::PostfixNumberWithNth(c.n), c.text);
    }
}

TEST(StringUtils, CommasInNumbers) {
    EXPECT_EQ(StringUtils::AddCommasToNumber(0), "0");
    EXPECT_EQ(StringUtils::AddCommasToNumber(999), "999");
    EXPECT_EQ(StringUtils::AddCommasToNumber(1234567), "1,234,567");
    EXPECT_EQ(StringUtils::AddCommasToNumber(-1000), "-1,000");
    // The digits of INT_MIN have no positive int counterpart, so this value can't be handled by
    // negating it as an int.
    EXPECT_EQ(StringUtils::AddCommasToNumber(INT_MIN), "-2,147,483,648");
}

// "\r\n" is one break and a lone "\r" is also a break. Blank lines inside the text are kept, but a
// break at the very end adds no line.
TEST(StringUtils, Lines) {
    EXPECT_EQ(StringUtils::IterateLines("a\r\nb\n"), (Row{"a", "b"}));
    EXPECT_EQ(StringUtils::IterateLines("a\rb\n\nc"), (Row{"a", "b", "", "c"}));
    EXPECT_TRUE(StringUtils::IterateLines("").empty());
}

// An empty last cell is dropped unless it is quoted: "a," has one cell, and a followed by a quoted
// empty cell has two. Spaces are kept, a doubled quote inside quotes becomes one, and a quote that
// is never closed stays as text while its comma still splits.
TEST(StringUtils, CsvCells) {
    struct Case {
        const char* line;
        Row cells;
    };
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}},
        {",a", {"", "a"}},
        {" a , b", {" a ", " b"}},
        {"\"x, y\",z", {"x, y", "z"}},
        {"\"say \"\"hi\"\"\",b", {"say \"hi\"", "b"}},
        {"\"\",b", {"", "b"}},  // a quoted empty cell is empty
        {"a,\"\"", {"a", ""}},
        {"\"open,b", {"\"open", "b"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::ParseCSVLine(c.line), c.cells) << c.line;
}

TEST(StringUtils, CsvRows) {
    const auto rows = StringUtils::ParseCSV("a,b\n\"x, y\",z\n");
    EXPECT_EQ(rows, (std::vector<Row>{{"a", "b"}, {"x, y", "z"}}));
}
