// The round's UI takes its city's colours: each tint starts from the element's own colours.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/graphics/image.h"
#include "roundscreens/hud/layout/modify_ingame_ui_color_to_match_city.h"
#include "support/engine_fixture.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_graphic.h"

namespace {

using engine::Color;
using Colours = std::array<Color, 4>;

// Puts one graphic of each kind into a ModifyIngameUIColorToMatchCity and applies whole palettes
// to it. The first palette entry drives the primary graphics and the last one the highlights. A
// tint multiplies the element's own colours, so the tests set those before the tint component is
// activated and then compare channels after ApplyColours. Switching palettes must not compound.
const Colours DAY{Color(1.0f, 0.5f, 0.5f, 1.0f), Color(0.5f, 1.0f, 0.5f, 1.0f), Color(0.5f, 0.5f, 1.0f, 1.0f),
                  Color(0, 0, 0, 0)};
// Darker than DAY in its first entries, so a tint stacked on an earlier result would show up as a
// lower channel.
const Colours NIGHT{Color(0.2f, 0.2f, 0.4f, 1.0f), Color(0.3f, 0.3f, 0.3f, 1.0f), Color(1, 1, 1, 1),
                    Color(0, 0, 0, 0)};

class CityColoursTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("Tint");
        // The component is added to an inactive object and switched on only after every list is
        // filled and every element has its own colour.
        go.SetActive(false);
        tint = &go.AddComponent<sy::ModifyIngameUIColorToMatchCity>();
        image = &engine::GameObject::Create("Image").AddComponent<engine::ui::Image>();
        image->SetColor(Color(0.8f, 0.8f, 0.8f, 0.5f));
        tint->primaryColourGraphics.emplace_back(image);
        highlight = &engine::GameObject::Create("Highlight").AddComponent<engine::ui::Image>();
        highlight->SetColor(Color(1, 1, 1, 0.7f));
        tint->uiHightlightColourGraphics.emplace_back(highlight);
        twoTone = &engine::GameObject::Create("TwoTone").AddComponent<sy::TwoToneGraphic>();
        twoTone->secondaryColour = Color(1, 1, 1, 1);
        tint->uiHighlightColourTwoToneGraphics.emplace_back(twoTone);
        button = &engine::GameObject::Create("Button").AddComponent<sy::TwoToneButton>();
        button->elementColors.normalColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        tint->secondaryColourSelectables.emplace_back(button);
        tint->secondaryElementColorButtons.emplace_back(button);
        go.SetActive(true);
    }
    sy::ModifyIngameUIColorToMatchCity* tint = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Image* highlight = nullptr;
    sy::TwoToneGraphic* twoTone = nullptr;
    sy::TwoToneButton* button = nullptr;
};

TEST_F(CityColoursTest, DayNightAndBackTwiceLeavesTheFirstDayTint) {
    tint->ApplyColours(DAY);
    const Color first = image->color();
    const Color firstElement = button->elementColors.normalColor;
    EXPECT_NEAR(first.r, 0.8f, 1e-5f);
    EXPECT_NEAR(first.g, 0.4f, 1e-5f);
    EXPECT_NEAR(first.a, 0.5f, 1e-5f) << "a graphic keeps its own alpha";
    // If each call multiplied the last result, green would run 0.4, 0.08, 0.04, 0.008, 0.004;
    // starting from the element's own 0.8 it returns to 0.4.
    for (int i = 0; i < 2; ++i) {
        tint->ApplyColours(NIGHT);
        tint->ApplyColours(DAY);
    }
    EXPECT_NEAR(image->color().g, first.g, 1e-5f);
    EXPECT_NEAR(button->elementColors.normalColor.r, firstElement.r, 1e-5f);
    // 0.5 times the palette's 0.5 is 0.25; tinting once for each list the button is in would give
    // 0.125.
    EXPECT_NEAR(button->elementColors.normalColor.r, 0.25f, 1e-5f)
        << "the element block starts from its own colours though the button is also a listed selectable";
}

TEST_F(CityColoursTest, ATransparentHighlightBlackensGraphicsAndClearsTwoToneGraphics) {
    tint->ApplyColours(DAY);
    EXPECT_EQ(highlight->color().r, 0.0f);
    EXPECT_NEAR(highlight->color().a, 0.7f, 1e-5f);
    // Unlike the image, whose alpha stays 0.7, the two-tone graphic takes the palette entry's
    // alpha as well.
    EXPECT_EQ(twoTone->secondaryColour.a, 0.0f);
}

}  // namespace
