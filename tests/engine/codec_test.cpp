// The codecs the save and the texts rely on: Base64 strict in what it reads, a random id in its standard
// form, UTF-8 that reads every malformed byte as one replacement character.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "engine/codec/base64.h"
#include "engine/codec/uuid.h"
#include "engine/text/utf8.h"

namespace {

TEST(Base64, EncodesWithPaddingAndReadsOnlyStrictText) {
    struct Case {
        std::string bytes, text;
    };
    // The two-byte case gives its length because a plain literal would end at the NUL. "Zoë" is
    // four bytes in UTF-8, and its text holds a '/', which pins the standard alphabet rather than
    // the URL one.
    const Case pairs[] = {{"", ""},           {"f", "Zg=="},        {"fo", "Zm8="},
                          {"foo", "Zm9v"},    {"foob", "Zm9vYg=="}, {std::string("\0\xff", 2), "AP8="},
                          {"Zoë", "Wm/Dqw=="}};
    for (const Case& c : pairs) {
        EXPECT_EQ(engine::base64::Encode(c.bytes), c.text);
        EXPECT_EQ(engine::base64::Decode(c.text), std::optional<std::string>(c.bytes)) << c.text;
    }
    // Missing, misplaced or excess padding, white space at either end, a foreign character, and
    // two padded texts joined together.
    for (const char* bad :
         {"Zg=", "Zg", "Z===", "Zg=a", "Zm=v", " Zm9v", "Zm9v\n", "Zm9*", "====", "Zm8=Zm8="})
        EXPECT_EQ(engine::base64::Decode(bad), std::nullopt) << '"' << bad << '"';
}

TEST(Uuid, IsARandomVersionFourIdInLowerCase) {
    // The 4 is the version digit. The fourth group starts with 8, 9, a or b because its top two
    // bits are fixed at 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string a = engine::NewRandomUuid(), b = engine::NewRandomUuid();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_NE(a, b);
}

TEST(Utf8, MalformedBytesReadAsOneReplacementEachAndCodePointsWriteBack) {
    struct Case {
        std::string text;
        std::u32string points;
    };
    // The count matters: a bad sequence of three bytes gives three replacements, not one for the
    // whole.
    const Case cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x82", U"aé€🚂"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // an overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"x\x80y", U"x\uFFFDy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::DecodeUtf8(c.text), c.points) << c.text;
    EXPECT_EQ(engine::EncodeUtf8(U"aé€🚂"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x82");
    // A lone surrogate and a value past U+10FFFF cannot be encoded, so each is written as EF BF
    // BD, the bytes of U+FFFD.
    EXPECT_EQ(engine::EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
