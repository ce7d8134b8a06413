// The scene lighting components writing the engine's render settings: fog off without touching the rest,
// level-relative fog distances without a level, ambient light and the shadow colour.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/render/device/render_settings.h"
#include "presentation/lighting/scene_lighting.h"
#include "support/engine_fixture.h"

namespace {

// Creates lighting components in a running engine, lets one frame pass, and reads back the shared
// active render settings they write to. Those settings are reached through a static accessor, so
// the fixture copies them after the engine is set up and puts them back before it is torn down.
// Without that, one test's fog or ambient light would still be there for the next.
class SceneLightingTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = engine::RenderSettings::Active();
    }
    void TearDown() override {
        engine::RenderSettings::Active() = saved_;
        EngineTest::TearDown();
    }
    engine::RenderSettings saved_;
};

TEST_F(SceneLightingTest, NoFogSwitchesFogOffAndLeavesItsValues) {
    engine::RenderSettings& s = engine::RenderSettings::Active();
    s.fog = true;
    s.fogStartDistance = 12.0f;
    s.fogColor = engine::Color::Red();
    auto& fog = engine::GameObject::Create("Fog").AddComponent<sy::SetFogSettings>();
    fog.fogMode = sy::SetFogSettings::FVFogMode::NONE;
    // 99 differs from the 12 already in the settings, so a component that copied its distance even
    // with fog off would fail the check below.
    fog.nearDistance = 99.0f;
    eng().RunFrames(1);
    EXPECT_FALSE(s.fog);
    EXPECT_EQ(s.fogStartDistance, 12.0f);
    EXPECT_EQ(s.fogColor, engine::Color::Red());
}

TEST_F(SceneLightingTest, LevelFogWithoutALevelKeepsItsDistances) {
    auto& fog = engine::GameObject::Create("Fog").AddComponent<sy::SetFogSettings>();
    fog.fogMode = sy::SetFogSettings::FVFogMode::Linear;
    // The distances count from a level's position, but no level exists in this test, so 40 and 400
    // must come through with nothing added.
    fog.useLevelPosition = true;
    fog.nearDistance = 40.0f;
    fog.farDistance = 400.0f;
    fog.fogColour = {0.1f, 0.2f, 0.3f, 1.0f};
    eng().RunFrames(1);
    const engine::RenderSettings& s = engine::RenderSettings::Active();
    EXPECT_TRUE(s.fog);
    EXPECT_EQ(s.fogMode, engine::FogMode::Linear);
    EXPECT_EQ(s.fogStartDistance, 40.0f);
    EXPECT_EQ(s.fogEndDistance, 400.0f);
    EXPECT_EQ(s.fogColor, fog.fogColour);
}

TEST_F(SceneLightingTest, AmbientAndShadowColoursReachTheRenderSettings) {
    engine::GameObject& go = engine::GameObject::Create("Lights");
    auto& ambient = go.AddComponent<sy::SetAmbientColour>();
    ambient.ambientLight = {0.3f, 0.3f, 0.5f, 1.0f};
    ambient.ambientIntensity = 0.5f;
    go.AddComponent<sy::SetShadowColour>().shadowColour = {0.2f, 0.3f, 0.6f, 1.0f};
    eng().RunFrames(1);
    const engine::RenderSettings& s = engine::RenderSettings::Active();
    EXPECT_EQ(s.ambientMode, engine::AmbientMode::Flat);
    EXPECT_EQ(s.ambientLight, ambient.ambientLight);
    EXPECT_EQ(s.ambientIntensity, 0.5f);
    EXPECT_EQ(s.shadowColour, engine::Color(0.2f, 0.3f, 0.6f, 1.0f));
    // The intensity is applied when the light is asked for, not baked into the stored colour: blue
    // 0.5 times intensity 0.5 gives 0.25, while ambientLight above still reads 0.5.
    const engine::Color lit = s.AmbientFor({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(lit.b, 0.25f, 1e-6f);
}

}  // namespace
