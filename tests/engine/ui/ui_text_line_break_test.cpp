// Wrapping of Chinese and Japanese text, which has no spaces between words: a line breaks between any two
// of its characters, adds no space, keeps a closing mark with the character before it, and Latin words
// still break at their spaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphics/vertex_helper.h"
#include "engine/ui/text/sdf_font.h"
#include "engine/ui/text/text_generator.h"

namespace {

using engine::Rect;
using engine::ui::SdfFont;
using engine::ui::TextGenerator;
using engine::ui::TextSettings;
using engine::ui::VertexHelper;

class TextLineBreakTest : public testing::Test {
  protected:
    void SetUp() override {
        settings.font = SdfFont::Default();
        if (!settings.font) GTEST_SKIP() << "DejaVu Sans is not installed";
        settings.fontSize = 20;
        settings.richText = false;
        // One ideograph's width, laid out on one unwrapped line.
        VertexHelper vh;
        TextSettings one = settings;
        one.wrap = false;
        gen.Populate("\u706B", one, Rect{0, 0, 500, 100}, &vh);
        ideograph = gen.characters().at(0).width;
        ASSERT_GT(ideograph, 0.0f);
    }
    /// The first character of each line, wrapped at `characters` ideographs' width.
    std::vector<int> LineStarts(const std::string& text, float characters) {
        return LineStartsAt(text, ideograph * characters + 0.5f);
    }
    std::vector<int> LineStartsAt(const std::string& text, float width) {
        VertexHelper vh;
        gen.Populate(text, settings, Rect{0, 0, width, 400}, &vh);
        std::vector<int> starts;
        for (const auto& line : gen.lines())
            starts.push_back(line.startChar);
        return starts;
    }
    /// The width of `text` on one line.
    float Width(const std::string& text) {
        VertexHelper vh;
        TextSettings one = settings;
        one.wrap = false;
        gen.Populate(text, one, Rect{0, 0, 2000, 100}, &vh);
        float w = 0.0f;
        for (const auto& c : gen.characters())
            w += c.width;
        return w;
    }

    TextSettings settings;
    TextGenerator gen;
    float ideograph = 0.0f;
};

TEST_F(TextLineBreakTest, IdeographsBreakWhereTheLineIsFullWithNothingAdded) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<int> starts;
    } cases[] = {
        {"Japanese, four to a line",
         "\u3053\u308C\u306F\u65E5\u672C\u8A9E\u306E\u6587\u7AE0\u3067\u3059",
         4,
         {0, 4, 8}},
        {"Chinese, three to a line", "\u6211\u4EEC\u7684\u706B\u8F66\u5230\u7AD9", 3, {0, 3, 6}},
        // The full stop would start the second line: it stays with its character, which moves down.
        {"a closing mark never starts a line", "\u706B\u8F66\u7AD9\u3002\u5230\u4E86", 3, {0, 2, 5}},
        // An opening bracket never ends a line: it goes down with the character it opens.
        {"an opening mark never ends a line", "\u706B\u8F66\u300C\u7AD9\u300D", 3, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LineStarts(c.text, c.width), c.starts);
        // Every character kept, none added, and each line as wide as its characters: no space was put in.
        const auto& chars = gen.characters();
        for (std::size_t k = 0; k < gen.lines().size(); ++k) {
            const int first = gen.lines()[k].startChar;
            const int end =
                k + 1 < gen.lines().size() ? gen.lines()[k + 1].startChar : static_cast<int>(chars.size());
            EXPECT_NEAR(gen.lines()[k].width, ideograph * static_cast<float>(end - first), 0.01f);
            EXPECT_LE(gen.lines()[k].width, ideograph * c.width + 0.5f);
        }
    }
}

TEST_F(TextLineBreakTest, LatinWordsAmongIdeographsStillBreakAtTheirSpaces) {
    // "Go" and a space, then ideographs: the first line fills up to its width with ideographs rather than
    // breaking at the space, and a Latin word is never cut.
    const std::string mixed = "Go \u706B\u8F66\u5230\u7AD9\u4E86\u5417";
    const std::vector<int> starts = LineStartsAt(mixed, Width("Go \u706B\u8F66") + 0.5f);
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts[1], 5) << "the line takes the ideographs that fit after the space";
    const std::vector<int> latin = LineStartsAt("railway station", Width("railway st") + 0.5f);
    EXPECT_EQ(latin, (std::vector<int>{0, 8})) << "a Latin line still breaks at its space";
}

}  // namespace
