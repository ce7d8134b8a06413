// Themes: colour look-up, the city's colours in a round, and the components that recolour themselves.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/image.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"
#include "theme_fixture.h"
#include "ui/themes/night_time_components.h"
#include "ui/themes/night_time_texture_swap.h"
#include "ui/themes/themed_colour.h"

namespace {

using engine::Color;
using sy::ThemedColour;
using sy::ThemeManager;
using sy::TimeOfDay;

// Checks theme colours at three levels: a key looked up directly, a key overridden by the city of
// a running round, and components that repaint themselves when the theme or the time of day
// changes. The fixture's base class writes the themes Day and Night and the colours of Lille, and
// resets the active theme around each test. The fake city and round supply just enough of a level
// for the look-up to find a city, starting from the transform that reads the colour. Expected
// colours are therefore the numbers in the fixture's JSON.
bool NearTheme(Color a, Color b) {
    // Alpha is compared like the other channels, so transparent black and opaque black differ. A
    // channel may be off by less than 0.001, which absorbs rounding in fades.
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

class FakeCity : public sy::RoundCity {
  public:
    std::string name() const override { return city; }
    float daylength(const sy::RoundWorldMap*) const override { return 60; }
    float maximumDayLength() const override { return 90; }
    // Has to match the city entry in the fixture's CityColours.json, or the round would have no
    // colours to offer.
    std::string city = "Lille";
};

class FakeRound : public sy::RoundLevelController {
  public:
    /// The round's context (on a root of its own) holds it as the round's level while it lives.
    explicit FakeRound(const sy::RoundCity* c)
        : city(c), round_(&sy::RoundContext::On(engine::GameObject::Create("Round"))) {
        // Registers this object's own address, so a FakeRound must be built in place and not
        // copied or moved afterwards.
        round_.Get()->SetLevel(this);
    }
    ~FakeRound() override {
        // Destroyed at once and not at the end of a frame, since the context still points to this
        // level, whose memory is about to go. The check covers a context that is already gone.
        if (sy::RoundContext* round = round_.Get()) engine::DestroyImmediate(&round->gameObject());
    }
    const sy::RoundCity* cityLocation() const override { return city; }
    const sy::LevelData* levelData() const override { return nullptr; }
    void EndGameRound(sy::EndGameReason) override {}
    void BoostFinalTrainIfPossible() override {}
    bool CheckIfAllTrainsExited() const override { return false; }
    const sy::RoundCity* city;

  private:
    engine::Ref<sy::RoundContext> round_;
};

class ThemesTest : public ui_test::ThemeTest {};

TEST_F(ThemesTest, TheFirstReadMakesTheFirstThemeActiveWithoutTellingAnyone) {
    int changes = 0;
    auto sub = ThemeManager::OnThemeChanged().Subscribe([&](const sy::Theme*) { ++changes; });
    const engine::Transform& reader = engine::GameObject::Create("Reader").transform();
    // Nothing has been applied yet, so this read itself activates Day, the first theme in the
    // list, whose badge is red.
    EXPECT_TRUE(NearTheme(ThemedColour{"UI_Badge"}.value(reader), Color(1, 0, 0, 1)));
    EXPECT_EQ(changes, 0);
    // An unknown key gives opaque black, not an error.
    EXPECT_TRUE(NearTheme(ThemedColour{"Missing"}.value(reader), Color(0, 0, 0, 1)));
    // Applying the active theme again still tells every listener.
    ThemeManager::Apply(ThemeManager::ActiveTheme());
    EXPECT_EQ(changes, 1);
}

TEST_F(ThemesTest, LevelKeysTakeTheRoundCitysColoursForTheActiveTheme) {
    const ThemedColour primary{sy::Theme::LevelData_Primary};
    const ThemedColour highlight{sy::Theme::LevelData_Highlight};
    struct Case {
        const char* theme;
        bool inRound;
        Color primary, highlight;
    };
    // Lille has night colours but none for Day. In a Day round the highlight is thus transparent
    // black, unlike the opaque black of a key missing from the theme. Night has no primary of its
    // own, so the green in the last row can only come from the city.
    const Case cases[] = {
        {"Day", false, Color(0, 0, 1, 1), Color(0, 0, 0, 1)},      // the theme's own entries
        {"Day", true, Color(0, 1, 0, 1), Color(0, 0, 0, 0)},       // the city's plain colour; no highlight
        {"Night", true, Color(0, 0.5f, 0, 1), Color(1, 1, 0, 1)},  // the city's colours for the night
    };
    // Declared outside the loop so that it outlives each round that points to it.
    FakeCity city;
    // A reader in the scene the round is played in.
    const engine::Transform& reader = engine::GameObject::Create("Reader").transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + (c.inRound ? " in a round" : ""));
        ThemeManager::Apply(ThemeManager::Find(c.theme));
        // Ends with each pass, which removes the round and its context before the next case. The
        // emplace below constructs it in place, as its registered address requires.
        std::optional<FakeRound> round;
        if (c.inRound) round.emplace(&city);
        EXPECT_TRUE(NearTheme(primary.value(reader), c.primary));
        EXPECT_TRUE(NearTheme(highlight.value(reader), c.highlight));
    }
}

TEST_F(ThemesTest, ComponentsRecolourAtDuskAndTheTimeOfDayObjectsFollow) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& go = engine::GameObject::Create("Panel", &canvas.transform());
    auto& image = go.AddComponent<engine::ui::Image>();
    auto& themed = go.AddComponent<sy::NightTimeUIGraphic>();
    themed.themeColour.colourKey = "UI_Badge";
    engine::GameObject& moon = engine::GameObject::Create("Moon", &canvas.transform());
    // The component sits on the object it switches off, so it has to learn of nightfall while that
    // object is inactive.
    moon.AddComponent<sy::NightTimeGameObject>().enableWhen = TimeOfDay::NIGHT;
    eng().RunFrames(2);
    EXPECT_TRUE(NearTheme(image.tint(), Color(1, 0, 0, 1)));
    EXPECT_FALSE(moon.activeSelf());
    GoTo(TimeOfDay::NIGHT);
    eng().RunFrames(12);  // the tint fades over 0.1 s
    EXPECT_TRUE(NearTheme(image.tint(), Color(0.5f, 0, 0, 1)));
    EXPECT_TRUE(moon.activeSelf());
    GoTo(TimeOfDay::DAY);
    eng().RunFrames(12);
    EXPECT_TRUE(NearTheme(image.tint(), Color(1, 0, 0, 1)));
    EXPECT_FALSE(moon.activeSelf());
}

TEST_F(ThemesTest, SelectableThemeKeepsColoursOfEmptyKeysAndKeepsAlphaInTwoTone) {
    engine::ui::ColorBlock block;
    block.disabledColor = Color(0.3f, 0.3f, 0.3f, 0.5f);
    const engine::ui::ColorBlock out = sy::NightTimeToggleUIElement::Apply(block, Color(1, 0, 0, 1));
    // The tint replaces red, green and blue, but the alpha of 0.5 set above stays, so a disabled
    // control keeps its faded look.
    EXPECT_TRUE(NearTheme(out.disabledColor, Color(1, 0, 0, 0.5f)));
    EXPECT_TRUE(NearTheme(out.normalColor, Color(1, 0, 0, 1)));
}

TEST_F(ThemesTest, TextureSwapFollowsTheTimeOfDayAndLeavesTheDayLookBehind) {
    // Both textures have the same size; the checks compare the pointers, so they still tell them
    // apart.
    auto day = std::make_shared<engine::Texture2D>(2, 2);
    auto night = std::make_shared<engine::Texture2D>(2, 2);
    auto mat = std::make_shared<engine::Material>();
    engine::GameObject& go = engine::GameObject::Create("Station");
    auto& swap = go.AddComponent<sy::NightTimeTextureSwap>();
    swap.materialTextureName = "_MainTex";
    swap.materialColorName = "_Color";
    swap.dayTexture = day;
    swap.nightTexture = night;
    swap.dayColour = Color(1, 1, 1, 1);
    swap.nightColour = Color(0.2f, 0.2f, 0.4f, 1);
    swap.targetMaterial = mat;
    eng().RunFrames(1);
    EXPECT_EQ(mat->GetTexture("_MainTex"), day);
    GoTo(TimeOfDay::NIGHT);
    // No frame runs after GoTo, so the swap has to happen within the call that sets the time of
    // day.
    EXPECT_EQ(mat->GetTexture("_MainTex"), night);
    EXPECT_TRUE(NearTheme(mat->GetColor("_Color"), Color(0.2f, 0.2f, 0.4f, 1)));
    engine::Destroy(&go);
    eng().RunFrames(1);
    // It is still night here, so the day texture can only come from the component putting it back
    // as it is destroyed. The material is shared and outlives the object, and would otherwise keep
    // the night look.
    EXPECT_EQ(mat->GetTexture("_MainTex"), day);
    EXPECT_TRUE(NearTheme(mat->GetColor("_Color"), Color(1, 1, 1, 1)));

    // Empty property names leave the material alone.
    auto untouched = std::make_shared<engine::Material>();
    const Color before = untouched->GetColor("_Color");
    // Night already holds; setting it again makes plain that the component starts at a time when
    // it would swap if it had property names.
    GoTo(TimeOfDay::NIGHT);
    auto& blank = engine::GameObject::Create("Blank").AddComponent<sy::NightTimeTextureSwap>();
    blank.nightTexture = night;
    blank.targetMaterial = untouched;
    eng().RunFrames(1);
    EXPECT_NE(untouched->GetTexture("_MainTex"), night);
    EXPECT_TRUE(NearTheme(untouched->GetColor("_Color"), before));
}

}  // namespace
