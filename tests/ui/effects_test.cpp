// Image effects: gradient corners, the scrolling texture offset and repeat, and the particle clean-up.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/effects/gradient_image.h"
#include "ui/effects/particle_helpers.h"

namespace {

using engine::Color;
using sy::GradientDirection;

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class EffectsTest : public ui_test::UiTest {};

TEST_F(EffectsTest, GradientCornersFollowTheDirection) {
    auto& g = ui_test::Element(*canvasObject, "Sky", {0, 0}, {0, 0}, {100, 50})
                  .gameObject()
                  .AddComponent<sy::GradientImage>();
    g.gradientDirection = GradientDirection::TopToBottom;
    g.SetVerticesDirty();
    const auto& v = g.vertices().vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(Near(v[0].color, Color::Black()));  // bottom left
    EXPECT_TRUE(Near(v[1].color, Color::White()));  // top left
    EXPECT_TRUE(Near(v[2].color, Color::White()));  // top right
    EXPECT_TRUE(Near(v[3].color, Color::Black()));  // bottom right
    EXPECT_LT(v[0].position.y, v[1].position.y);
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
    EXPECT_NEAR(s.uvOffset().x, 1.0f / 120.0f, 1e-5f);
    eng().RunFrames(59);  // one second: half way
    EXPECT_NEAR(s.uvOffset().x, 0.5f, 1e-3f);
    eng().RunFrames(62);  // 122 frames: two frames past the wrap at two seconds
    EXPECT_NEAR(s.uvOffset().x, 2.0f / 120.0f, 1e-4f);
    auto& back = ui_test::Element(*canvasObject, "Back", {0, 0}, {0, 0}, {100, 100})
                     .gameObject()
                     .AddComponent<sy::ScrollingImage>();
    back.scrollSpeedPerSecond = {-0.5f, 0.0f};
    eng().RunFrames(60);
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
    EXPECT_NEAR(v[2].uv0.x - v[1].uv0.x, 2.0f, 1e-5f);
    EXPECT_NEAR(v[1].uv0.y - v[0].uv0.y, 1.0f, 1e-5f);
}

TEST_F(EffectsTest, AFinishedEffectStopsEmittingAndGoesOnceEmpty) {
    engine::GameObject& go = engine::GameObject::Create("Sparkle");
    go.AddComponent<engine::ParticleSystem>();
    auto& d = go.AddComponent<sy::DestroyParticleSystem>();
    d.stopEmittingAfterTime = 2.0f;
    engine::Ref<engine::GameObject> ref(&go);
    auto* ps = go.GetComponent<engine::ParticleSystem>();
    eng().RunFrames(60);
    EXPECT_TRUE(ref.IsAlive());
    EXPECT_TRUE(ps->emissionEnabled());
    eng().RunFrames(70);
    if (ref.IsAlive()) {
        EXPECT_FALSE(ps->emissionEnabled());
        EXPECT_GT(ps->particleCount(), 0);  // waits for its last particles
    }
    eng().RunFrames(60 * 30);
    EXPECT_FALSE(ref.IsAlive());
}

}  // namespace
