// What the game's assembly registers for the whole run before any scene loads: the fields the sun and sky
// clips key, each once however often it is asked, and the loading scene's level loader.
#include <gtest/gtest.h>

#include "core/boot/loading_bar_display.h"
#include "engine/anim/animated_properties.h"
#include "engine/object/game_object.h"
#include "engine/render/view/light.h"
#include "game/game_assembly.h"
#include "presentation/lighting/sun_animator.h"
#include "support/engine_fixture.h"

namespace {

using GameAssemblyRunWideTest = testing_support::EngineTest;

TEST_F(GameAssemblyRunWideTest, TheLightingClipsFieldsAreKnownAndEachKeyIsAppliedOnce) {
    sy::GameAssembly::RegisterRunWide();
    sy::GameAssembly::RegisterRunWide();
    for (const char* property :
         {"Light.intensity", "Light.color.b", "SetFogSettings.fogColour.r", "SetAmbientColour.ambientLight.g",
          "SunAnimator.fogColour.r", "SunAnimator.shadowColour.b", "SunAnimator.linearFogEnd"})
        EXPECT_TRUE(engine::AnimatedProperties::IsKnown(property)) << property;

    // A half-weight key blends half way from the current value: a second registration would blend twice.
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    engine::Light& light = sun.AddComponent<engine::Light>();
    light.intensity = 0.0f;
    ASSERT_TRUE(engine::AnimatedProperties::Apply(sun, "Light.intensity", 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(light.intensity, 0.5f);
    sy::SunAnimator& animator = sun.AddComponent<sy::SunAnimator>();
    animator.linearFogEnd = 10.0f;
    ASSERT_TRUE(engine::AnimatedProperties::Apply(sun, "SunAnimator.linearFogEnd", 20.0f, 0.5f));
    EXPECT_FLOAT_EQ(animator.linearFogEnd, 15.0f);
}

TEST_F(GameAssemblyRunWideTest, TheLoadingSceneIsHandedTheRoundsLevelLoader) {
    sy::LoadingBarDisplay::SetLevelResourceLoader(nullptr);
    sy::GameAssembly::RegisterRunWide();
    EXPECT_TRUE(sy::LoadingBarDisplay::HasLevelResourceLoader());
}

}  // namespace
