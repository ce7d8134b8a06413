// Image effects: gradient corners, the scrolling texture offset and repeat, and the particle clean-up.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/render/assets/mesh.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/shadow.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/effects/global_shadow.h"
#include "ui/effects/gradient_image.h"
#include "ui/effects/particle_helpers.h"
#include "ui/effects/platform_ui_image.h"
#include "ui/effects/ui_canvas_mesh.h"

namespace {

using engine::Color;
using sy::GradientDirection;

// Checks the image effects on their built vertices, offsets and sprites, without drawing anything.
// Values are set on a component, then a rebuild, a number of frames or a switch to active makes it
// act on them, and the result is read back. Frame counts stand for time at 60 frames per second.
// Colours are compared with a small tolerance and without their alpha.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class EffectsTest : public ui_test::UiTest {};

TEST_F(EffectsTest, GradientCornersFollowTheDirection) {
    auto& g = ui_test::Element(*canvasObject, "Sky", {0, 0}, {0, 0}, {100, 50})
                  .gameObject()
                  .AddComponent<sy::GradientImage>();
    g.gradientDirection = GradientDirection::TopToBottom;
    // The direction is a plain field, so setting it does not rebuild anything; the vertices must
    // be marked stale before they are read.
    g.SetVerticesDirty();
    const auto& v = g.vertices().vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(Near(v[0].color, Color::Black()));  // bottom left
    EXPECT_TRUE(Near(v[1].color, Color::White()));  // top left
    EXPECT_TRUE(Near(v[2].color, Color::White()));  // top right
    EXPECT_TRUE(Near(v[3].color, Color::Black()));  // bottom right
    EXPECT_LT(v[0].position.y, v[1].position.y);
    // 7 stands for a value outside the known directions. Both colours passed in are black, so the
    // white that comes back can only be the fallback.
    const auto unknown =
        sy::GradientCorners::For(static_cast<GradientDirection>(7), Color::Black(), Color::Black());
    EXPECT_TRUE(Near(unknown.c[0], Color::White()));
}

TEST_F(EffectsTest, ScrollingOffsetAdvancesWrapsAndRunsNegativeBelowZero) {
    auto& s = ui_test::Element(*canvasObject, "Stripes", {0, 0}, {0, 0}, {100, 100})
                  .gameObject()
                  .AddComponent<sy::ScrollingImage>();
    s.scrollSpeedPerSecond = {0.5f, 0.0f};
    eng().RunFrames(1);
    // 0.5 per second over 60 frames is 1/120 for each frame.
    EXPECT_NEAR(s.uvOffset().x, 1.0f / 120.0f, 1e-5f);
    eng().RunFrames(59);  // one second: half way
    EXPECT_NEAR(s.uvOffset().x, 0.5f, 1e-3f);
    // In all 122 frames x 1/120 = 1.0167, and the whole part is dropped, which leaves 2/120.
    eng().RunFrames(62);  // 122 frames: two frames past the wrap at two seconds
    EXPECT_NEAR(s.uvOffset().x, 2.0f / 120.0f, 1e-4f);
    auto& back = ui_test::Element(*canvasObject, "Back", {0, 0}, {0, 0}, {100, 100})
                     .gameObject()
                     .AddComponent<sy::ScrollingImage>();
    back.scrollSpeedPerSecond = {-0.5f, 0.0f};
    eng().RunFrames(60);
    // The offset keeps its sign: 60 frames x -1/120 = -0.5. Wrapping into the range 0 to 1 would
    // give +0.5 instead.
    EXPECT_NEAR(back.uvOffset().x, -0.5f, 1e-3f);
}

TEST_F(EffectsTest, TextureRatioRepeatsAWideTextureMoreOftenAcross) {
    auto& s = ui_test::Element(*canvasObject, "Rails", {0, 0}, {0, 0}, {100, 100})
                  .gameObject()
                  .AddComponent<sy::ScrollingImage>();
    s.texture = std::make_shared<engine::RenderTexture>(256, 128);
    s.scrollSpeedPerSecond = {0, 0};
    s.aspectRatioMode = sy::ScrollingImage::TextureRatio;
    s.SetVerticesDirty();
    const auto& v = s.vertices().vertices();
    ASSERT_EQ(v.size(), 4u);
    // The corners run bottom left, top left, top right, so this difference is the repeat across
    // and the next one the repeat upwards. The texture is 256 by 128, hence 2 across and 1 up on a
    // square element.
    EXPECT_NEAR(v[2].uv0.x - v[1].uv0.x, 2.0f, 1e-5f);
    EXPECT_NEAR(v[1].uv0.y - v[0].uv0.y, 1.0f, 1e-5f);
}

TEST_F(EffectsTest, AFinishedEffectStopsEmittingAndGoesOnceEmpty) {
    engine::GameObject& go = engine::GameObject::Create("Sparkle");
    go.AddComponent<engine::ParticleSystem>();
    auto& d = go.AddComponent<sy::DestroyParticleSystem>();
    d.stopEmittingAfterTime = 2.0f;
    // The object destroys itself during the test. This reference tells whether it still exists,
    // while the plain pointer ps may be used only as long as it does.
    engine::Ref<engine::GameObject> ref(&go);
    auto* ps = go.GetComponent<engine::ParticleSystem>();
    // One second, still short of the two after which emission stops.
    eng().RunFrames(60);
    EXPECT_TRUE(ref.IsAlive());
    EXPECT_TRUE(ps->emissionEnabled());
    // 130 frames make about 2.17 seconds, just past the limit. The object may be gone already if
    // no particle was left, so the checks on ps run only while it is alive.
    eng().RunFrames(70);
    if (ref.IsAlive()) {
        EXPECT_FALSE(ps->emissionEnabled());
        EXPECT_GT(ps->particleCount(), 0);  // waits for its last particles
    }
    // Thirty more seconds give the last particles time to die, after which the object must be
    // gone.
    eng().RunFrames(60 * 30);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(EffectsTest, CanvasMeshDrawsItsTrianglesAndMarksMissingUvs) {
    auto& g = ui_test::Element(*canvasObject, "Gem", {0, 0}, {0, 0}, {100, 100})
                  .gameObject()
                  .AddComponent<sy::UICanvasMesh>();
    g.SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(g.vertices().currentVertCount(), 0);  // no mesh: nothing drawn
    engine::MeshData d;
    d.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}};
    d.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    // Two triangles that share the edge between vertices 1 and 2. The order must come out
    // unchanged, as it also sets which way each triangle faces.
    d.indices = {0, 2, 1, 1, 2, 3};
    auto plain = std::make_shared<engine::Mesh>(d);
    g.SetMesh(plain);
    const auto& v = g.vertices();
    ASSERT_EQ(v.currentVertCount(), 4);
    EXPECT_EQ(v.indices(), (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3}));
    for (const auto& vert : v.vertices()) {
        EXPECT_EQ(vert.uv0, sy::UICanvasMesh::NO_UV);
        EXPECT_EQ(vert.uv1, engine::Vector2(0.0f));  // the second set marks glyphs: never set
        EXPECT_TRUE(Near(vert.color, Color(0, 1, 0, 1)));
    }
    const auto built = g.verticesVersion();
    g.SetMesh(plain);  // the same mesh: nothing to rebuild
    (void)g.vertices();
    // The vertices are asked for once more before this check, since a pending rebuild may wait
    // until they are read; the version alone could look unchanged too early.
    EXPECT_EQ(g.verticesVersion(), built);
    d.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // It takes a new Mesh object to cause a rebuild, because setting the one already in use is
    // ignored.
    g.SetMesh(std::make_shared<engine::Mesh>(d));
    EXPECT_EQ(g.vertices().vertices()[3].uv0, engine::Vector2(1, 1));
    EXPECT_GT(g.verticesVersion(), built);
}

TEST_F(EffectsTest, GlobalShadowFallsTheSameWayOnTurnedAndMirroredElements) {
    struct Case {
        float turnDegrees;
        float mirrorX;
    };
    // The shadow's offset is local to its element, so each case needs a different one for the same
    // direction in the world. For (3, -4), a turn of 90 degrees needs the local offset (-4, -3),
    // and a mirrored x needs (-3, -4).
    for (const Case c : {Case{0, 1}, Case{90, 1}, Case{-135, 1}, Case{0, -1}}) {
        auto& rt = ui_test::Element(*canvasObject, "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
        rt.transform().SetLocalEulerAngles(engine::Vector3(0, 0, c.turnDegrees));
        rt.transform().localScale = engine::Vector3(c.mirrorX, 1, 1);
        rt.gameObject().AddComponent<engine::ui::Image>();
        auto& shadow = rt.gameObject().AddComponent<engine::ui::Shadow>();
        auto& global = rt.gameObject().AddComponent<sy::GlobalShadow>();
        global.globalDirection = {3, -4};
        global.globalColour = Color(0, 0, 0.2f, 0.6f);
        eng().RunFrames(1);
        // Turning the local offset back into world space applies the element's turn and mirroring,
        // so all four cases can expect the same numbers.
        const engine::Vector3 world =
            rt.transform().TransformVector(engine::Vector3(shadow.effectDistance, 0.0f));
        EXPECT_NEAR(world.x, 3.0f, 1e-3f) << c.turnDegrees << " " << c.mirrorX;
        EXPECT_NEAR(world.y, -4.0f, 1e-3f) << c.turnDegrees << " " << c.mirrorX;
        EXPECT_TRUE(Near(shadow.effectColor, Color(0, 0, 0.2f, 0.6f)));
        engine::Destroy(&rt.gameObject());
    }
}

TEST_F(EffectsTest, PlatformImageShowsTheActivePlatformsSprite) {
    auto& go = ui_test::Element(*canvasObject, "StoreBadge", {0, 0}, {0, 0}, {100, 40}).gameObject();
    // The sprite is chosen when the object becomes active, so the list has to be filled in before
    // that.
    go.SetActive(false);
    auto& image = go.AddComponent<engine::ui::Image>();
    auto& p = go.AddComponent<sy::PlatformUIImage>();
    // Platforms and sprites are paired by their place in the two lists: the second platform gets
    // the second sprite.
    p.platformSprites = sy::PlatformUIImage::PlatformSprite(
        {sy::DeviceUtils::Platforms::IOS, sy::DeviceUtils::Platforms::Android}, {"knob", "checkmark"});
    go.SetActive(true);
    EXPECT_EQ(image.sprite(), engine::ui::UiSprites::Get("checkmark"));  // the desktop counts as Android
    // Switching off and on makes the component choose again with the new list. The earlier sprite
    // must not survive when the list has no match.
    go.SetActive(false);
    p.platformSprites = sy::PlatformUIImage::PlatformSprite({sy::DeviceUtils::Platforms::IOS}, {"knob"});
    go.SetActive(true);
    EXPECT_EQ(image.sprite(), nullptr);  // no entry for the platform
}

}  // namespace
