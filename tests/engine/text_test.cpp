/*
 * Follows text from the font file to pixels on screen: glyphs are baked, UTF-8 is decoded, a mesh
 * is built from the glyphs, and a label is drawn in a frame. The tests up to the mesh builder work
 * on plain values without a fixture. The last one needs the engine fixture and an offscreen GL
 * device, and skips itself when no context can be opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/view/camera.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_mesh_builder.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"

using namespace engine;

namespace {

TEST(Font, BakesTheDefaultFontIntoAnAtlas) {
    auto font = Font::Default();
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core provides " << Font::DEFAULT_PATH;
    EXPECT_EQ(Font::Default(), font) << "baked once while held";
    EXPECT_GT(font->ascent(), 0.0f);
    EXPECT_LT(font->descent(), 0.0f);
    for (char32_t c : {U'1', U'7', U'*', U'A', U'é', U'€'})
        EXPECT_TRUE(font->Has(c)) << static_cast<int>(c);
    const Font::Glyph& one = font->Find(U'1');
    EXPECT_GT(one.size.x, 0.0f);
    EXPECT_GT(one.advance, one.size.x * 0.5f);
    // A code point the font lacks falls back to '?', not to nothing.
    EXPECT_EQ(font->Find(U'\U0001F682').advance, font->Find(U'?').advance);
}

TEST(Font, AMissingFileIsAnErrorNotACrash) {
    std::string why;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf", 32, &why), nullptr);
    EXPECT_NE(why.find("missing"), std::string::npos);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), U"aé€");
    // The hex escape stops at 'y', which is no hex digit, so one bad byte stands between two good
    // letters and only that byte is replaced.
    EXPECT_EQ(DecodeUtf8("x\xFFy"), U"x\uFFFDy");
    // These are the first two bytes of the three-byte euro sign. A sequence cut off by the end of
    // the string gives one U+FFFD for each byte, not one for the whole.
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");
}

TEST(TextMeshBuilder, OneQuadPerVisibleGlyphAnchoredAsAsked) {
    auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    TextLayout layout;
    layout.characterSize = 2.0f;
    MeshData m = BuildTextMesh(*font, "7 *", layout);
    // Two visible glyphs at four corners each make 8 positions, and two triangles each make 12
    // indices.
    EXPECT_EQ(m.positions.size(), 8u) << "the space draws nothing";
    EXPECT_EQ(m.indices.size(), 12u);
    EXPECT_TRUE(m.IsValid());
    const Bounds centred = m.CalculateBounds();
    EXPECT_NEAR(centred.center.x, 0.0f, 0.3f);

    layout.anchor = TextAnchor::LowerLeft;
    const Bounds lowerLeft = BuildTextMesh(*font, "7 *", layout).CalculateBounds();
    EXPECT_GT(lowerLeft.min().x, -0.01f);
    EXPECT_GT(lowerLeft.min().y, -0.01f);

    const Vector2 one = MeasureText(*font, "Mons", layout);
    const Vector2 two = MeasureText(*font, "Mons\nMons", layout);
    // The width is that of the widest line, so a repeated line adds height only.
    EXPECT_FLOAT_EQ(one.x, two.x);
    EXPECT_GT(two.y, one.y * 1.5f);
}

class TextRenderTest : public testing_support::EngineTest {};

TEST_F(TextRenderTest, ASignLabelShowsInAnOffscreenFrame) {
    std::string why;
    auto device = testing_support::OpenOffscreenGl(160, 120, why);
    if (!device) GTEST_SKIP() << "no OpenGL context: " << why;
    Screen::SetSize(160, 120);

    GameObject& camGo = GameObject::Create("Camera");
    camGo.tag = "MainCamera";
    camGo.transform().localPosition = {0, 0, -10};
    Camera& cam = camGo.AddComponent<Camera>();
    cam.backgroundColor = Color::Black();
    GameObject& label = GameObject::Create("Label");
    TextMesh& text = label.AddComponent<TextMesh>();
    text.text = "7";
    text.layout.characterSize = 6.0f;
    text.layout.color = Color(1.0f, 0.9f, 0.1f);

    SceneRenderer renderer(*device);
    renderer.RenderFrame();
    Image frame;
    ASSERT_TRUE(device->ReadFrame(frame));
    int lit = 0;
    // The label colour is about (255, 230, 26) in bytes. The thresholds leave room for blended
    // edges, while the black background fails them.
    for (const Color32& p : frame.pixels)
        lit += p.r > 200 && p.g > 180 && p.b < 80;
    EXPECT_GT(lit, 50) << "the yellow digit covers part of the frame";
    // The upper limit rejects a frame flooded with the label's colour, which the lower limit alone
    // would pass.
    EXPECT_LT(lit, 160 * 120 / 2);
    EXPECT_EQ(frame.GetPixel(2, 2), Color32(0, 0, 0, 255));
}

}  // namespace
