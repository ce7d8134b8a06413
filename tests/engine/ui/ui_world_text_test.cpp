// World-space text from distance-field glyphs, headless: its box, pivot, wrapping, rich colours and
// authored fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/mesh_data.h"
#include "engine/ui/text/world_text.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;

class UiWorldTextTest : public testing_support::EngineTest {
  protected:
    // The reference stays usable after the return because the new object holds the component.
    // Tests set fields on it afterwards, so layout has to follow values changed after creation.
    WorldText& Make(const std::string& text) {
        WorldText& t = GameObject::Create("Sign").AddComponent<WorldText>();
        t.text = text;
        return t;
    }
};

TEST_F(UiWorldTextTest, AnUnsizedBoxFitsTheTextAroundItsPivot) {
    WorldText& t = Make("Mons");
    t.settings.fontSize = 2.0f;
    const Rect box = t.layoutRect();
    EXPECT_GT(box.width, 4.0f);
    // The pivot is left as created, and the box is expected to be centred on it: a box 5 units
    // wide would start at x = -2.5.
    EXPECT_NEAR(box.x, -box.width * 0.5f, 1e-4f);
    EXPECT_NEAR(box.y, -box.height * 0.5f, 1e-4f);
    const Bounds b = t.mesh().bounds();
    EXPECT_NEAR(b.center.x, 0.0f, 0.25f) << "centred on the object";
    // Four letters at four corners each make the 16 vertices.
    EXPECT_EQ(t.mesh().vertexCount(), 16u) << "one quad per letter";

    // Plain field writes with no call to announce them: the next mesh() must rebuild from the new
    // values. With the pivot at (0, 0) the box's lower-left corner sits on the object's origin, so
    // the glyphs should start near zero on both axes.
    t.pivot = Vector2(0.0f, 0.0f);
    t.settings.alignment = engine::TextAnchor::LowerLeft;
    const Bounds moved = t.mesh().bounds();
    // Glyph quads carry the distance field's margin (about a tenth of the size) beyond the letter.
    EXPECT_GT(moved.min().x, -0.15f * 2.0f);
    // The allowance scales with the font size: 0.15 of 2 is 0.3 units either side of the origin.
    EXPECT_LT(moved.min().x, 0.15f * 2.0f);
    EXPECT_GT(moved.min().y, -0.15f * 2.0f);
}

TEST_F(UiWorldTextTest, ASizedBoxWrapsAndRichTagsColourTheGlyphs) {
    WorldText& t = Make("one two <color=#FF0000>three</color>");
    t.settings.fontSize = 1.0f;
    // Only the width is fixed here. It holds at 4 however short the wrapped lines are, while the
    // zero height sets no limit on the lines.
    t.size = Vector2(4.0f, 0.0f);
    // The returned mesh is dropped: the call is made for the layout it runs, whose lines
    // generator() then reports.
    t.mesh();
    EXPECT_GE(t.generator().lines().size(), 2u);
    EXPECT_NEAR(t.layoutRect().width, 4.0f, 1e-5f);
    const MeshData d = t.mesh().data();
    ASSERT_FALSE(d.colors.empty());
    int red = 0;
    for (const Color& c : d.colors)
        red += c.r > 0.99f && c.g < 0.01f ? 1 : 0;
    // Colour is stored per vertex, so five letters give 20 red ones. The tags themselves must draw
    // nothing, and the words before them must keep their own colour.
    EXPECT_EQ(red, 5 * 4) << "the five letters of 'three'";
    for (const Vector2& uv1 : d.uv1)
        EXPECT_EQ(uv1.y, 1.0f) << "every vertex is a distance-field glyph";
}

TEST_F(UiWorldTextTest, ReadsItsAuthoredFieldsAndRejectsABadAlignment) {
    WorldText& t = Make("");
    const nlohmann::json ok = {
        {"text", "L1"},   {"fontSize", 3.0}, {"size", {{"x", 5.0}, {"y", 2.0}}},
        {"alignment", 4}, {"bold", true},    {"color", {{"r", 1}, {"g", 0}, {"b", 0}, {"a", 1}}}};
    t.Read(FieldReader(ok, "sign.json"));
    EXPECT_EQ(t.text, "L1");
    EXPECT_FLOAT_EQ(t.settings.fontSize, 3.0f);
    EXPECT_EQ(t.size, Vector2(5.0f, 2.0f));
    EXPECT_TRUE(t.settings.bold);
    EXPECT_EQ(t.settings.color, Color(1, 0, 0, 1));
    // 12 names no alignment. The read must throw instead of falling back to some default.
    const nlohmann::json bad = {{"alignment", 12}};
    EXPECT_THROW(t.Read(FieldReader(bad, "sign.json")), AssetError);
}

}  // namespace
