// The score screen at the end of a round: it opens when the round reaches ScoreScreen, fills its panels
// from the round's results, counts the score and the earnings up on the frame clock, and its buttons take
// the player on once; the star medals show, count and unlock as the city's progress and the round's stars
// say, claim a level's reward once and open the next level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "roundscreens/postgame/game_menu_panel_cargo_count_group.h"
#include "roundscreens/scorescreen/game_reward_earnings_panel.h"
#include "roundscreens/scorescreen/game_reward_score_panel.h"
#include "roundscreens/scorescreen/game_reward_star_medal.h"
#include "roundscreens/scorescreen/game_reward_star_medal_percent_display.h"
#include "roundscreens/scorescreen/game_reward_star_medals_panel.h"
#include "score_screen_fixture.h"
#include "support/engine_fixture.h"

namespace score_screen_test {

using namespace roundscreens_test;
using Medal = sy::GameRewardStarMedal;
using Unlock = Medal::UnlockState;
using Anim = Medal::AnimationState;

std::string PercentOf(const Medal& medal) {
    return medal.percentDisplay->percentLabel->text();
}

TEST_F(ScoreScreenTest, TheRoundEndsOnTheScoreScreenWhichCountsItsScoreAndEarnings) {
    WithScoreScreen();
    BeginInGame();
    EXPECT_FALSE(view->window->gameObject().activeSelf()) << "hidden while the round runs";
    Deliver("A", "1");
    Deliver("B", "2");
    Deliver("B", "3");
    stats->scoreInRound = 12345;
    stats->starsSpawnedInLevel = 3;
    stats->starsCollected = 2;
    EndOnScoreScreen();
    ASSERT_TRUE(view->shown());
    EXPECT_TRUE(view->window->gameObject().activeInHierarchy());
    EXPECT_EQ(view->window->alpha, 1.0f);
    EXPECT_TRUE(view->scoreTab->activeSelf());
    EXPECT_FALSE(view->starsTab->activeSelf());
    EXPECT_EQ(view->starsPercentLabels.front()->text(), "67%");
    // The stars say what they count: the round's, collected of those placed.
    ASSERT_FALSE(view->starsCountLabels.empty());
    EXPECT_EQ(view->starsCountLabels.front()->text(), "2 of 3 stars");

    // Half way through the count the score is between, at the end it is the round's.
    Seconds(0.3);
    const std::string early = builder->scorePanel->scoreLabel->text();
    EXPECT_NE(early, "0");
    EXPECT_NE(early, "12,345");
    Seconds(2.0);
    EXPECT_EQ(builder->scorePanel->scoreLabel->text(), "12,345");

    // One count group per kind, in the order they were first delivered, each at its total; then the coins.
    const auto& groups = builder->earnings->cargoCounts;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->label->text(), "1");
    EXPECT_EQ(groups[1]->label->text(), "2");
    EXPECT_TRUE(builder->earnings->shouldCompleteAnimation);
    EXPECT_EQ(builder->earnings->coinEarningsLabel->text(), "5");
    EXPECT_FALSE(builder->earnings->tokenEarningsLabel->gameObject().activeSelf()) << "no tokens earned";

    // The two take turns in one place: one shown at a time, each in its turn.
    const engine::GameObject& percent = view->starsPercentLabels.front()->gameObject();
    const engine::GameObject& count = view->starsCountLabels.front()->gameObject();
    bool sawPercent = false, sawCount = false;
    for (int i = 0; i < 9; ++i) {
        EXPECT_NE(percent.activeSelf(), count.activeSelf());
        sawPercent = sawPercent || percent.activeSelf();
        sawCount = sawCount || count.activeSelf();
        Seconds(0.5);
    }
    EXPECT_TRUE(sawPercent && sawCount);

    // Quit takes the player on once; later presses are ignored.
    view->quitButton->onClick.Invoke();
    view->quitButton->onClick.Invoke();
    view->playAgainButton->onClick.Invoke();
    EXPECT_EQ(quitPresses, 1);
    EXPECT_EQ(playAgainPresses, 0);
}

TEST_F(ScoreScreenTest, ASpecialEventRoundShowsNoScoreAndLocksTheStarTab) {
    level = std::make_shared<sy::LevelData>();  // no leaderboard
    WithScoreScreen();
    BeginInGame();
    Deliver("A", "1");
    stats->scoreInRound = 500;
    EndOnScoreScreen();
    EXPECT_FALSE(view->starsPercentLabels.front()->gameObject().activeSelf());
    EXPECT_FALSE(view->starsTabButton->interactable());
    EXPECT_TRUE(view->scoreTabButton->interactable());
    EXPECT_FALSE(view->scoreTabButton->transform().Find("Badge")->gameObject().activeSelf())
        << "no high score";
}

TEST_F(ScoreScreenTest, ATapOnTheEarningsFinishesEveryGroupAtOnce) {
    WithScoreScreen();
    builder->earnings->timeToPlayForCargoCount = engine::AnimationCurve::Constant(0, 100, 5.0f);
    BeginInGame();
    for (int i = 0; i < 4; ++i)
        Deliver("C", "1");
    Deliver("A", "2");
    EndOnScoreScreen();
    Frame(3);
    EXPECT_FALSE(builder->earnings->shouldCompleteAnimation);
    builder->earnings->skipClickArea->onClick.Invoke();
    Frame(3);
    const auto& groups = builder->earnings->cargoCounts;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->label->text(), "4");
    EXPECT_EQ(groups[1]->label->text(), "1");
    Seconds(0.5);
    EXPECT_EQ(builder->earnings->coinEarningsLabel->text(), "13");
}

// The medals' looks after building, for the city's progress and the round's stars.
struct MedalCase {
    const char* name;
    std::vector<sy::StarMedalCity::LevelRecord> levels;
    sy::StarMedalRound round;
    std::vector<Unlock> states;
    std::vector<std::string> percents;  // as shown once the counts have run
};

void PrintTo(const MedalCase& c, std::ostream* os) {
    *os << c.name;
}

class MedalLooks : public ScoreScreenTest, public testing::WithParamInterface<MedalCase> {};

TEST_P(MedalLooks, EachMedalTakesTheLookItsLevelCalls) {
    const MedalCase& c = GetParam();
    city->levels = c.levels;
    results = c.round;
    WithScoreScreen();
    BeginInGame();
    EndOnScoreScreen();
    view->SelectTab(true);
    Seconds(6.0);
    const auto& medals = builder->medals->medals;
    ASSERT_EQ(medals.size(), 3u);
    for (std::size_t i = 0; i < medals.size(); ++i) {
        EXPECT_EQ(medals[i]->unlockState, c.states[i]) << c.name << " medal " << i;
        if (!c.percents[i].empty()) {
            EXPECT_EQ(PercentOf(*medals[i]), c.percents[i]) << c.name << " medal " << i;
        }
    }
    EXPECT_EQ(city->claims, (std::vector<int>{0, 0, 0, 0})) << "no medal was won";
}

INSTANTIATE_TEST_SUITE_P(ScoreScreen, MedalLooks,
                         testing::Values(MedalCase{"worse than the best keeps the best",
                                                   {{false, 80}, {false, 0}, {false, 0}, {false, 0}},
                                                   {0, 5, 10, false, false},
                                                   {Unlock::IN_PROGRESS, Unlock::LOCKED, Unlock::LOCKED},
                                                   {"80%", "", ""}},
                                         MedalCase{"a better round counts up to its share",
                                                   {{false, 40}, {false, 0}, {false, 0}, {false, 0}},
                                                   {0, 7, 10, false, false},
                                                   {Unlock::IN_PROGRESS, Unlock::LOCKED, Unlock::LOCKED},
                                                   {"70%", "", ""}},
                                         MedalCase{"no stars spawned counts to 0 and never unlocks",
                                                   {{false, 0}, {false, 0}, {false, 0}, {false, 0}},
                                                   {0, 0, 0, false, false},
                                                   {Unlock::IN_PROGRESS, Unlock::LOCKED, Unlock::LOCKED},
                                                   {"0%", "", ""}},
                                         MedalCase{"levels won before show their tick, the next is open",
                                                   {{true, 100}, {false, 55}, {false, 0}, {false, 0}},
                                                   {1, 3, 10, false, false},
                                                   {Unlock::UNLOCKED, Unlock::IN_PROGRESS, Unlock::LOCKED},
                                                   {"100%", "55%", ""}}),
                         [](const testing::TestParamInfo<MedalCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(ScoreScreenTest, AllStarsCountTo100UnlockTwoSecondsLaterClaimOnceAndOpenTheNextLevel) {
    // The round has already recorded the level as complete: it levelled the city up.
    city->levels = {{true, 100}, {false, 0}, {false, 0}, {false, 0}};
    results = {0, 9, 9, true, true};
    WithScoreScreen();
    BeginInGame();
    EndOnScoreScreen();
    view->SelectTab(true);
    Frame();
    const auto& medals = builder->medals->medals;
    ASSERT_EQ(medals.size(), 3u);
    Medal& played = *medals[0];
    Medal& next = *medals[1];
    EXPECT_FALSE(played.haslevelBeenPreviouslyCompleted) << "won in this round";
    EXPECT_EQ(played.starAnimationState, Anim::Showing);
    EXPECT_EQ(next.unlockState, Unlock::UNLOCKING);
    EXPECT_EQ(medals[2]->unlockState, Unlock::LOCKED);

    Seconds(0.9);  // the delay before the count
    EXPECT_EQ(PercentOf(played), "0%");
    Seconds(0.6);
    const std::string midway = PercentOf(played);
    EXPECT_NE(midway, "0%");
    EXPECT_NE(midway, "100%");
    // While the reward is being won the screen does not let the player leave.
    EXPECT_TRUE(view->IsUnlockingStarRewards());
    view->quitButton->onClick.Invoke();
    EXPECT_EQ(quitPresses, 0);

    Seconds(0.6);
    EXPECT_EQ(PercentOf(played), "100%");
    EXPECT_EQ(played.starAnimationState, Anim::PercentageFinished);
    Seconds(1.8);
    EXPECT_EQ(played.unlockState, Unlock::IN_PROGRESS) << "two seconds pass before the unlock";
    Seconds(0.3);
    EXPECT_EQ(played.unlockState, Unlock::JUST_UNLOCKED);
    EXPECT_EQ(played.starAnimationState, Anim::Finished);
    EXPECT_EQ(next.unlockState, Unlock::IN_PROGRESS) << "the next level opens";
    EXPECT_EQ(city->claims[0], 1);

    // Showing the tab again replays nothing and claims nothing more.
    view->SelectTab(false);
    view->SelectTab(true);
    Seconds(5.0);
    EXPECT_EQ(city->claims[0], 1);
    EXPECT_FALSE(view->IsUnlockingStarRewards());
    view->quitButton->onClick.Invoke();
    EXPECT_EQ(quitPresses, 1);
}

TEST_F(ScoreScreenTest, TappingMedalsChoosesTheNextLevelOrExplainsALockedOne) {
    city->levels = {{true, 100}, {false, 30}, {false, 0}, {false, 0}};
    results = {1, 1, 10, false, false};
    WithScoreScreen();
    BeginInGame();
    EndOnScoreScreen();
    view->SelectTab(true);
    Seconds(4.0);
    const auto& medals = builder->medals->medals;
    ASSERT_EQ(medals.size(), 3u);
    // A round below the best counts nothing: the city's chosen level is the one selected.
    EXPECT_TRUE(medals[0]->selectedFrame->gameObject().activeSelf());
    EXPECT_FALSE(medals[1]->selectedFrame->gameObject().activeSelf());

    medals[1]->button->onClick.Invoke();
    EXPECT_EQ(city->selected, 1);
    EXPECT_FALSE(medals[0]->selectedFrame->gameObject().activeSelf());
    EXPECT_TRUE(medals[1]->selectedFrame->gameObject().activeSelf());

    builder->medals->unlockDifficultyInfoBubble.completeLevelFormat = "Win {1} to open {0}";
    medals[2]->button->onClick.Invoke();  // locked: the bubble names it and the level below
    EXPECT_EQ(city->selected, 1);
    const auto& bubble = builder->medals->unlockDifficultyInfoBubble;
    EXPECT_TRUE(bubble.warningBubble->gameObject().activeSelf());
    EXPECT_NE(bubble.completeLevelLabel->text().find("Chaos"), std::string::npos);
    EXPECT_NE(bubble.completeLevelLabel->text().find("Hard"), std::string::npos);
    Seconds(4.0);
    EXPECT_FALSE(bubble.warningBubble->gameObject().activeSelf()) << "the bubble goes by itself";

    // Below the objective's lowest level: the lowest allowed is highlighted, the choice stays.
    city->minimum = 1;
    city->selected = 0;
    medals[0]->button->onClick.Invoke();
    EXPECT_EQ(city->selected, 0);
    EXPECT_TRUE(medals[1]->selectedFrame->gameObject().activeSelf());
    EXPECT_FALSE(medals[0]->selectedFrame->gameObject().activeSelf());
}

}  // namespace score_screen_test

namespace score_screen_settings_test {

class ScoreScreenSettings : public testing_support::EngineTest {};

TEST_F(ScoreScreenSettings, BadTimesAndEasesAreLoggedWithTheFieldAndKeepTheirDefaults) {
    engine::GameObject& go = engine::GameObject::Create("ScoreScreen");
    sy::ScoreScreen& screen = go.AddComponent<sy::ScoreScreen>();
    const nlohmann::json j = nlohmann::json::parse(
        R"({"scoreFillSeconds": -1, "medalUnlockDelay": 3, "scoreFillEase": "Wobbly",
            "sounds": {"scoreTick": "UI_Other_Tick"}})");
    engine::LogCapture log;
    screen.Read(engine::FieldReader(j, "scenes/Game.json"));
    EXPECT_EQ(screen.scoreFillSeconds, 1.5f);
    EXPECT_EQ(screen.medalUnlockDelay, 3.0f);
    EXPECT_EQ(screen.scoreFillEase, engine::EaseType::QuadOut);
    EXPECT_EQ(screen.sounds.scoreTick, "UI_Other_Tick");
    EXPECT_EQ(screen.sounds.hit100Percent, "UI_Star_Complete");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "scenes/Game.json"), 2);
    EXPECT_TRUE(log.Contains("scoreFillSeconds"));
    EXPECT_TRUE(log.Contains("scoreFillEase"));
}

TEST(StarPercentageTest, RoundsHalvesToEvenAndClamps) {
    EXPECT_EQ(sy::StarPercentage(0, 0), 0);
    EXPECT_EQ(sy::StarPercentage(1, 8), 12) << "12.5 rounds to even";
    EXPECT_EQ(sy::StarPercentage(3, 8), 38) << "37.5 rounds to even";
    EXPECT_EQ(sy::StarPercentage(2, 3), 67);
    EXPECT_EQ(sy::StarPercentage(12, 10), 100);
}

}  // namespace score_screen_settings_test
