// Two-tone controls: the colour pair of each state, the swap while pressed, and flashing.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_fixture.h"
#include "ui/controls/improved_ui_slider.h"
#include "ui/controls/toggle_panels.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_graphic.h"
#include "ui/controls/two_tone_slider_helper.h"
#include "ui/controls/two_tone_stretch_button.h"
#include "ui/controls/two_tone_toggle.h"

namespace {

using namespace sy;
using engine::Color;

// Compares all four channels, alpha included, each within 0.001, so float rounding in a fade
// passes while one differing channel is enough to fail.
bool NearTone(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

// Builds a canvas with a button whose own image is the body and whose child image is the decal.
// Unswapped, the body takes its tint from colors and the decal from elementColors.
class TwoToneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& go = engine::GameObject::Create("Button", &canvas.transform());
        body = &go.AddComponent<engine::ui::Image>();
        button = &go.AddComponent<TwoToneButton>();
        engine::GameObject& icon = engine::GameObject::Create("Icon", &go.transform());
        decal = &icon.AddComponent<engine::ui::Image>();
        button->targetGraphic = body;
        button->elementGraphics.emplace_back(decal);
        // The six colours all differ from one another and from white, so a single tint tells both
        // the state and the block it came from. For example, blue can only be the pressed colour
        // of colors.
        button->colors.normalColor = Color(1, 0, 0, 1);
        button->colors.highlightedColor = Color(0, 1, 0, 1);
        button->colors.pressedColor = Color(0, 0, 1, 1);
        button->elementColors.normalColor = Color(1, 1, 0, 1);
        button->elementColors.highlightedColor = Color(0, 1, 1, 1);
        button->elementColors.pressedColor = Color(1, 0, 1, 1);
        // Records each state the button raises, in order. The subscription is made before the
        // first frame, so states raised during start-up are recorded too.
        button->OnStateChanged.Subscribe(go.id(),
                                         [this](engine::ui::SelectionState s) { states.push_back(s); });
        // Lets the components start before a test body touches them.
        eng().RunFrames(1);
    }
    engine::ui::Image* body = nullptr;
    engine::ui::Image* decal = nullptr;
    TwoToneButton* button = nullptr;
    std::vector<engine::ui::SelectionState> states;
};

TEST_F(TwoToneTest, PressedSwapsThePairUnlessToldNotTo) {
    engine::ui::PointerEventData e;
    button->OnPointerDown(e);
    // Brings the tints to their final value at once, so they can be read without running frames
    // for the fade.
    button->ForceUpdate();
    // Swapped, the body is magenta from elementColors and the decal is blue from colors.
    EXPECT_TRUE(NearTone(body->tint(), button->elementColors.pressedColor));
    EXPECT_TRUE(NearTone(decal->tint(), button->colors.pressedColor));
    // Setting the flag repaints nothing by itself; the ForceUpdate after it applies the unswapped
    // pair.
    button->swapColorsWhilePressed = false;
    button->ForceUpdate();
    EXPECT_TRUE(NearTone(body->tint(), button->colors.pressedColor));
    EXPECT_TRUE(NearTone(decal->tint(), button->elementColors.pressedColor));
    EXPECT_EQ(states.back(), engine::ui::SelectionState::Pressed);
}

TEST_F(TwoToneTest, NormalShowsTheNormalPairAndRaisesItsState) {
    button->ForceUpdate();
    EXPECT_TRUE(NearTone(body->tint(), button->colors.normalColor));
    EXPECT_TRUE(NearTone(decal->tint(), button->elementColors.normalColor));
    EXPECT_EQ(states.back(), engine::ui::SelectionState::Normal);
}

TEST_F(TwoToneTest, FlashingAlternatesThePressedPairEveryHalfSecond) {
    button->StartFlashing();
    std::vector<bool> swapped;
    for (int i = 0; i < 4; ++i) {
        // Sampling once per half second lands in each phase in turn, wherever the flashing began.
        // The checks therefore compare neighbouring samples and do not assume which phase comes
        // first.
        eng().RunFrames(30);  // 0.5 s
        swapped.push_back(NearTone(body->tint(), button->elementColors.pressedColor));
    }
    EXPECT_NE(swapped[0], swapped[1]);
    EXPECT_NE(swapped[1], swapped[2]);
    EXPECT_NE(swapped[2], swapped[3]);
}

TEST_F(TwoToneTest, GraphicSwapsOnlyOnARealChange) {
    engine::GameObject& go = engine::GameObject::Create("G");
    auto& img = go.AddComponent<engine::ui::Image>();
    auto& g = go.AddComponent<TwoToneGraphic>();
    // With no fade, the tint can be read straight after SetAlternateColour.
    g.fadeDuration = 0.0f;
    g.baseGraphics.emplace_back(&img);
    // The graphic starts out as not alternate, so this call changes nothing and the image keeps
    // its white tint instead of taking secondaryColour.
    g.SetAlternateColour(false);  // same value: nothing
    EXPECT_TRUE(NearTone(img.tint(), Color::White()));
    g.SetAlternateColour(true);
    EXPECT_TRUE(NearTone(img.tint(), g.primaryColour));
    // A real change back to false does apply secondaryColour; the image does not return to its
    // original white.
    g.SetAlternateColour(false);
    EXPECT_TRUE(NearTone(img.tint(), g.secondaryColour));
}

TEST_F(TwoToneTest, TogglePanelsShowOnePagePerToggleAndReportAllOff) {
    int allOff = 0, oneOn = 0;
    auto offSub = TogglePanels::AllTogglesOff().Subscribe([&] { ++allOff; });
    auto onSub = TogglePanels::AToggleOn().Subscribe([&] { ++oneOn; });
    engine::GameObject& holder = engine::GameObject::Create("Panels");
    // The holder stays inactive until the toggles list is filled, so that TogglePanels starts with
    // both entries in place and not with an empty list.
    holder.SetActive(false);
    auto& panels = holder.AddComponent<TogglePanels>();
    std::vector<engine::ui::Toggle*> ts;
    for (const char* name : {"A", "B"}) {
        engine::GameObject& t = engine::GameObject::Create(name);
        ts.push_back(&t.AddComponent<engine::ui::Toggle>());
        engine::GameObject& page = engine::GameObject::Create(std::string("Page") + name);
        panels.toggles.push_back({ts.back(), &page});
    }
    holder.SetActive(true);
    eng().RunFrames(1);
    // Both toggles are off when the panels start, and that alone is reported once, with the pages
    // hidden.
    EXPECT_EQ(allOff, 1);
    EXPECT_FALSE(panels.toggles[0].page->activeSelf());
    ts[0]->SetIsOn(true);
    EXPECT_EQ(oneOn, 1);
    EXPECT_TRUE(panels.toggles[0].page->activeSelf());
    // A toggle was already on, so turning on a second raises nothing: the event marks leaving the
    // all-off state, not each switch.
    ts[1]->SetIsOn(true);
    EXPECT_EQ(oneOn, 1);
    // Selecting B swaps the visible page. The all-off count stays at 1, so subscribers never hear
    // of an empty moment between the two pages.
    panels.SelectPanel(*ts[1]);
    EXPECT_FALSE(panels.toggles[0].page->activeSelf());
    EXPECT_TRUE(panels.toggles[1].page->activeSelf());
    EXPECT_EQ(allOff, 1);
}

// Adds a toggle beside the button on the same canvas and gives it the button's colours, so tints
// can be told apart in the same way.
class TwoToneToggleTest : public TwoToneTest {
  protected:
    void SetUp() override {
        TwoToneTest::SetUp();
        engine::GameObject& go =
            engine::GameObject::Create("Toggle", &body->transform().parent()->transform());
        toggleBody = &go.AddComponent<engine::ui::Image>();
        toggle = &go.AddComponent<TwoToneToggle>();
        engine::GameObject& icon = engine::GameObject::Create("Check", &go.transform());
        toggleDecal = &icon.AddComponent<engine::ui::Image>();
        toggle->targetGraphic = toggleBody;
        toggle->elementGraphics.emplace_back(toggleDecal);
        toggle->colors = button->colors;
        toggle->elementColors = button->elementColors;
        // The two greys differ, 0.2 against 0.6, so a swapped disabled pair would be noticed.
        toggle->elementColors.disabledColor = Color(0.2f, 0.2f, 0.2f, 1);
        toggle->colors.disabledColor = Color(0.6f, 0.6f, 0.6f, 1);
        eng().RunFrames(1);
    }
    // True only if both images match. Checking the body alone would miss a swap that left the
    // decoration behind.
    bool Shows(const Color& own, const Color& decoration) const {
        return NearTone(toggleBody->tint(), own) && NearTone(toggleDecal->tint(), decoration);
    }
    engine::ui::Image* toggleBody = nullptr;
    engine::ui::Image* toggleDecal = nullptr;
    TwoToneToggle* toggle = nullptr;
};

TEST_F(TwoToneToggleTest, EachStateShowsItsPairAndOnSwapsIt) {
    using S = engine::ui::SelectionState;
    // References to the toggle's live blocks. c is the body's block and e the decoration's, so
    // Shows(e.x, c.x) below means swapped and Shows(c.x, e.x) means in place.
    const auto& c = toggle->colors;
    const auto& e = toggle->elementColors;
    engine::ui::PointerEventData press;
    toggle->ForceUpdate();
    EXPECT_TRUE(Shows(c.normalColor, e.normalColor));
    toggle->OnPointerDown(press);
    toggle->ForceUpdate();
    EXPECT_TRUE(Shows(e.pressedColor, c.pressedColor)) << "off and pressed swaps the pressed pair";
    // The press is released before the value changes, so the next check sees the normal state
    // while on: body yellow, decoration red.
    toggle->OnPointerUp(press);
    toggle->SetIsOn(true);  // the value change re-evaluates, with the fade
    toggle->ForceUpdate();
    EXPECT_TRUE(Shows(e.normalColor, c.normalColor)) << "on swaps the pair";
    toggle->OnPointerDown(press);
    toggle->ForceUpdate();
    EXPECT_TRUE(Shows(e.highlightedColor, c.highlightedColor)) << "on and pressed shows the highlighted pair";
    // Only the swap goes away. The toggle is still on and pressed, so it keeps the highlighted
    // colours, now with green on the body and cyan on the decoration.
    toggle->swapColorsWhileOn = false;
    toggle->ForceUpdate();
    EXPECT_TRUE(Shows(c.highlightedColor, e.highlightedColor));
    toggle->OnPointerUp(press);
    toggle->SetInteractable(false);
    toggle->ForceUpdate();
    EXPECT_EQ(toggle->currentState, S::Disabled);
    // swapColorsWhileOn is still false here, so the disabled pair appears in its own places
    // although the toggle is on.
    EXPECT_TRUE(Shows(c.disabledColor, e.disabledColor));
    // Compares addresses: the call hands out the toggle's own block, not a copy.
    EXPECT_EQ(&toggle->GetColorBlock(true), &toggle->colors);
}

TEST_F(TwoToneToggleTest, OnlyChangesToAndFromDisabledAreAnnounced) {
    int announced = 0;
    // The event is static and shared by all toggles, so the handler checks which one raised it.
    auto sub = TwoToneToggle::OnChangeInteractable().Subscribe([&](TwoToneToggle& t) {
        EXPECT_EQ(&t, toggle);
        ++announced;
    });
    engine::ui::PointerEventData e;
    // Going from normal to highlighted is a state change too, but disabled is not involved, so
    // nothing is announced.
    toggle->OnPointerEnter(e);
    toggle->ForceUpdate();
    EXPECT_EQ(announced, 0);
    toggle->SetInteractable(false);
    toggle->ForceUpdate();
    // A second update in the same disabled state must not announce again; the count stays at 1.
    toggle->ForceUpdate();
    EXPECT_EQ(announced, 1);
    toggle->SetInteractable(true);
    toggle->ForceUpdate();
    EXPECT_EQ(announced, 2);
}

TEST_F(TwoToneToggleTest, FlashingStopsWhileHighlighted) {
    toggle->StartFlashing();
    std::vector<bool> swapped;
    for (int i = 0; i < 2; ++i) {
        eng().RunFrames(30);
        swapped.push_back(NearTone(toggleBody->tint(), toggle->elementColors.pressedColor));
    }
    EXPECT_NE(swapped[0], swapped[1]);
    engine::ui::PointerEventData e;
    // The pointer's arrival ends the alternation. Half a second later the body still shows the
    // plain highlighted colour, unswapped because the toggle is off.
    toggle->OnPointerEnter(e);
    toggle->ForceUpdate();
    eng().RunFrames(30);
    EXPECT_TRUE(NearTone(toggleBody->tint(), toggle->colors.highlightedColor));
}

TEST_F(TwoToneTest, TheSliderHelperSwapsWhileTheSliderIsHandled) {
    engine::GameObject& go = engine::GameObject::Create("Slider", &body->transform().parent()->transform());
    auto& slider = go.AddComponent<ImprovedUISlider>();
    engine::GameObject& knob = engine::GameObject::Create("Knob", &go.transform());
    auto& img = knob.AddComponent<engine::ui::Image>();
    auto& helper = knob.AddComponent<TwoToneSliderHelper>();
    helper.fadeDuration = 0.0f;
    // The helper sits on the knob and follows the slider it is given here, so this has to be set
    // before the first frame.
    helper.slider = &slider;
    helper.baseGraphics.emplace_back(&img);
    eng().RunFrames(1);
    EXPECT_FALSE(helper.isAlternateColour());
    engine::ui::PointerEventData e;
    slider.OnPointerDown(e);
    eng().RunFrames(1);
    EXPECT_TRUE(slider.isInteracting());
    EXPECT_TRUE(helper.isAlternateColour());
    EXPECT_TRUE(NearTone(img.tint(), helper.primaryColour));
    // With the pointer already up, the drag alone makes the slider count as handled. OnEndDrag
    // then swaps the colours back at once, with no frame in between.
    slider.OnPointerUp(e);
    slider.OnDrag(e);
    EXPECT_TRUE(helper.isAlternateColour()) << "still dragging";
    slider.OnEndDrag(e);
    EXPECT_FALSE(slider.isInteracting());
    EXPECT_FALSE(helper.isAlternateColour());
}

TEST_F(TwoToneTest, TheStretchButtonClicksOnceStretchedAndSpringsBack) {
    engine::GameObject& go = engine::GameObject::Create("Stretch", &body->transform().parent()->transform());
    auto& rt = engine::ui::RectTransform::Of(go);
    rt.SetSizeDelta({120, 60});
    go.AddComponent<engine::ui::Image>();
    auto& stretch = go.AddComponent<TwoToneStretchButton>();
    int clicks = 0;
    auto sub = stretch.onClick.Subscribe([&] { ++clicks; });
    eng().RunFrames(1);
    // The resting height is taken by the end of the first frame, before any drag, and is what the
    // button returns to later.
    EXPECT_FLOAT_EQ(stretch.beginDragHeight, 60.0f);
    engine::ui::PointerEventData e;
    stretch.OnPointerDown(e);
    stretch.OnBeginDrag(e);
    e.delta = {0, -30};  // downwards never shrinks it
    stretch.OnDrag(e);
    EXPECT_FLOAT_EQ(rt.rect().height, 60.0f);
    // Adds to the resting height: 60 + 50 = 110. The earlier -30 was dropped and not saved up, or
    // this would give 80. A stretch of 50 is too short for a click.
    e.delta = {0, 50};
    stretch.OnDrag(e);
    EXPECT_FLOAT_EQ(rt.rect().height, 110.0f);
    EXPECT_EQ(clicks, 0);
    e.delta = {0, 60};  // past the 90 it takes
    // The stretch reaches 50 + 60 = 110, past 90. This one call clicks, marks the event used,
    // restores the height to 60 and ends the drag.
    stretch.OnDrag(e);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(e.used);
    EXPECT_FLOAT_EQ(rt.rect().height, 60.0f);
    EXPECT_FALSE(stretch.isDragging);
    // The event still carries a delta of 60, but isDragging is now false, so it neither stretches
    // the button nor clicks again.
    stretch.OnDrag(e);  // the rest of the same gesture does nothing
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(rt.rect().height, 60.0f);
}

}  // namespace
