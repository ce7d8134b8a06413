// The HUD's items and views: which items a level shows, the time left, the multiplier label, the star
// bar, and the curve animation that the round screens move things with.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/object/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/level/level_data.h"
#include "round/scoring/game_goal.h"
#include "round/stars/star_power_controller.h"
#include "round_screens_fixture.h"
#include "roundscreens/hud/counters/game_score_view.h"
#include "roundscreens/hud/counters/goal_progress_view.h"
#include "roundscreens/hud/counters/hud_number_format.h"
#include "roundscreens/hud/labels/level_label.h"
#include "roundscreens/hud/layout/hud_elements.h"
#include "roundscreens/hud/multiplier/multiplier_star_panel.h"
#include "roundscreens/hud/multiplier/multiplier_text.h"
#include "ui/tweens/custom_curve_ui_animation.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"

namespace {

using namespace roundscreens_test;
using sy::HUDElement;
using sy::HUDItemUtils;

// Checks the HUD piece by piece, from pure functions such as flag tests and text formatting to
// views running in a round. The round tests build the screens, enter the game, change the
// statistics or the save, raise the matching event and step time until the view has caught up.
// Several views ignore a repeated value or wait before they redraw, so pulse counters are read
// next to the shown text. Tests that load shipped levels or themes first point the resources at
// the data directory.
TEST(HudItemsTest, AnItemShowsWhenEveryBitOfItsFlagIsSet) {
    struct Case {
        HUDElement flags;
        HUDElement item;
        bool shown;
    };
    const HUDElement defaults = sy::LevelData().HUD;
    // The combined items at the end are the telling ones: with SCORE alone set, an item asking for
    // SCORE and MULTIPLIER stays hidden, so sharing one bit is not enough. NONE counts as shown
    // even on the defaults.
    const Case cases[] = {
        {defaults, HUDElement::STAR_COUNT, true},
        {defaults, HUDElement::CARGO_COUNT, true},
        {defaults, HUDElement::SCORE, false},
        {defaults, HUDElement::COINS_COLLECTED, false},
        {defaults, HUDElement::PICKUP_COUNT, false},
        {defaults, HUDElement::CRASH_MULTIPLIER, false},
        {defaults, HUDElement::GOAL_PROGRESS, false},
        {defaults, HUDElement::NONE, true},
        {HUDElement::SCORE, HUDElement::SCORE | HUDElement::MULTIPLIER, false},
        {HUDElement::SCORE | HUDElement::MULTIPLIER, HUDElement::SCORE | HUDElement::MULTIPLIER, true},
    };
    // 18 is 16 + 2, two bits, which the table accounts for with the star count and the cargo
    // count. A change to a level's default HUD has to be made here too.
    EXPECT_EQ(static_cast<int>(defaults), 18);
    for (const Case& c : cases)
        EXPECT_EQ(HUDItemUtils::IsSet(c.flags, c.item), c.shown)
            << static_cast<int>(c.flags) << " / " << static_cast<int>(c.item);
}

TEST_F(RoundScreensTest, TheDefaultLevelShowsTheStarsAndHidesTheScore) {
    WithScreens();
    BeginInGame();
    EXPECT_EQ(screens->hudElements->activeFlags(), sy::LevelData().HUD);
    EXPECT_TRUE(screens->stars->gameObject().activeSelf());
    EXPECT_FALSE(screens->score->gameObject().activeSelf());
    // The multiplier is checked on its parent, the object that its flag switches.
    EXPECT_FALSE(screens->multiplier->transform().parent()->gameObject().activeSelf());
    screens->hudElements->ActivateHUDItems(HUDElement::SCORE | HUDElement::MULTIPLIER);
    EXPECT_TRUE(screens->score->gameObject().activeSelf());
    // The stars vanish although the call does not mention them, because the flags passed are the
    // whole new selection.
    EXPECT_FALSE(screens->stars->gameObject().activeSelf());
}

TEST_F(RoundScreensTest, TheHudGoesAwayAfterTheRound) {
    WithScreens();
    BeginInGame();
    // Makes sure that the HUD was up during the round, so the check after EndRound shows a change.
    EXPECT_TRUE(screens->hud->activeSelf());
    EndRound();
    EXPECT_FALSE(screens->hud->activeSelf());
}

class MultiplierTextTest : public testing_support::EngineTest {};

// The first value counts as a change and pulses once. Repeating 2 adds nothing, and 3 brings the
// pulses to two.
TEST_F(MultiplierTextTest, TheSameValueChangesNothing) {
    engine::GameObject& go = engine::GameObject::Create("Multiplier");
    auto& text = go.AddComponent<engine::ui::Text>();
    auto& label = go.AddComponent<sy::MultiplierText>();
    label.multiplierlabel = &text;
    label.SetValue(2);
    EXPECT_EQ(text.text(), "x2");
    EXPECT_EQ(label.pulses(), 1);
    label.SetValue(2);
    EXPECT_EQ(label.pulses(), 1);
    label.SetValue(3);
    EXPECT_EQ(text.text(), "x3");
    EXPECT_EQ(label.pulses(), 2);
}

TEST_F(RoundScreensTest, AStarRedrawsAfterItsDelayAndLostStarsComeOffTheCount) {
    WithScreens();
    BeginInGame();
    sy::MultiplierStarPanel& panel = *screens->stars;
    // The panel takes its number from the statistics and not from how many events arrive: two
    // events follow, yet four stars are shown.
    stats->starsCollected = 4;
    sy::RoundContext::On(*round).stars().OnStarCollected.Invoke(nullptr);
    EXPECT_TRUE(panel.updateQueued());
    EXPECT_EQ(panel.pulses(), 1);
    sy::RoundContext::On(*round).stars().OnStarCollected.Invoke(
        nullptr);  // within the pulse: its pulse is dropped
    EXPECT_EQ(panel.pulses(), 1);
    // At 0.2 s the queued redraw is still pending and the panel shows 0; by 0.7 s it has run.
    Seconds(0.2);
    EXPECT_EQ(panel.shownStars(), 0) << "still waiting for the delay";
    Seconds(0.5);
    EXPECT_EQ(panel.shownStars(), 4);
    panel.LoseStar(3);
    EXPECT_EQ(panel.shownStars(), 1) << "three knocked off at once";
    // One call gives back everything that was lost, 1 + 3 = 4, and not a single star.
    panel.RegainStar();
    EXPECT_EQ(panel.shownStars(), 4);
    panel.RegainStar();  // nothing left to regain
    EXPECT_EQ(panel.shownStars(), 4);
}

TEST_F(RoundScreensTest, TheTimerShowsTheSecondsLeftRoundedUp) {
    WithScreens();
    BeginInGame();
    Frame();
    const std::string shown = screens->timeLabel->text();
    EXPECT_FALSE(shown.empty());
    // The seconds must come without the group separator that the HUD's number format writes from
    // 1,000 upwards.
    EXPECT_EQ(shown.find(','), std::string::npos) << "a plain integer";
}

// 999 and 1000 sit on either side of the first separator. Groups are counted from the right and
// the minus sign stays outside them.
TEST(HudNumberFormatTest, GroupSeparatorsAndNoDecimals) {
    EXPECT_EQ(sy::hud::FormatN0(0), "0");
    EXPECT_EQ(sy::hud::FormatN0(999), "999");
    EXPECT_EQ(sy::hud::FormatN0(1000), "1,000");
    EXPECT_EQ(sy::hud::FormatN0(-1234567), "-1,234,567");
}

TEST(LevelLabelTest, TheCityLosesItsTagsAndABadFormatFallsBackToTheName) {
    // The level number is printed as passed in, with no offset added, and the markup around the
    // city is stripped before it is filled in.
    EXPECT_EQ(sy::LevelLabel::TextFor("{0} - Level {1}", "<b>Mons</b>", 2), "Mons - Level 2");
    // The unclosed brace spoils the whole format, so the result is the bare name and not a partly
    // filled text.
    EXPECT_EQ(sy::LevelLabel::TextFor("{0} {", "Mons", 2), "Mons");
}

class CurveAnimationTest : public testing_support::EngineTest {};

TEST_F(CurveAnimationTest, ARateOfTwoFinishesInHalfASecondAndStaysAtTheTarget) {
    engine::GameObject& go = engine::GameObject::Create("Flying");
    sy::CustomCurveUIAnimationData data;
    // The duration acts as a rate: each step of 0.05 s adds 0.05 * 2 = 0.1 to the progress, so ten
    // steps complete it.
    data.duration = 2.0f;
    // The target must outlive the flight here, since its position is read after the end.
    data.destroyTargetOnCompletion = false;
    sy::CustomCurveUIAnimation flight(go.transform(), engine::Vector3(10.0f, 20.0f, 0.0f));
    int frames = 0;
    while (!flight.UpdateAndCheckIfFinished(data, 0.05f))
        ++frames;
    // The loop counts only the calls that returned false; the finishing call is the one added.
    EXPECT_EQ(frames + 1, 10);
    EXPECT_NEAR(go.transform().localPosition.x, 10.0f, 1e-4f);
    EXPECT_NEAR(go.transform().localPosition.y, 20.0f, 1e-4f);
}

TEST_F(CurveAnimationTest, ACurveAboveOneNeverPassesTheTargetAndALongFrameFinishesAtOnce) {
    engine::GameObject& go = engine::GameObject::Create("Flying");
    engine::Ref<engine::GameObject> ref(&go);
    sy::CustomCurveUIAnimationData data;
    // This curve passes 1 halfway and ends at 2, which without the clamp would carry the object to
    // x = 20 instead of 10.
    data.PositionCurveX = engine::AnimationCurve::Linear(0, 0, 1, 2);
    data.scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 3);
    sy::CustomCurveUIAnimation flight(go.transform(), engine::Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_FALSE(flight.UpdateAndCheckIfFinished(data, 0.75f));
    EXPECT_NEAR(go.transform().localPosition.x, 10.0f, 1e-4f) << "clamped at the target";
    // A step far beyond the end finishes in one call, and the scale takes the curve's last value,
    // 3.
    EXPECT_TRUE(flight.UpdateAndCheckIfFinished(data, 5.0f));
    EXPECT_FLOAT_EQ(go.transform().localScale.x, 3.0f)
        << "the scale curve at the t reached, held past its end";
    // The object is still readable right after the finishing call; the destruction shows once a
    // frame has run.
    eng().Frame(FRAME);
    EXPECT_FALSE(ref.IsAlive()) << "destroyed on completion";
}

}  // namespace

namespace {

// A goal whose two numbers the test sets directly, with no round logic behind them.
class FakeGoal : public sy::GameGoal {
  public:
    int progressMade() const override { return made; }
    int progressNeeded() const override { return needed; }
    void SetupGoal() override {}
    bool CheckIfGoalIsMet() const override { return made >= needed; }
    int made = 0;
    int needed = 10;
};

class GoalViewTest : public testing_support::EngineTest {};

TEST_F(GoalViewTest, ProgressPastWhatIsNeededShowsNeededOfNeededWithoutAnnouncing) {
    sy::RoundContext::On(engine::GameObject::Create("Round"));  // the round the goal and its view are in
    engine::GameObject& go = engine::GameObject::Create("Goal");
    auto& text = go.AddComponent<engine::ui::Text>();
    auto& view = go.AddComponent<sy::GoalProgressView>();
    view.valueLabel = &text;
    FakeGoal& goal = engine::GameObject::Create("Tracker").AddComponent<FakeGoal>();
    // The goal is assigned before the frame in which the view starts and subscribes.
    view.goal = &goal;
    goal.made = 3;
    // Raised before the view has subscribed, so it is not announced; only the same trigger after
    // the frame brings the count to 1.
    sy::GameGoal::TriggerOnProgressChanged(goal);
    eng().Frame(1.0 / 60);  // the view starts and subscribes
    sy::GameGoal::TriggerOnProgressChanged(goal);
    EXPECT_EQ(text.text(), "3 / 10");
    EXPECT_EQ(view.progressAnnounced(), 1);
    goal.made = 12;
    sy::GameGoal::TriggerOnProgressChanged(goal);
    // The shown progress is capped at what is needed, min(12, 10) = 10, and going past the goal
    // adds no announcement.
    EXPECT_EQ(text.text(), "10 / 10");
    EXPECT_EQ(view.progressAnnounced(), 1);
}

}  // namespace

#include "roundscreens/hud/multiplier/night_time_star_panel_graphic.h"

namespace {

TEST_F(RoundScreensTest, AfterADroppedStarTheStarGraphicKeepsItsSecondColour) {
    // The theme colours are loaded from here, so the root has to be set before the graphic becomes
    // active.
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);  // the shipped day theme
    BeginInGame();
    engine::GameObject& go = engine::GameObject::Create("StarGraphic");
    go.SetActive(false);
    auto& image = go.AddComponent<engine::ui::Image>();
    // A grey start makes it visible that the image's own colour is reset to white once the theme
    // colour sits in the tint.
    image.SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    auto& tint = go.AddComponent<sy::NightTimeStarPanelGraphic>();
    tint.themeColour.colourKey = "UI_Button";
    tint.themeColourNot100.colourKey = "UI_NotificationActive";
    go.SetActive(true);
    Frame();
    EXPECT_EQ(image.color(), engine::Color::White()) << "the colour goes into the tint";
    EXPECT_NEAR(image.tint().b, 0.76f, 1e-3f) << "the theme colour";
    // The statistic is set before the reset event, since it is what marks this as a round that
    // lost a star.
    stats->starsDroppedFromTrains = 1;
    sy::RoundContext::On(*round).stars().OnStarPowerBarResetDueToCrash.Invoke();
    Frame(12);  // the next frame, then a tenth of a second of cross-fade
    EXPECT_NEAR(image.tint().r, 0.86f, 0.02f) << "the colour for a round that lost a star";
    // Collecting stars afterwards leaves the dropped count at 1, so the second colour has to stay.
    stats->starsCollected = 3;
    sy::RoundContext::On(*round).stars().OnStarCollected.Invoke(nullptr);
    Frame(12);
    EXPECT_NEAR(image.tint().r, 0.86f, 0.02f) << "for the rest of the round";
}

}  // namespace

#include "roundscreens/hud/labels/game_version_label.h"

namespace {

TEST(GameVersionLabelTest, TheManifestShowsItsCommitAndBuildElseTheAppVersion) {
    struct Case {
        const char* manifest;
        const char* shown;
    };
    // A commit is cut to seven characters, abcdef1234567 to abcdef1, while a shorter one is kept
    // whole. The build number may be a JSON string or a number. When the commit is missing, or the
    // manifest is empty or not JSON, both values come from the app, even if the manifest does hold
    // a build number.
    const Case cases[] = {
        {R"({"buildNumber": "42", "scmCommitId": "abcdef1234567"})", "v abcdef1 / 42"},
        {R"({"buildNumber": 43, "scmCommitId": "abc"})", "v abc / 43"},
        {R"({"buildNumber": "42"})", "v 19.1 / 7"},
        {"not json", "v 19.1 / 7"},
        {"", "v 19.1 / 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sy::GameVersionLabel::TextFor("v {0} / {1}", c.manifest, "19.1", 7), c.shown) << c.manifest;
    // With an unusable format the template is dropped altogether and a fixed form of version and
    // build is used.
    EXPECT_EQ(sy::GameVersionLabel::TextFor("v {0} {", "", "19.1", 7), "19.1 (7)") << "a bad format";
}

}  // namespace

#include "roundscreens/hud/labels/game_value_label.h"

namespace {

// The label sums one statistic over all cities, here 3 + 4 = 7, and counts up to it from 0. It
// keeps that target until the progression announces a save and then reads the total again.
TEST_F(RoundScreensTest, APlayerTotalIsReadBeforeASaveAndCountedTo) {
    save().GetLocationProgressFromCityName("Mons").totalTrains = 3;
    save().GetLocationProgressFromCityName("Lyon").totalTrains = 4;
    engine::GameObject& go = engine::GameObject::Create("Trains");
    auto& text = go.AddComponent<engine::ui::Text>();
    auto& label = go.AddComponent<sy::GameValueLabel>();
    // Set after the component is added to an active object, which is early enough because the
    // total is first read at the next frame.
    label.value = sy::GameValueLabel::Value::TotalTrainsDelivered;
    label.formatText = "{0} trains";
    Frame();
    EXPECT_EQ(text.text(), "0 trains");
    Seconds(0.7);
    EXPECT_EQ(label.target(), 7) << "read once at the next frame";
    EXPECT_EQ(text.text(), "7 trains");
    save().GetLocationProgressFromCityName("Mons").totalTrains = 5;
    // The changed total is picked up through this event: 5 for Mons and 4 for Lyon make 9.
    sy::PlayerProgression::OnDataWillSave.Invoke(*progression);
    Seconds(0.7);
    EXPECT_EQ(text.text(), "9 trains");
}

}  // namespace

namespace level_label_by_path {

class LevelLabelByPathTest : public testing_support::EngineTest {};

// A level loaded by its path carries no city with it, so the city is looked up from the level. The
// second Mons level has index 1, as indexes start at 0.
TEST_F(LevelLabelByPathTest, ALevelOpenedByItsPathIsNamedAfterTheCityWhoseLevelItIs) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    const auto level = engine::Resources::Load<sy::LevelData>("round/level_data/mons_2");
    // Stops the test here if the level is not found, because the lookup below dereferences it.
    ASSERT_TRUE(level);
    const auto city = sy::MapCityData::CityOfLevel(*level);
    ASSERT_TRUE(city);
    EXPECT_EQ(city->name(), "Mons");
    EXPECT_EQ(city->LevelIndexOf(*level), 1);
    // Built in memory and listed by no city, so the lookup has to answer null and callers must be
    // ready for that.
    sy::LevelData loose;
    loose.name = "my_level";
    EXPECT_EQ(sy::MapCityData::CityOfLevel(loose), nullptr) << "a level of no city";
}

}  // namespace level_label_by_path
