// Rich-text tags: which are read, how they nest, what stays literal, and how italic glyphs are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphics/vertex_helper.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/sdf_font.h"
#include "engine/ui/text/text_generator.h"

namespace {

using namespace engine;
using namespace engine::ui;

/// The characters as text, with a style mark before each: '*' bold, '/' italic, '#' both.
std::string Marked(const std::vector<StyledChar>& chars) {
    std::string out;
    for (const StyledChar& c : chars) {
        if (c.bold && c.italic)
            out += '#';
        else if (c.bold)
            out += '*';
        else if (c.italic)
            out += '/';
        out += static_cast<char>(c.codePoint);
    }
    return out;
}

TEST(RichText, ItalicNestsWithTheOtherTagsAndBadTagsStayLiteral) {
    struct Case {
        const char* in;
        const char* want;
    };
    const Case cases[] = {
        {"a<i>b</i>c", "a/bc"},
        {"<b>a<i>b</i></b><i>c", "*a#b/c"},  // an unclosed tag runs to the end
        {"<i><b>ab</i>c</b>", "#a#bc</b>"},  // closing the outer tag closes the inner one too
        {"x</i>y", "x</i>y"},                // nothing to close
        {"<i=2>z</i>", "<i=2>z</i>"},        // italic takes no value
        {"<I>z", "<I>z"},                    // tags are lower case
        {"<i>", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Marked(ParseRichText(c.in, true, false)), c.want) << c.in;
    }
    EXPECT_EQ(Marked(ParseRichText("<i>q</i>", false, false)), "<i>q</i>") << "rich text off";
}

TEST(RichText, ItalicGlyphsLeanRightAboutTheBaseline) {
    auto font = SdfFont::Default();
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    TextSettings s;
    s.font = font;
    s.fontSize = 40;
    s.wrap = false;
    VertexHelper plain, leaning;
    TextGenerator gen;
    gen.Populate("H", s, Rect{0, 0, 200, 60}, &plain);
    gen.Populate("<i>H</i>", s, Rect{0, 0, 200, 60}, &leaning);
    ASSERT_EQ(plain.currentVertCount(), 4);
    ASSERT_EQ(leaning.currentVertCount(), 4);
    const float baseline = gen.characters()[0].cursorPos.y;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = plain.vertex(i).position;
        const Vector3 l = leaning.vertex(i).position;
        EXPECT_FLOAT_EQ(l.y, p.y);
        EXPECT_NEAR(l.x - p.x, (p.y - baseline) * ITALIC_SLANT, 1e-3f) << "corner " << i;
        EXPECT_EQ(leaning.vertex(i).uv0, plain.vertex(i).uv0);
    }
    // The top leans right of the bottom: the tops of an upright H's stems sit over their feet.
    EXPECT_GT(leaning.vertex(1).position.x, leaning.vertex(0).position.x + 5.0f);
    EXPECT_FLOAT_EQ(plain.vertex(1).position.x, plain.vertex(0).position.x);
}

}  // namespace
