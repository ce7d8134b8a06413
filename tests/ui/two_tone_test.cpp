// Two-tone controls: the colour pair of each state, the swap while pressed, and flashing.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_fixture.h"
#include "ui/controls/toggle_panels.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_graphic.h"

namespace {

using namespace sy;
using engine::Color;

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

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
        button->colors.normalColor = Color(1, 0, 0, 1);
        button->colors.highlightedColor = Color(0, 1, 0, 1);
        button->colors.pressedColor = Color(0, 0, 1, 1);
        button->elementColors.normalColor = Color(1, 1, 0, 1);
        button->elementColors.highlightedColor = Color(0, 1, 1, 1);
        button->elementColors.pressedColor = Color(1, 0, 1, 1);
        button->OnStateChanged.Subscribe(go.id(),
                                         [this](engine::ui::SelectionState s) { states.push_back(s); });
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
    button->ForceUpdate();
    EXPECT_TRUE(Near(body->tint(), button->elementColors.pressedColor));
    EXPECT_TRUE(Near(decal->tint(), button->colors.pressedColor));
    button->swapColorsWhilePressed = false;
    button->ForceUpdate();
    EXPECT_TRUE(Near(body->tint(), button->colors.pressedColor));
    EXPECT_TRUE(Near(decal->tint(), button->elementColors.pressedColor));
    EXPECT_EQ(states.back(), engine::ui::SelectionState::Pressed);
}

TEST_F(TwoToneTest, NormalShowsTheNormalPairAndRaisesItsState) {
    button->ForceUpdate();
    EXPECT_TRUE(Near(body->tint(), button->colors.normalColor));
    EXPECT_TRUE(Near(decal->tint(), button->elementColors.normalColor));
    EXPECT_EQ(states.back(), engine::ui::SelectionState::Normal);
}

TEST_F(TwoToneTest, FlashingAlternatesThePressedPairEveryHalfSecond) {
    button->StartFlashing();
    std::vector<bool> swapped;
    for (int i = 0; i < 4; ++i) {
        eng().RunFrames(30);  // 0.5 s
        swapped.push_back(Near(body->tint(), button->elementColors.pressedColor));
    }
    EXPECT_NE(swapped[0], swapped[1]);
    EXPECT_NE(swapped[1], swapped[2]);
    EXPECT_NE(swapped[2], swapped[3]);
}

TEST_F(TwoToneTest, GraphicSwapsOnlyOnARealChange) {
    engine::GameObject& go = engine::GameObject::Create("G");
    auto& img = go.AddComponent<engine::ui::Image>();
    auto& g = go.AddComponent<TwoToneGraphic>();
    g.fadeDuration = 0.0f;
    g.baseGraphics.emplace_back(&img);
    g.SetAlternateColour(false);  // same value: nothing
    EXPECT_TRUE(Near(img.tint(), Color::White()));
    g.SetAlternateColour(true);
    EXPECT_TRUE(Near(img.tint(), g.primaryColour));
    g.SetAlternateColour(false);
    EXPECT_TRUE(Near(img.tint(), g.secondaryColour));
}

TEST_F(TwoToneTest, TogglePanelsShowOnePagePerToggleAndReportAllOff) {
    int allOff = 0, oneOn = 0;
    auto offSub = TogglePanels::AllTogglesOff().Subscribe([&] { ++allOff; });
    auto onSub = TogglePanels::AToggleOn().Subscribe([&] { ++oneOn; });
    engine::GameObject& holder = engine::GameObject::Create("Panels");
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
    EXPECT_EQ(allOff, 1);
    EXPECT_FALSE(panels.toggles[0].page->activeSelf());
    ts[0]->SetIsOn(true);
    EXPECT_EQ(oneOn, 1);
    EXPECT_TRUE(panels.toggles[0].page->activeSelf());
    ts[1]->SetIsOn(true);
    EXPECT_EQ(oneOn, 1);
    panels.SelectPanel(*ts[1]);
    EXPECT_FALSE(panels.toggles[0].page->activeSelf());
    EXPECT_TRUE(panels.toggles[1].page->activeSelf());
    EXPECT_EQ(allOff, 1);
}

}  // namespace
