// A preview's own light standing in for the scene's sun on the preview's layer: the sun stops lighting that
// layer, a camera of that layer alone draws with the copy, every other camera still with the sun, and the
// copy takes the sun's colour and intensity as they change while keeping its own direction. A sun that
// comes after the copy (the scene's weather brings it late) is followed as well; once the followed sun is
// gone it is not looked for again.
#include <gtest/gtest.h>

#include "core/effects/copy_light_object.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/light.h"
#include "support/engine_fixture.h"

namespace {

constexpr std::uint32_t kPreviewLayer = 1u << 26;

class CopyLightObjectTest : public testing_support::EngineTest {
  protected:
    static engine::Light& Sun(engine::Color colour, float intensity) {
        engine::Light& sun = engine::GameObject::Create("Sun").AddComponent<engine::Light>();
        sun.color = colour;
        sun.intensity = intensity;
        return sun;
    }
    static sy::CopyLightObject& PreviewLight() {
        engine::GameObject& go = engine::GameObject::Create("PreviewLight");
        go.transform().SetEulerAngles({40, 35, 0});
        engine::Light& own = go.AddComponent<engine::Light>();
        own.cullingMask = kPreviewLayer;
        auto& copy = go.AddComponent<sy::CopyLightObject>();
        copy.layer = kPreviewLayer;
        return copy;
    }
    void Frame() { eng().Frame(1.0 / 60.0); }
};

TEST_F(CopyLightObjectTest, TheCopyLightsThePreviewLayerWithTheSunsColour) {
    engine::Light& sun = Sun({1.0f, 0.9f, 0.7f, 1.0f}, 1.2f);
    sy::CopyLightObject& copy = PreviewLight();
    const engine::Vector3 ownDirection = copy.transform().forward();
    Frame();
    ASSERT_EQ(copy.copyLight.Get(), &sun);
    EXPECT_EQ(sun.cullingMask, ~kPreviewLayer) << "the sun no longer lights the preview's layer";
    engine::Light* own = copy.myLight.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(engine::Light::activeFor(kPreviewLayer), own);
    EXPECT_EQ(engine::Light::activeFor(0xFFFFFFFFu), &sun) << "a camera seeing everything keeps the sun";
    EXPECT_EQ(engine::Light::activeFor(1u << 12), &sun);
    EXPECT_EQ(own->color, sun.color);
    EXPECT_FLOAT_EQ(own->intensity, 1.2f);

    // Night falls: the copy follows the sun's light, not its direction.
    sun.color = {0.3f, 0.35f, 0.6f, 1.0f};
    sun.intensity = 0.4f;
    Frame();
    EXPECT_EQ(own->color, sun.color);
    EXPECT_FLOAT_EQ(own->intensity, 0.4f);
    EXPECT_EQ(copy.transform().forward(), ownDirection);
}

TEST_F(CopyLightObjectTest, ALateSunIsFollowedAndAGoneOneIsNotLookedForAgain) {
    sy::CopyLightObject& copy = PreviewLight();
    Frame();
    EXPECT_EQ(copy.copyLight.Get(), nullptr) << "no sun yet";
    engine::Light& sun = Sun({1.0f, 1.0f, 0.9f, 1.0f}, 1.0f);
    Frame();
    ASSERT_EQ(copy.copyLight.Get(), &sun);
    EXPECT_EQ(sun.cullingMask, ~kPreviewLayer) << "a sun found late gives up the layer as well";

    engine::DestroyImmediate(&sun.gameObject());
    Frame();
    engine::Light& next = Sun({0.2f, 0.2f, 0.2f, 1.0f}, 0.1f);
    Frame();
    EXPECT_EQ(copy.copyLight.Get(), nullptr);
    EXPECT_EQ(next.cullingMask, 0xFFFFFFFFu) << "once the followed sun is gone no other is taken";
    EXPECT_FLOAT_EQ(copy.myLight->intensity, 1.0f) << "the copy keeps the last light it had";
}

}  // namespace
