// The score screen's tutorial check: while the player's progress holds play-again back, a waiting container
// disables it and a round without every star queues the reminder of the coins still missing (its one-coin
// wording only for exactly one); otherwise the first round with every star queues its tutorial, or, when
// the level's star reward waits, the medals tab opens a moment later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "round/assembly/round_context.h"
#include "round/level/level_data.h"
#include "score_screen_fixture.h"
#include "ui/components/container_flashing.h"
#include "ui/controls/two_tone_button.h"

namespace score_screen_tutorials_test {

using namespace roundscreens_test;

class FakeTutorials final : public sy::ScoreScreenTutorials {
  public:
    bool blocked = false;
    bool singularSet = true;
    bool firstAllStarsWaiting = false;
    std::vector<std::string> queued;

    bool PlayButtonBlocked() const override { return blocked; }
    bool QueueRepeatTutorial(bool singular) override {
        if (singular && !singularSet) return false;
        queued.push_back(singular ? "singular" : "plural");
        return true;
    }
    bool FirstAllStarsTutorialWaiting() const override { return firstAllStarsWaiting; }
    void QueueFirstAllStarsTutorial() override { queued.push_back("all stars"); }
    engine::Subscription OnFirstAllStarsTutorialSucceeded(std::function<void()> done) override {
        return succeeded.Subscribe(std::move(done));
    }
    engine::Event<> succeeded;
};

struct CheckCase {
    const char* name;
    bool blocked;
    bool container;
    std::int64_t remaining;
    bool singularSet;
    bool allStars;
    bool firstAllStarsWaiting;
    std::vector<std::string> queued;
    bool playAgainWorks;
    bool starsTabOpened;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoreScreenTutorialCheck : public ScoreScreenTest, public testing::WithParamInterface<CheckCase> {
  protected:
    sy::LevelData leaderboardLevel;
    round_test::FakeLevelController controller;
};

TEST_P(ScoreScreenTutorialCheck, TheRoundsResultAndTheProgressDecideWhatTheScreenDoes) {
    const CheckCase& c = GetParam();
    leaderboardLevel.leaderboard = 2;
    controller.level = &leaderboardLevel;
    sy::RoundContext::On(*round).SetLevel(&controller);
    auto& fake = engine::GameObject::Create("Tutorials").AddComponent<FakeTutorials>();
    fake.blocked = c.blocked;
    fake.singularSet = c.singularSet;
    fake.firstAllStarsWaiting = c.firstAllStarsWaiting;
    tutorials = &fake;
    xpBar = FakeXPBar{c.container, c.remaining};
    city->levels[0].complete = true;  // the first level's star reward waits
    WithScoreScreen();
    BeginInGame();
    stats->hasFinished = true;
    stats->starsSpawnedInLevel = 5;
    stats->starsCollected = c.allStars ? 5 : 3;
    EndOnScoreScreen();
    view->SelectTab(false);  // whatever the medals panel chose when it began
    Seconds(0.5);
    EXPECT_EQ(fake.queued, c.queued);
    EXPECT_EQ(view->starsTab->activeSelf(), c.starsTabOpened);
    EXPECT_EQ(view->playAgainButton->interactable(), c.playAgainWorks);
    if (c.allStars) return;  // the medals are being won: the buttons wait for them
    view->playAgainButton->onClick.Invoke();
    EXPECT_EQ(playAgainPresses, c.playAgainWorks ? 1 : 0);
}

// name, blocked, container, remaining, singular set, all stars, first-all-stars waiting, queued, play again
// works, stars tab opened
INSTANTIATE_TEST_SUITE_P(
    ScoreScreen, ScoreScreenTutorialCheck,
    testing::Values(
        CheckCase{
            "AWaitingContainerHoldsPlayAgainBack", true, true, 10, true, false, false, {}, false, false},
        CheckCase{"OneCoinMissing", true, false, 1, true, false, false, {"singular"}, true, false},
        CheckCase{
            "OneCoinMissingWithoutItsWording", true, false, 1, false, false, false, {"plural"}, true, false},
        CheckCase{"SeveralCoinsMissing", true, false, 7, true, false, false, {"plural"}, true, false},
        CheckCase{"NothingMissing", true, false, 0, true, false, false, {}, true, false},
        CheckCase{"EveryStarWhileHeldBack", true, false, 7, true, true, false, {}, true, false},
        CheckCase{"FirstRoundWithEveryStar", false, false, 7, true, true, true, {"all stars"}, true, false},
        CheckCase{"EveryStarWithItsRewardWaiting", false, false, 7, true, true, false, {}, true, true},
        CheckCase{"NotEveryStar", false, false, 7, true, false, false, {}, true, false}));

// The quit button flashes while a container waits in the XP bar, but not once the first round with every
// star has queued its tutorial; that tutorial's success sets the stars tab flashing.
class ScoreScreenFlashing : public ScoreScreenTutorialCheck {
  protected:
    void EndWithStars(bool allStars, bool firstAllStarsWaiting) {
        leaderboardLevel.leaderboard = 2;
        controller.level = &leaderboardLevel;
        sy::RoundContext::On(*round).SetLevel(&controller);
        fake = &engine::GameObject::Create("Tutorials").AddComponent<FakeTutorials>();
        fake->firstAllStarsWaiting = firstAllStarsWaiting;
        tutorials = fake;
        xpBar = FakeXPBar{true, 10};
        WithScoreScreen();
        BeginInGame();
        stats->hasFinished = true;
        stats->starsSpawnedInLevel = 5;
        stats->starsCollected = allStars ? 5 : 3;
        EndOnScoreScreen();
        Frame(2);
    }
    sy::TwoToneButton& Quit() { return *dynamic_cast<sy::TwoToneButton*>(view->quitButton.Get()); }
    FakeTutorials* fake = nullptr;
};

TEST_F(ScoreScreenFlashing, TheQuitButtonFlashesExactlyWhileAContainerWaits) {
    EndWithStars(false, false);
    EXPECT_TRUE(Quit().isFlashing);
    const engine::Color lit = Quit().targetGraphic->tint();
    Seconds(0.5);  // the other half of the flash
    EXPECT_NE(Quit().targetGraphic->tint(), lit) << "the face changes colour while it flashes";
    xpBar->hasContainer = false;
    Frame(2);
    EXPECT_FALSE(Quit().isFlashing);
    EXPECT_FALSE(view->starsMenuToggleButton->isFlashing);
}

TEST_F(ScoreScreenFlashing, TheFirstRoundWithEveryStarStopsTheQuitFlashAndItsTutorialLightsTheStarsTab) {
    EndWithStars(true, true);
    ASSERT_EQ(fake->queued, std::vector<std::string>{"all stars"});
    EXPECT_FALSE(Quit().isFlashing);
    EXPECT_FALSE(view->flashWithContainersComponent->enabled());
    EXPECT_FALSE(view->starsMenuToggleButton->isFlashing);
    fake->succeeded.Invoke();
    EXPECT_TRUE(view->starsMenuToggleButton->isFlashing);
}

}  // namespace score_screen_tutorials_test
