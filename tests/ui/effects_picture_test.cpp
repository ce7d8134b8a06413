// A picture of the drawn effects: turned badges whose shadows all fall the same way on screen, and a star
// drawn from a mesh, over a gradient, by the real GL device offscreen (artefacts/ui/effects.png).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/app/screen.h"
#include "engine/render/assets/mesh.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/shadow.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/ui_test_scene.h"
#include "support/offscreen_gl.h"
#include "ui/effects/global_shadow.h"
#include "ui/effects/gradient_image.h"
#include "ui/effects/ui_canvas_mesh.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

// Draws three turned badges with shadows and a mesh star over a gradient into an offscreen
// picture, then judges it by single pixels. The star's mesh is built here as a fan around a centre
// vertex, its ten rim points alternating between the outer and the inner radius. Components are
// set up first, frames are run so that they settle, and only then is the picture drawn and saved.
// The checks use wide margins, so smoothing at the edges does not decide them.
std::shared_ptr<engine::Mesh> StarMesh(float outer, float inner) {
    engine::MeshData d;
    d.positions.push_back(Vector3(0.0f));
    for (int i = 0; i < 10; ++i) {
        // Rim point 0 points straight up and each further one lies 36 degrees on. Even points are
        // tips, at 90, 162, 234, 306 and 18 degrees; odd ones are the notches between them.
        const float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? outer : inner;
        d.positions.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
    }
    d.normals.assign(d.positions.size(), Vector3(0, 0, -1));
    // Vertex 0 is the centre, so the rim starts at 1. The modulo closes the fan: i = 10 gives 10 %
    // 10 + 1 = 1, the triangle 0, 1, 10.
    for (std::uint32_t i = 1; i <= 10; ++i)
        d.indices.insert(d.indices.end(), {0u, i % 10 + 1, i});
    return std::make_shared<engine::Mesh>(d);
}

float Brightness(Color32 c) {
    return (static_cast<float>(c.r) + static_cast<float>(c.g) + static_cast<float>(c.b)) / 3.0f;
}

class EffectsPictureTest : public testing_support::OffscreenGlTest<ui_test::UiTest> {
  protected:
};

TEST_F(EffectsPictureTest, TurnedBadgesCastOneShadowDirectionBesideAMeshStar) {
    const int w = 480, h = 270;
    // The pixel positions below count canvas units from the middle of the screen as pixels, so
    // screen and picture must have the same size.
    engine::Screen::SetSize(w, h);
    auto& sky = ui_test::Element(*canvasObject, "Sky", {0, 0}, {1, 1}, {0, 0})
                    .gameObject()
                    .AddComponent<sy::GradientImage>();
    sky.startColor = Color(0.95f, 0.85f, 0.55f, 1);
    sky.endColor = Color(0.55f, 0.75f, 0.95f, 1);
    sky.gradientDirection = sy::GradientDirection::BottomToTop;
    const float turns[3] = {0.0f, 60.0f, 200.0f};
    const Vector2 at[3] = {{-160, 40}, {-60, 40}, {40, 40}};
    for (int i = 0; i < 3; ++i) {
        auto& rt = ui_test::Element(*canvasObject, "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, at[i]);
        // A shadow offset that turned with its badge would show here: at 200 degrees, (8, -8)
        // would fall to the left and slightly up.
        rt.transform().SetLocalEulerAngles(Vector3(0, 0, turns[i]));
        auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
        image.SetSprite(engine::ui::UiSprites::Get("knob"));
        image.SetColor(Color(0.85f, 0.2f, 0.2f, 1));
        rt.gameObject().AddComponent<engine::ui::Shadow>();
        auto& global = rt.gameObject().AddComponent<sy::GlobalShadow>();
        global.globalDirection = {8, -8};
        global.globalColour = Color(0.1f, 0.1f, 0.2f, 0.8f);
    }
    auto& star = ui_test::Element(*canvasObject, "Star", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {150, -20})
                     .gameObject()
                     .AddComponent<sy::UICanvasMesh>();
    star.SetColor(Color(0.2f, 0.7f, 0.3f, 1));
    star.SetMesh(StarMesh(60, 25));
    eng().RunFrames(2);
    const engine::Image picture = testing_support::DrawOverlays(
        *device_, w, h, Color(0, 0, 0, 1),
        (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "ui" / "effects.png").string());
    ASSERT_EQ(picture.width, w);
    // Below-right of each badge (past its disc, inside its shadow) is darker than above-left of it.
    for (const Vector2 p : at) {
        const int cx = w / 2 + static_cast<int>(p.x), cy = h / 2 + static_cast<int>(p.y);
        // The sample lies about 34 pixels from the badge's centre, outside a disc of radius 25,
        // but only about 23 from the centre of the shadow, which is moved by (8, -8). Rows count
        // upwards, so cy - 24 is below.
        const float shadowSide = Brightness(picture.GetPixel(cx + 24, cy - 24));
        const float litSide = Brightness(picture.GetPixel(cx - 24, cy + 24));
        EXPECT_LT(shadowSide + 40.0f, litSide) << p.x;
    }
    // The star's colour has 0.7 green against 0.2 red, a gap of about 127 in bytes, well over the
    // 60 asked for.
    const Color32 centre = picture.GetPixel(w / 2 + 150, h / 2 - 20);
    EXPECT_GT(centre.g, centre.r + 60);                                      // the star's green
    // Straight to the right the star's outline ends about 34 units from its centre, so 40 shows
    // the sky. There green leads red by at most 0.2 x 255 = 51, which stays under the limit.
    const Color32 between = picture.GetPixel(w / 2 + 150 + 40, h / 2 - 20);  // between two points
    EXPECT_LT(between.g, between.r + 60);
}

}  // namespace
