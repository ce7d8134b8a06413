// Small components: flashing colours, the clock's hands, and one setting through a slider or a toggle.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/components/analogue_clock.h"
#include "ui/components/enable_objects_when_toggled.h"
#include "ui/components/flashing_ui_element.h"
#include "ui/components/slider_or_toggle.h"
#include "ui/components/ui_animated_update_layout.h"
#include "ui/controls/two_tone_toggle.h"

namespace {

using engine::Color;

// Builds one component at a time, either on the fixture's canvas or on a bare object, and drives
// it through setters, frames or both. Results are read from what the component controls: an
// image's colour or vertex version, a hand's rotation, a slider's value, an icon's active state.
// References are filled in by hand after the component is added, so they must be in place before
// the call that uses them.
class EventComponentsTest : public ui_test::UiTest {};

TEST_F(EventComponentsTest, FlashingStepsThroughItsColoursAndRestsOnTheFirst) {
    engine::GameObject& go = ui_test::Element(*canvasObject, "Badge", {0, 0}, {0, 0}, {10, 10}).gameObject();
    auto& image = go.AddComponent<engine::ui::Image>();
    auto& flash = go.AddComponent<sy::FlashingUIElement>();
    flash.flashColours = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    flash.elements = {&image};
    flash.StartFlashing();
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        // Six samples half a second apart cover 3 s, which is two full rounds of three colours.
        eng().RunFrames(30);  // half a second: one colour at speed 2
        const Color c = image.color();
        // Red counts as 0, green as 1 and anything else as 2. The 0.5 threshold leaves room for a
        // channel that isn't exactly 0 or 1.
        seen.push_back(c.r > 0.5f ? 0 : c.g > 0.5f ? 1 : 2);
    }
    // Each colour in turn, the cycle repeating every 1.5 s.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_EQ(seen[0], seen[3]);
    flash.StopFlashing();
    // Red is the first entry of flashColours, so this holds wherever in the cycle the flashing was
    // stopped.
    EXPECT_GT(image.color().r, 0.5f);
}

TEST_F(EventComponentsTest, AtHalfPastThreeTheHandsPointAsAClockDoes) {
    auto& clock = engine::GameObject::Create("Clock").AddComponent<sy::AnalogueClock>();
    auto& hour = engine::GameObject::Create("Hour").transform();
    auto& minute = engine::GameObject::Create("Minute").transform();
    clock.hourHand = &hour;
    clock.minuteHand = &minute;
    clock.SetTime(3, 30, 0, 0);
    // A hand with no rotation points at three, and clockwise is negative. At half past, the minute
    // hand is 180 degrees clockwise from twelve, and 90 - 180 = -90.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(minute.localRotation).z), -90.0f, 1e-3f);
    // The hour hand has moved on with the minutes: 3.5 hours x 30 = 105 degrees from twelve, and
    // 90 - 105 = -15. Without the half hour it would read 0.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(hour.localRotation).z), -15.0f, 1e-3f);
}

TEST_F(EventComponentsTest, ASliderPastItsMiddleReadsOn) {
    engine::GameObject& go =
        ui_test::Element(*canvasObject, "Setting", {0, 0}, {0, 0}, {100, 20}).gameObject();
    auto& slider = go.AddComponent<engine::ui::Slider>();
    sy::SliderOrToggle setting;
    setting.slider = &slider;
    std::vector<bool> heard;
    setting.ListenToChanges([&](bool on) { heard.push_back(on); });
    // The middle itself still reads as off; 0.51 is the first value here to read as on.
    slider.SetValue(0.5f);
    slider.SetValue(0.51f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // Setting the value from code moves the slider to its minimum and is heard too, as the third
    // entry.
    setting.SetValue(false);
    EXPECT_FLOAT_EQ(slider.value(), slider.minValue());
    setting.ClearListeners();
    slider.SetValue(1.0f);
    // Two slider moves and SetValue(false) make three; the move to 1.0 comes after ClearListeners
    // and adds nothing.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(EventComponentsTest, ToggledObjectsFollowTheToggleAndAllHideWhenItCannotBeUsed) {
    engine::GameObject& go = ui_test::Element(*canvasObject, "Sound", {0, 0}, {0, 0}, {40, 40}).gameObject();
    auto& toggle = go.AddComponent<sy::TwoToneToggle>();
    engine::GameObject& onIcon = engine::GameObject::Create("On", &go.transform());
    engine::GameObject& offIcon = engine::GameObject::Create("Off", &go.transform());
    auto& shows = go.AddComponent<sy::EnableObjectsWhenToggled>();
    // The flag in each pair is the toggle state in which that object is shown.
    shows.objects = {{true, &onIcon}, {false, &offIcon}};
    // The list was filled after the component was added, so it is applied here to the toggle's
    // present state, which is off.
    shows.Refresh();
    eng().RunFrames(1);
    EXPECT_FALSE(onIcon.activeSelf());
    EXPECT_TRUE(offIcon.activeSelf());
    toggle.SetIsOn(true);
    EXPECT_TRUE(onIcon.activeSelf());
    EXPECT_FALSE(offIcon.activeSelf());
    toggle.SetInteractable(false);
    eng().RunFrames(1);
    EXPECT_FALSE(onIcon.activeSelf());
    EXPECT_FALSE(offIcon.activeSelf());
    toggle.SetInteractable(true);
    eng().RunFrames(1);
    // The toggle kept its on state while it could not be used, so the same icon comes back.
    EXPECT_TRUE(onIcon.activeSelf());
}

TEST_F(EventComponentsTest, AnAnimatedGraphicIsRebuiltOnlyWhileItsAnimationPlays) {
    engine::GameObject& go = ui_test::Element(*canvasObject, "Banner", {0, 0}, {0, 0}, {40, 40}).gameObject();
    auto& image = go.AddComponent<engine::ui::Image>();
    auto& anim = go.AddComponent<engine::Animation>();
    anim.playAutomatically = false;
    go.AddComponent<sy::UIAnimatedUpdateLayout>();
    eng().RunFrames(1);
    (void)image.vertices();
    // The version is read after the vertices were asked for, so a rebuild left over from the
    // set-up belongs to this baseline.
    const auto idle = image.verticesVersion();
    eng().RunFrames(3);
    (void)image.vertices();
    EXPECT_EQ(image.verticesVersion(), idle);
    auto clip = std::make_shared<engine::AnimationClip>();
    // One second is far longer than the single frame run below, so the animation is still playing
    // when the version is read.
    clip->length = 1.0f;
    anim.SetClip(clip);
    ASSERT_TRUE(anim.Play());
    eng().RunFrames(1);
    (void)image.vertices();
    EXPECT_GT(image.verticesVersion(), idle);
}

}  // namespace
