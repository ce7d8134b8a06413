/*
 * Pins down the exact characters of a written save: texts, floats, member order and dates.
 * Expected results are spelled out as literals, so a change in escaping or number format shows up
 * even if the value would still parse. Texts and floats are also read back with the JSON parser to
 * show that nothing is lost, and dates are tested in both directions.
 */
#include "playerdata/save/save_json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "playerdata/save/save_codec.h"

namespace {

using sy::SaveJson;
using sy::SaveJsonWriter;

// Returns the literal with its quotes, so that it can be parsed as a complete JSON text.
std::string Str(const std::string& s) {
    std::string out;
    SaveJsonWriter::WriteString(s, out);
    return out;
}

TEST(SaveJsonWriter, TextsArePureAsciiWithTheSavesEscapes) {
    // Hex digits are upper case, and the opening angle bracket is escaped while the closing one is
    // not. U+1F682 less 0x10000 is 0xF682: its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x282, give DE82. Texts with a NUL need an explicit length, or they would end there.
    const std::pair<std::string, std::string> cases[] = {
        {"plain ~text~ 123", R"("plain ~text~ 123")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"a<b>c", R"("a\u003Cb>c")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001F\u007F")"},
        {"caf\xC3\xA9", R"("caf\u00E9")"},
        {"\xE2\x82\xAC", R"("\u20AC")"},
        {"\xF0\x9F\x9A\x82", R"("\uD83D\uDE82")"},  // beyond U+FFFF: a surrogate pair
        {"bad \xFF byte", R"("bad \uFFFD byte")"},  // not UTF-8
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Str(text), expected) << text;
}

TEST(SaveJsonWriter, EscapedTextsReadBackToTheSameText) {
    const std::string text = "caf\xC3\xA9 <\"x\"> \\ \t\xF0\x9F\x9A\x82\x01";
    EXPECT_EQ(SaveJson::parse(Str(text)).get<std::string>(), text);
}

TEST(SaveJsonWriter, FloatsInShortestSingleFormWithAPoint) {
    const std::pair<float, std::string> cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {0.8f, "0.8"},
        {-2.5f, "-2.5"},
        {0.0f, "0.0"},
        {16777216.0f, "16777216.0"},
        {1e20f, "1E+20"},
        {1.17549435e-38f, "1.1754944E-38"},
        {3.4028235e38f, "3.4028235E+38"},
    };
    for (const auto& [value, expected] : cases) {
        std::string out;
        // The value arrives as a double, in which 0.1f is about 0.10000000149. The writer has to
        // work from the single form to get 0.1.
        SaveJsonWriter::WriteFloat(static_cast<double>(value), out);
        EXPECT_EQ(out, expected) << value;
        EXPECT_EQ(static_cast<float>(SaveJson::parse(out).get<double>()), value);
    }
    // JSON has no notation for these, so null takes their place and the original value cannot be
    // read back.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        std::string out;
        SaveJsonWriter::WriteFloat(bad, out);
        EXPECT_EQ(out, "null");
    }
}

TEST(SaveJsonWriter, CompactInInsertionOrder) {
    // zeta comes before alpha, so an object that sorted its keys would fail here.
    SaveJson j = SaveJson::object();
    j["zeta"] = 1;
    j["alpha"] = SaveJson::array({true, nullptr, -7});
    j["mid"] = SaveJson::object({{"k", "v"}});
    EXPECT_EQ(SaveJsonWriter::Write(j), R"({"zeta":1,"alpha":[true,null,-7],"mid":{"k":"v"}})");
}

TEST(SaveDates, WrittenAsWholeSecondsWithZForUtc) {
    using sy::DateTime;
    using sy::DateTimeKind;
    // The 999 milliseconds are cut off; rounding would give second 54.
    EXPECT_EQ(sy::save_codec::FormatDate(DateTime::FromCivil(2024, 3, 14, 9, 26, 53, DateTimeKind::Utc, 999)),
              "2024-03-14T09:26:53Z");
    EXPECT_EQ(sy::save_codec::FormatDate(DateTime::FromCivil(2024, 3, 14, 9, 26, 53)), "2024-03-14T09:26:53");
    const DateTime utc = DateTime::FromCivil(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc);
    // A local time is turned back into UTC before it is written, so the result is the same in
    // every time zone.
    EXPECT_EQ(sy::save_codec::FormatDate(utc.ToLocalTime()), "2024-07-01T12:00:00Z");
    EXPECT_EQ(sy::save_codec::FormatDate(DateTime::FromCivil(1, 1, 1)), "0001-01-01T00:00:00");
}

TEST(SaveDates, ReadWithKindFromTheTrailingZ) {
    using sy::DateTimeKind;
    const auto utc = sy::save_codec::ParseDate("  2024-03-14T09:26:53Z \n");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->kind, DateTimeKind::Utc);
    EXPECT_EQ(utc->ToString(), "2024-03-14T09:26:53Z");
    const auto plain = sy::save_codec::ParseDate("2024-03-14T09:26:53");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->kind, DateTimeKind::Unspecified);
    const auto fraction = sy::save_codec::ParseDate("2024-03-14T09:26:53.25Z");
    ASSERT_TRUE(fraction);
    // A tick is 100 nanoseconds, so a quarter of a second is 2500000 ticks. Reading keeps the
    // fraction that writing drops.
    EXPECT_EQ((fraction->ticks - utc->ticks).count(), 2'500'000);
    // Among these are a date without a time, month 13, 29 February in a year that is not a leap
    // year, a doubled Z and a space in place of the T.
    for (const char* bad : {"", "2024-03-14", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z",
                            "2024-03-14T09:26:53ZZ", "2024-03-14 09:26:53"}) {
        EXPECT_FALSE(sy::save_codec::ParseDate(bad)) << bad;
    }
}

}  // namespace
