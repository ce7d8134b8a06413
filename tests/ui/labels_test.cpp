// Coin icons over currency characters, and the tints of cycling label groups.
#include <gtest/gtest.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/labels/cycling_labels.h"
#include "ui/labels/ui_text_create_coin_icon.h"

namespace {

using engine::Color;

// Checks what labels show next to or in place of their text: icons laid over currency characters,
// and tints held per group of labels. The icon component follows its text, so the icons are
// counted a few frames after each change. The cycling component acts when it is called, so its
// labels are read straight away.
class LabelsTest : public ui_test::UiTest {};

TEST_F(LabelsTest, EachCurrencyCharacterGetsAnIconAndATextWithoutOneClearsThem) {
    engine::GameObject& go = ui_test::Element(*canvasObject, "Price", {0, 0}, {0, 0}, {400, 60}).gameObject();
    auto& text = go.AddComponent<engine::ui::Text>();
    text.SetText("5 \xC2\xA2 + 3 \xC2\xA2");  // two cent signs
    auto& coins = go.AddComponent<sy::UITextCreateCoinIcon>();
    // The character is two bytes in UTF-8, but it must count as one: the text above gives two
    // icons, not four.
    coins.currencyData = {{"Coins", "knob", "\xC2\xA2"}};
    Update();
    eng().RunFrames(3);
    ASSERT_EQ(coins.existingIcons().size(), 2u);
    const auto& a = engine::ui::RectTransform::Of(coins.existingIcons()[0]->gameObject());
    const auto& b = engine::ui::RectTransform::Of(coins.existingIcons()[1]->gameObject());
    // The icon is as tall as the font size, and icons follow the order of their characters from
    // left to right.
    EXPECT_FLOAT_EQ(a.rect().height, text.fontSize());
    EXPECT_LT(a.anchoredPosition().x, b.anchoredPosition().x);
    text.SetText("Free");
    eng().RunFrames(3);
    EXPECT_TRUE(coins.existingIcons().empty());
}

TEST_F(LabelsTest, EachGroupKeepsItsOwnTintThroughASwitch) {
    auto& host = engine::GameObject::Create("Cycle", &canvasObject->transform());
    const auto label = [&](const char* name) {
        return &ui_test::Element(*canvasObject, name, {0, 0}, {0, 0}, {10, 10})
                    .gameObject()
                    .AddComponent<engine::ui::Image>();
    };
    auto& cycle = host.AddComponent<sy::CyclingLabels>();
    // With cycling off, the shown group changes when the test says so and at no other time.
    cycle.SetAllowCycle(false);
    cycle.labelGroupA = {label("a1"), label("a2")};
    cycle.labelGroupB = {label("b1")};
    cycle.ShowLabelGroupA(true);
    cycle.SetTint(Color(1, 0, 0, 1));  // A is shown: A turns red
    cycle.ShowLabelGroupA(false);
    EXPECT_FALSE(cycle.labelGroupA[0]->gameObject().activeSelf());
    EXPECT_TRUE(cycle.labelGroupB[0]->gameObject().activeSelf());
    // The second label is checked to show that the tint went to the whole group. Green tells the
    // two apart: 0 in red, 1 in the untinted white.
    EXPECT_EQ(cycle.labelGroupA[1]->tint().g, 0.0f);  // A kept its red while hidden
    EXPECT_EQ(cycle.labelGroupB[0]->tint().g, 1.0f);  // B has its own
    auto& empty =
        engine::GameObject::Create("Cycle2", &canvasObject->transform()).AddComponent<sy::CyclingLabels>();
    empty.labelGroupB = {label("b2")};
    empty.labelGroupB[0]->SetTint(Color(0, 0, 1, 1));
    // The argument asks for group A, which is empty here, so the blue can only have come from the
    // label in B.
    EXPECT_EQ(empty.GetCurrentTint(true).b, 1.0f);  // no A: read from B
}

}  // namespace
