// Graphics quality: the device rules, the player's effect switches and level stored as the device keeps
// them, the rendering resolution and engine preset a level brings at once, and the frame rate and physics
// step set from them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/device/ios_settings_config.h"
#include "core/time/time_scale_controller.h"
#include "engine/app/frame_rate.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/device/quality_settings.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/rect_transform.h"
#include "presentation/lighting/water_reflection.h"
#include "presentation/quality/effects_quality_controller.h"
#include "presentation/quality/effects_quality_disable_reflections.h"
#include "presentation/quality/resolution_controller.h"
#include "support/engine_fixture.h"
#include "trains/environment/device_effects_quality.h"
#include "ui/settings/effect_quality_toggle.h"

namespace {

using sy::DeviceCapability;
using sy::EffectsQualityController;
using sy::GameEffects;
using Res = EffectsQualityController::ScreenResolution;

// The controller stands alone here, with no game object and its rule list left as constructed, so
// the table checks the rules it comes with rather than the single rule the fixture below puts in.
TEST(QualityRules, TheDeviceRulesPickALevel) {
    const EffectsQualityController controller;
    struct Case {
        const char* gpu;
        const char* version;
        DeviceCapability expected;
    };
    // Both strings count. The same Tegra 3 gives Medium with ES 2.0 and High with ES 3.1, while
    // under ES 3.2 an Adreno 540 gives Highest and a 630 only Medium. A new row should keep the
    // driver's exact spelling, because the lower-case Adreno 330 misses the rule that gives its
    // proper spelling High.
    const Case cases[] = {
        {"Adreno (TM) 320", "OpenGL ES 3.0", DeviceCapability::Medium},
        {"Adreno (TM) 330", "OpenGL ES 3.0", DeviceCapability::High},
        {"Adreno (TM) 305", "OpenGL ES 3.0", DeviceCapability::Low},
        {"Adreno (TM) 540", "OpenGL ES 3.2", DeviceCapability::Highest},
        {"Adreno (TM) 630", "OpenGL ES 3.2", DeviceCapability::Medium},  // by the version rules
        {"NVIDIA Tegra 3", "OpenGL ES 2.0", DeviceCapability::Medium},
        {"NVIDIA Tegra 3", "OpenGL ES 3.1", DeviceCapability::High},
        {"Intel(R) HD Graphics 620", "4.6", DeviceCapability::Low},
        {"Mali-T880", "OpenGL ES 3.1", DeviceCapability::Highest},
        {"Mali-G72", "OpenGL ES 3.2", DeviceCapability::Medium},
        {"Strange GPU", "Vulkan 1.1", DeviceCapability::Medium},
        {"adreno (tm) 330", "Vulkan 1.1", DeviceCapability::Medium},  // case matters
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Core Profile) Mesa 22.3.6", DeviceCapability::High},
    };
    // A failed row does not end the loop, so the GPU and version are printed to tell which one it
    // was.
    for (const Case& c : cases)
        EXPECT_EQ(controller.GetAndroidDriverCapability(c.gpu, c.version), c.expected)
            << c.gpu << " / " << c.version;
}

// The sixty-six percent setting is an exact two thirds: 2400 gives 1600 and 1080 gives 720, where
// a plain factor of 0.66 would give 1584 and about 713. Each edge is scaled on its own from its
// size at boot.
TEST(QualityRules, ScaledResolutionsComeFromTheBootResolution) {
    EXPECT_EQ(EffectsQualityController::GetRes(Res::SIXTYSIX_PERCENT, 2400), 1600);
    EXPECT_EQ(EffectsQualityController::GetRes(Res::SIXTYSIX_PERCENT, 1080), 720);
    EXPECT_EQ(EffectsQualityController::GetRes(Res::SEVENTYFIVE_PERCENT, 2400), 1800);
    EXPECT_EQ(EffectsQualityController::GetRes(Res::SEVENTYFIVE_PERCENT, 1080), 810);
    EXPECT_EQ(EffectsQualityController::GetRes(Res::DEFAULT, 1080), 1080);
    EXPECT_FLOAT_EQ(EffectsQualityController::GetResolutionScaling(Res::FIFTY_PERCENT), 0.5f);
}

// The arguments are the level as a number and the target frame rate. Levels 0 and 1 at 30 frames a
// second get 1/31 s, about 0.0323, which is just under the 0.0333 s one such frame lasts. At 60
// frames, or from level 2 up, the step is 0.02 s.
TEST(QualityRules, ThePhysicsStepFollowsTheDetectedLevelAndFrameRate) {
    EXPECT_NEAR(sy::ResolutionController::PhysicsStepFor(1, 30), 1.0f / 31.0f, 1e-6f);
    EXPECT_FLOAT_EQ(sy::ResolutionController::PhysicsStepFor(1, 60), 0.02f);
    EXPECT_FLOAT_EQ(sy::ResolutionController::PhysicsStepFor(0, 30), 1.0f / 31.0f);
    EXPECT_FLOAT_EQ(sy::ResolutionController::PhysicsStepFor(2, 30), 0.02f);
    EXPECT_FLOAT_EQ(sy::ResolutionController::PhysicsStepFor(3, 60), 0.02f);
}

// Fixture for a controller running in the engine. The store, screen, quality preset, frame rate
// and physics step are reached through static calls and fields, so each test has to begin from
// known values and put them back when it ends.
class QualityControllerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controller reads its choices from this store when it starts, so anything left there
        // would pass for the player's own. Tests that need an older or broken store write it after
        // this and before calling Make.
        engine::Settings::Main().DeleteAll();
        engine::Screen::SetSize(2400, 1080);
        // Starting from preset 3 makes a later change visible: a High device must bring it down to
        // 2, which could not be told apart if 2 were already set.
        engine::QualitySettings::SetQualityLevel(3);
    }
    // Undoes what a controller may have changed in static state, such as a two-thirds resolution
    // or a 1/31 s step, before the base class ends the engine. The physics step must be reset too,
    // since TimeScaleController keeps it in a static field.
    void TearDown() override {
        engine::Screen::SetResolution(2400, 1080);
        engine::QualitySettings::SetQualityLevel(2);
        EffectsQualityController::CurrentScreenResScaling = Res::DEFAULT;
        sy::TimeScaleController::PhysicsDefaultTimeStep = 0.02f;
        engine::FrameRate::SetTargetFrameRate(0);
        EngineTest::TearDown();
    }
    /// A controller as the Preloader places it, on a device detected as `detected`, registering with the
    /// device's quality as the game's assembly hands it over.
    EffectsQualityController& Make(DeviceCapability detected) {
        // The device link and both rule lists are filled in before the frame is run, because the
        // controller works out its level and registers with device_ from them. The returned
        // reference belongs to the engine's game object and is good only until that object is
        // destroyed.
        engine::GameObject& go = engine::GameObject::Create("Quality");
        auto& c = go.AddComponent<EffectsQualityController>();
        c.deviceQuality = &device_;
        // The list is indexed by the number of the effect and holds the lowest level at which that
        // effect is on by default. Low therefore means on at each level, while SixtyFPS, set to
        // High below, starts off on a Medium device and on on a High one.
        c.enabledOnDevices.assign(15, DeviceCapability::Low);
        c.enabledOnDevices[static_cast<int>(GameEffects::SixtyFPS)] = DeviceCapability::High;
        c.enabledOnDevices[static_cast<int>(GameEffects::ReflectionMaterials)] = DeviceCapability::Highest;
        // The GPU here matches a rule of its own, so every level can be had.
        c.androidDeviceCapabilities = {{"", "", detected}};
        // After this frame the controller is registered as the source of device_, so tests can use
        // it at once.
        eng().RunFrames(1);
        return c;
    }
    // Reads back what has reached the store, not what the controller holds in memory. With nothing
    // stored yet the default text gives an empty object instead of a parse error.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(
            engine::Settings::Main().GetString(EffectsQualityController::SETTINGS_KEY, "{}"));
    }
    /// The run's device quality (outlives the engine, which the tear-down ends).
    sy::DeviceEffectsQuality device_;
};

// Only departures from the device's default are kept. TouchDust needs just Low and is on by
// default on this Medium device, so false is stored as a choice, and true removes the entry rather
// than storing it.
TEST_F(QualityControllerTest, SwitchingAnEffectBackToItsDefaultForgetsTheChoice) {
    EffectsQualityController& c = Make(DeviceCapability::Medium);
    EXPECT_EQ(device_.source(), &c);
    EXPECT_TRUE(c.IsEnabled(GameEffects::TouchDust));
    c.SetEnabled(GameEffects::TouchDust, false);
    EXPECT_FALSE(c.IsEnabled(GameEffects::TouchDust));
    // A frame is run between a change and reading the store, here and in the other tests that look
    // at it, to give the controller time to write.
    eng().RunFrames(1);
    EXPECT_EQ(Stored()["effectsEnabled"], nlohmann::json({{"TouchDust", false}}));
    EXPECT_EQ(engine::Settings::Main().GetInt(EffectsQualityController::VERSION_KEY), 3);
    c.SetEnabled(GameEffects::TouchDust, true);
    eng().RunFrames(1);
    EXPECT_TRUE(Stored()["effectsEnabled"].empty());
    EXPECT_FALSE(c.HasValueBeenUserAdjusted(GameEffects::TouchDust));
}

// Version 2 stores recorded a choice of thirty frames, which is read as SixtyFPS switched off. The
// device is Highest, where SixtyFPS would be on by default, so the false can only come from
// converting that old choice.
TEST_F(QualityControllerTest, AnOlderStoreTurnsThirtyIntoSixty) {
    engine::Settings::Main().SetInt(EffectsQualityController::VERSION_KEY, 2);
    engine::Settings::Main().SetString(
        EffectsQualityController::SETTINGS_KEY,
        R"({"overrideCapability":false,"capabilityLevel":"Medium","effectsEnabled":{"ThirtyFPS":true}})");
    EffectsQualityController& c = Make(DeviceCapability::Highest);
    EXPECT_FALSE(c.IsEnabled(GameEffects::SixtyFPS));
    c.Save();
    eng().RunFrames(1);
    // The conversion adds the new entry and leaves the old one beside it. The version number goes
    // up to 3 with the save, which marks the store as converted.
    EXPECT_EQ(Stored()["effectsEnabled"], nlohmann::json({{"SixtyFPS", false}, {"ThirtyFPS", true}}));
    EXPECT_EQ(engine::Settings::Main().GetInt(EffectsQualityController::VERSION_KEY), 3);
}

TEST_F(QualityControllerTest, ALevelSwitchesPresetAndResolutionAtOnceAndIsStored) {
    EffectsQualityController& c = Make(DeviceCapability::High);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 1.0f);
    EXPECT_TRUE(c.IsEnabled(GameEffects::SixtyFPS));
    c.SetEnabled(GameEffects::SixtyFPS, false);   // the frame-rate choice survives a change of level
    c.SetEnabled(GameEffects::TouchDust, false);  // the others do not

    // No frame is run before the checks that follow, so preset, render scale and effects must all
    // have changed when this call returns. Only the stored values wait for a frame.
    c.SetGraphicsLevel(DeviceCapability::Low);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::QualitySettings::current().shadowResolution, 0) << "no shadows at the lowest level";
    // The scale is that of the boot width: two thirds of 2400 is 1600, and 1600 / 2400 is about
    // 0.667.
    EXPECT_NEAR(engine::Screen::renderScale(), 1600.0f / 2400.0f, 1e-4f);
    EXPECT_EQ(EffectsQualityController::CurrentScreenResScaling, Res::SIXTYSIX_PERCENT);
    // The earlier choice to switch TouchDust off was dropped with the change of level, and its
    // default is on even at Low.
    EXPECT_TRUE(c.IsEnabled(GameEffects::TouchDust));
    EXPECT_FALSE(c.IsEnabled(GameEffects::SixtyFPS));
    eng().RunFrames(1);
    EXPECT_EQ(Stored()["overrideCapability"], true);
    EXPECT_EQ(Stored()["capabilityLevel"], "Low");

    c.SetGraphicsLevel(DeviceCapability::High);  // the detected level again: nothing overridden
    eng().RunFrames(1);
    EXPECT_EQ(Stored()["overrideCapability"], false);
    EXPECT_FLOAT_EQ(engine::Screen::renderScale(), 1.0f);
}

// The settings screen knows only the interface and plain numbers: 0 is Low, 2 is High and 3 is
// Highest. A number past the end is brought down to 3 before it is used, so the preset becomes 3
// as well.
TEST_F(QualityControllerTest, TheSettingsScreenReachesTheLevelThroughTheEffectsSource) {
    Make(DeviceCapability::High);
    sy::IEffectsQuality* quality = device_.source();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->GraphicsLevel(), 2);
    quality->SetGraphicsLevel(0);
    EXPECT_EQ(quality->GraphicsLevel(), 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    quality->SetGraphicsLevel(9);  // past the end: the highest
    EXPECT_EQ(quality->GraphicsLevel(), 3);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
}

TEST_F(QualityControllerTest, TheFrameRateAndPhysicsStepFollowTheEffect) {
    // This controller is linked to device_ before any source is registered there, so it has to
    // pick up the effects controller that Make adds afterwards.
    engine::GameObject::Create("Resolution").AddComponent<sy::ResolutionController>().effectsQuality =
        &device_;
    EffectsQualityController& c = Make(DeviceCapability::Medium);
    eng().RunFrames(1);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 30);  // the high rate is off below High here
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 1.0f / 31.0f, 1e-6f);
    c.SetEnabled(GameEffects::SixtyFPS, true);
    // The new rate and step are checked without running a frame: switching the effect must reach
    // the resolution controller directly. At Medium the step goes from 1/31 s back to 0.02 s, as
    // PhysicsStepFor(1, 60) gives.
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(sy::TimeScaleController::PhysicsDefaultTimeStep, 0.02f);
}

// The version is already 3, so no conversion is involved and the broken JSON alone is tested.
// Starting must not fail on it: the detected High level holds, with SixtyFPS on as its default.
TEST_F(QualityControllerTest, UnreadableStoredSettingsFallBackToTheDevice) {
    engine::Settings::Main().SetInt(EffectsQualityController::VERSION_KEY, 3);
    engine::Settings::Main().SetString(EffectsQualityController::SETTINGS_KEY, "{broken");
    EffectsQualityController& c = Make(DeviceCapability::High);
    EXPECT_EQ(c.CurrentDeviceCapability, DeviceCapability::High);
    EXPECT_TRUE(c.IsEnabled(GameEffects::SixtyFPS));
}

// ConserveBattery mirrors SixtyFPS the other way round, so switching the effect off sets the
// option. The value is read back only on resuming, when the player may have changed it in the
// device's settings meanwhile.
TEST_F(QualityControllerTest, TheMirroredOptionsAreWrittenAndTakenBackOnResume) {
    EffectsQualityController& c = Make(DeviceCapability::High);
    c.SetEnabled(GameEffects::SixtyFPS, false);
    eng().RunFrames(1);
    EXPECT_TRUE(sy::IOSSettingsConfig::ConserveBattery.Value()) << "no high frame rate: battery conserved";
    EXPECT_FALSE(sy::IOSSettingsConfig::ReduceMotion.Value());
    // The device's settings turned it back; resuming takes that up and stores it.
    sy::IOSSettingsConfig::ConserveBattery.SetValue(false);
    c.OnApplicationPause(true);
    EXPECT_FALSE(c.IsEnabled(GameEffects::SixtyFPS)) << "nothing is taken on pausing";
    c.OnApplicationPause(false);
    EXPECT_TRUE(c.IsEnabled(GameEffects::SixtyFPS));
    eng().RunFrames(1);
    EXPECT_FALSE(Stored()["effectsEnabled"].contains("SixtyFPS")) << "back to the device default";
}

// A row can stand for several effects. Its toggle takes its state from the first in the list, and
// a switch is passed on to the others too, so both map effects go off together.
TEST_F(QualityControllerTest, AnEffectToggleShowsTheFirstEffectAndSwitchesThemAll) {
    EffectsQualityController& c = Make(DeviceCapability::High);
    engine::GameObject& area = engine::GameObject::Create("Control");
    engine::ui::RectTransform::Of(area).SetSizeDelta({200.0f, 36.0f});
    auto& row = sy::EffectQualityToggle::CreateRow(
        area.transform(), {GameEffects::MapCloudParticles, GameEffects::MapWaterParticles});
    row.effectsQuality = &device_;
    eng().RunFrames(1);
    engine::ui::Toggle* toggle = row.toggleButton.Get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(false);  // the player switches it off
    EXPECT_FALSE(c.IsEnabled(GameEffects::MapCloudParticles));
    EXPECT_FALSE(c.IsEnabled(GameEffects::MapWaterParticles));
    c.SetGraphicsLevel(DeviceCapability::Highest);  // a new level resets them, and the toggle follows
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(c.IsEnabled(GameEffects::MapWaterParticles));

    // The last argument inverts the row. GyroscopeCamera is on by default here, so the toggle must
    // show off.
    auto& inverted =
        sy::EffectQualityToggle::CreateRow(area.transform(), {GameEffects::GyroscopeCamera}, true);
    auto& empty = sy::EffectQualityToggle::CreateRow(area.transform(), {});
    inverted.effectsQuality = empty.effectsQuality = &device_;
    eng().RunFrames(1);
    EXPECT_FALSE(inverted.toggleButton->isOn()) << "a reduce-motion switch is off while the camera moves";
    empty.toggleButton->SetIsOn(true);
    EXPECT_TRUE(c.IsEnabled(GameEffects::GyroscopeCamera)) << "an empty list changes nothing";
}

// Here the order is turned round: the row starts while device_ has no source, and the controller
// comes later. The toggle has to work in between, then take the controller's value when it
// registers.
TEST_F(QualityControllerTest, AToggleStartedBeforeTheControllerFollowsItOnceItHasReadTheDevice) {
    engine::GameObject& area = engine::GameObject::Create("Control");
    engine::ui::RectTransform::Of(area).SetSizeDelta({200.0f, 36.0f});
    auto& row = sy::EffectQualityToggle::CreateRow(area.transform(), {GameEffects::SixtyFPS});
    row.effectsQuality = &device_;
    eng().RunFrames(1);
    ASSERT_EQ(device_.source(), nullptr);
    engine::ui::Toggle* toggle = row.toggleButton.Get();
    ASSERT_NE(toggle, nullptr);
    // What a toggle shows without a source is left open, so the test flips whatever it finds
    // instead of expecting a fixed state.
    const bool before = toggle->isOn();
    toggle->SetIsOn(!before);  // without a source the player's switch goes nowhere
    EXPECT_EQ(toggle->isOn(), !before);

    EffectsQualityController& c = Make(DeviceCapability::Medium);  // the high frame rate needs High here
    EXPECT_FALSE(toggle->isOn()) << "the device's choice is shown once it is known";
    toggle->SetIsOn(true);
    EXPECT_TRUE(c.IsEnabled(GameEffects::SixtyFPS));

    // From here on c refers to a destroyed object and must not be used. The source is cleared as
    // the controller goes, so the switch below finds nothing to call and only changes the toggle
    // itself.
    engine::DestroyImmediate(&c.gameObject());
    EXPECT_EQ(device_.source(), nullptr) << "a controller that goes is no longer asked";
    toggle->SetIsOn(false);
    EXPECT_FALSE(toggle->isOn());
}

// Switching off takes two steps: the mirror first draws one more frame with the reduced mask, then
// is disabled with its strength at zero. Switching on takes effect at once. Checks between single
// frames are what tell these steps apart, so frames must not be merged.
TEST_F(QualityControllerTest, TheWaterMirrorFollowsTheQualityLevelOneFrameLate) {
    EffectsQualityController& c = Make(DeviceCapability::High);  // mirrors need Highest here
    engine::GameObject& water = engine::GameObject::Create("Water");
    auto& mirror = water.AddComponent<sy::WaterReflection>();
    mirror.material = std::make_shared<engine::Material>("Standard");
    auto& switcher = water.AddComponent<sy::EffectsQualityDisableReflections>();
    switcher.effectsQuality = &device_;
    // Strength is the alpha of the reflection colour, read afresh from the material at each call.
    const auto strength = [&] {
        return mirror.material->GetColor(sy::WaterReflection::REFLECTION_PROPERTY).a;
    };
    eng().RunFrames(1);
    // Off at this level: the first frame draws with the reduced mask, the next one has no mirror.
    EXPECT_EQ(mirror.cullingMask, sy::EffectsQualityDisableReflections::DISABLED_CULLING_MASK);
    EXPECT_TRUE(mirror.enabled());
    eng().RunFrames(1);
    EXPECT_FALSE(mirror.enabled());
    EXPECT_FLOAT_EQ(strength(), 0.0f);

    c.SetGraphicsLevel(DeviceCapability::Highest);  // the settings screen: applied at once
    EXPECT_TRUE(mirror.enabled());
    EXPECT_EQ(mirror.cullingMask, sy::EffectsQualityDisableReflections::NORMAL_CULLING_MASK);
    EXPECT_GT(strength(), 0.0f);

    c.SetGraphicsLevel(DeviceCapability::Low);
    EXPECT_TRUE(mirror.enabled()) << "one more frame, reduced";
    EXPECT_EQ(mirror.cullingMask, sy::EffectsQualityDisableReflections::DISABLED_CULLING_MASK);
    eng().RunFrames(1);
    EXPECT_FALSE(mirror.enabled());

    switcher.OnApplicationPause(false);  // resumed: reduced for two frames, then off again
    EXPECT_TRUE(mirror.enabled());
    eng().RunFrames(1);
    EXPECT_TRUE(mirror.enabled());
    eng().RunFrames(1);
    EXPECT_FALSE(mirror.enabled());
}

}  // namespace
