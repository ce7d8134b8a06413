// The spline ribbon, the tiled sprite, a tweened sprite and a bar driven by the counted number display,
// drawn by the OpenGL device on the SDL "offscreen" driver and checked pixel by pixel. Skipped, with the
// reason, where no OpenGL 3.3 context can be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/display/fluid_number_display.h"
#include "core/display/spline_sprite.h"
#include "core/display/tiled_sprite.h"
#include "core/display/tween_additions.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/texture.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/view/camera.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"

using namespace sy;
using engine::Color;
using engine::Color32;
using engine::Vector3;

namespace {

::testing::AssertionResult Near(Color32 got, Color want, int tolerance = 8) {
    // The wanted colour is converted to the same integer channels as the pixel. Alpha is not
    // compared.
    const Color32 w = Color32::FromColor(want);
    // The subtraction is done in int, so a channel below its wanted value gives a negative number
    // and does not wrap round.
    const int d[] = {got.r - w.r, got.g - w.g, got.b - w.b};
    for (int v : d) {
        if (std::abs(v) > tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ") want ("
                   << int(w.r) << ", " << int(w.g) << ", " << int(w.b) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Wraps a texture in a sprite one unit tall, its width following from the texture's shape: a 2 by
// 1 texture has 1 pixel per unit and is 2 units wide.
std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture,
                                         engine::Vector2 pivot = {0.5f, 0.5f}) {
    // Point filtering keeps neighbouring texels from blending, so a sampled pixel has one texel's
    // colour.
    texture->filterMode = engine::FilterMode::Point;
    auto s = std::make_shared<engine::Sprite>();
    // The parameter is empty after this move, which is why the next line reads the height through
    // the sprite.
    s->texture = std::move(texture);
    s->pixelsPerUnit = static_cast<float>(s->texture->height());  // one unit tall
    s->pivot = pivot;
    return s;
}

// Lays an object's x-y plane flat on the ground, facing the camera above.
const engine::Quaternion FLAT = engine::AngleAxis(90.0f, engine::vec3::right);

/// The bar whose length shows the counted number (text has no renderer yet).
struct BarSink : INumberTextSink {
    // Not owned. It has to be set before the first number arrives, because SetText writes through
    // it.
    engine::Transform* bar = nullptr;
    void SetText(const std::string& text) override {
        // Maps 0 to 100 onto 0 to 8 units, so "50" gives 4. std::stoi throws on text that does not
        // start with a number, so this sink suits a plain number format.
        bar->localScale.x = 8.0f * static_cast<float>(std::stoi(text)) / 100.0f;
    }
};

class PresentationRenderTest
    : public testing_support::OffscreenSceneTest<testing_support::EngineTest, 320, 240> {
  protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        // A skip inside the base SetUp returns from that function alone. Without this check the
        // code below would go on to build a scene for a skipped test.
        if (IsSkipped()) return;
        engine::Screen::SetSize(320, 240);
        engine::GameObject& cam = engine::GameObject::Create("Camera");
        cam.transform().SetPosition(Vector3(0, 10, 0));
        // The camera looks straight down with +z towards the top of the image, so tests place
        // things by x and z.
        cam.transform().localRotation = engine::LookRotation(Vector3(0, -1, 0), Vector3(0, 0, 1));
        camera_ = &cam.AddComponent<engine::Camera>();
        camera_->orthographic = true;
        // This is half the height of the view: 10 units over 240 pixels, or 24 pixels a unit.
        camera_->orthographicSize = 5.0f;
        camera_->backgroundColor = Color(0, 0, 0, 1);
    }
    engine::Image Render() {
        engine::Image image;
        // An ASSERT macro cannot be used in a function that returns a value, so a failed render is
        // recorded and the test runs on.
        EXPECT_TRUE(renderer_->RenderToImage(*camera_, image));
        return image;
    }
    Color32 At(const engine::Image& image, Vector3 world) {
        // Goes through the camera's own projection, so tests name world points and not pixels. The
        // point has to lie within the view.
        const Vector3 s = camera_->WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // Points at a component of the scene's camera object, and stays null when SetUp is skipped.
    engine::Camera* camera_ = nullptr;
};

TEST_F(PresentationRenderTest, TheRibbonShowsItsDoneEndsAndWaitingMiddle) {
    engine::GameObject& go = engine::GameObject::Create("Ribbon");
    // The ribbon is built in its x-y plane. Laid flat, its width runs along world z, where the
    // check outside its width is made.
    go.transform().localRotation = FLAT;
    go.AddComponent<engine::MeshFilter>();
    // The done and waiting colours are stored per vertex, so the ribbon needs a material that
    // shows them.
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::Material>("Custom/VertexColour"));
    SplineSprite& ribbon = go.AddComponent<SplineSprite>();
    for (float x : {-5.0f, 0.0f, 5.0f}) {
        engine::GameObject& n = engine::GameObject::Create("Node", &go.transform());
        n.transform().localPosition = Vector3(x, 0, 0);
        ribbon.nodes.push_back(&n.transform());
    }
    // Accuracy 10 gives nine samples and eight drawn quads: two done, four waiting, two done.
    ribbon.accuracy = 10;
    ribbon.uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    ribbon.textureHalfWidth = 0.5f;
    ribbon.done = Color(0, 1, 0, 1);
    ribbon.waiting = Color(0, 0, 1, 1);
    ribbon.Redraw();
    const engine::Image image = Render();
    EXPECT_TRUE(Near(At(image, Vector3(-3.2f, 0, 0)), ribbon.done));
    EXPECT_TRUE(Near(At(image, Vector3(0, 0, 0)), ribbon.waiting));
    EXPECT_TRUE(Near(At(image, Vector3(3.2f, 0, 0)), ribbon.done));
    EXPECT_TRUE(Near(At(image, Vector3(0, 0, 1.5f)), Color(0, 0, 0))) << "outside its width";
    EXPECT_TRUE(Near(At(image, Vector3(-4.8f, 0, 0)), Color(0, 0, 0))) << "the ends before the first sample";
}

TEST_F(PresentationRenderTest, TheTiledSpriteRepeatsItsTextureBetweenItsTwoPoints) {
    auto texture = std::make_shared<engine::Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color32{0, 255, 0, 255});
    texture->SetPixel(1, 0, Color32{255, 0, 255, 255});
    texture->Apply();
    engine::GameObject& go = engine::GameObject::Create("Rail");
    // The sprite is set before the TiledSprite is added and before UpdateQuad, which works from
    // the sprite's width.
    go.AddComponent<engine::SpriteRenderer>().sprite = SpriteOf(texture);  // 2 units wide
    TiledSprite& rail = go.AddComponent<TiledSprite>();
    rail.defaultWidth = 1.0f;
    rail.invLength = 0.5f;                                 // a default length of 2
    rail.UpdateQuad(Vector3(-4, 0, 0), Vector3(4, 0, 0));  // 8 units: the texture twice, 2 units a colour
    const engine::Image image = Render();
    const Color green(0, 1, 0), magenta(1, 0, 1);
    // The tiling is 8 * 0.5 * 0.5 = 2, so the colours change at x = -2, 0 and 2. Sampling at odd x
    // hits the middle of each band, away from those edges.
    EXPECT_TRUE(Near(At(image, Vector3(-3.0f, 0, 0)), green));
    EXPECT_TRUE(Near(At(image, Vector3(-1.0f, 0, 0)), magenta));
    EXPECT_TRUE(Near(At(image, Vector3(1.0f, 0, 0)), green));
    EXPECT_TRUE(Near(At(image, Vector3(3.0f, 0, 0)), magenta));
    EXPECT_TRUE(Near(At(image, Vector3(0, 0, 1.0f)), Color(0, 0, 0))) << "one unit wide";
}

TEST_F(PresentationRenderTest, ASquareStepTweenAndACountedBarMoveWhatIsDrawn) {
    engine::GameObject& mover = engine::GameObject::Create("Mover");
    mover.transform().localRotation = FLAT;
    mover.transform().localPosition = Vector3(-3, 0, 3);
    auto& sprite = mover.AddComponent<engine::SpriteRenderer>();
    // One texel at one pixel per unit makes a square one unit wide, centred on the object.
    sprite.sprite = SpriteOf(std::make_shared<engine::Texture2D>(1, 1));
    sprite.color = Color(1, 1, 0, 1);
    // The record is a temporary that is gone after this statement, so the running tween cannot
    // depend on it.
    GoTweenDataPosition{0.0f, 1.0f, engine::EaseType::Square_70_30, Vector3(3, 0, 3), false}.GO(
        mover.transform());

    engine::GameObject& bar = engine::GameObject::Create("Bar");
    bar.transform().localRotation = FLAT;
    bar.transform().localPosition = Vector3(-4, 0, -2);
    auto& barSprite = bar.AddComponent<engine::SpriteRenderer>();
    // The pivot is on the left edge, so the bar keeps its left end at x = -4 and grows to the
    // right as its scale rises.
    barSprite.sprite = SpriteOf(std::make_shared<engine::Texture2D>(1, 1), {0.0f, 0.5f});
    barSprite.color = Color(1, 0, 0, 1);
    BarSink sink;
    sink.bar = &bar.transform();
    FluidNumberText count(sink);
    // Starting from 0 gives the bar no length before the count begins.
    count.SetValue(0);
    count.SetTarget(100);

    const Color yellow(1, 1, 0), red(1, 0, 0), black(0, 0, 0);
    // The engine and the counter have separate clocks, so both are stepped by the same amount. The
    // value 0.125 is exact in binary and adds up without rounding.
    for (int i = 0; i < 2; ++i) {  // 0.25 s
        eng().Frame(0.125);
        count.Update(0.125f);
    }
    engine::Image image = Render();
    EXPECT_TRUE(Near(At(image, Vector3(-3, 0, 3)), yellow)) << "the tween still waits at its start";
    EXPECT_TRUE(Near(At(image, Vector3(3, 0, 3)), black));
    // sqrt(0.25) * 100 = 50 gives 4 units, so the bar covers x from -4 to 0.
    EXPECT_TRUE(Near(At(image, Vector3(-1, 0, -2)), red)) << "50 of 100: half the bar";
    EXPECT_TRUE(Near(At(image, Vector3(1, 0, -2)), black));

    // Together with the first two frames this makes 0.875 s: past the tween's step, but before the
    // end of the count.
    for (int i = 0; i < 5; ++i) {  // 0.875 s
        eng().Frame(0.125);
        count.Update(0.125f);
    }
    image = Render();
    EXPECT_TRUE(Near(At(image, Vector3(-3, 0, 3)), black));
    EXPECT_TRUE(Near(At(image, Vector3(3, 0, 3)), yellow)) << "jumped to its end after 0.7 s";
    // sqrt(0.875) * 100 rounds to 94, a bar of 7.52 units that ends at x = 3.52, just beyond this
    // point.
    EXPECT_TRUE(Near(At(image, Vector3(3, 0, -2)), red)) << "94 of 100";
}

}  // namespace
