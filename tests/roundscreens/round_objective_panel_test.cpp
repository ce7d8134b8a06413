// The round's objective panel among the round screens, drawn by the real renderer offscreen in French (kept
// under artefacts/roundscreens/): it shows for a while as the round starts and while the round is paused;
// an objective completed during play turns to completed and hides again; after the round the state
// PostGameClaimObjectives shows only for an objective to finish, claims its reward and moves the round on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "economy/shop/reward_item_currency.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/text/text.h"
#include "objectives/city_objective.h"
#include "objectives/objective_progress_record.h"
#include "roundscreens/objectives/round_objective_panel.h"
#include "score_screen_fixture.h"
#include "support/offscreen_gl.h"
#include "worldmap/map_city_data.h"

namespace round_objective_panel_test {

using namespace roundscreens_test;
using sy::objectives::CityObjective;
using Look = sy::RoundObjectivePanel::Look;

// The size goes both to the offscreen base class and to DrawOverlays, so the two must stay equal.
constexpr int W = 1280;
constexpr int H = 720;

// Gives the panel one objective of the test's own, in progress when each test starts, and adds
// drawing to the score screen tests.
class RoundObjectivePanelTest : public testing_support::OffscreenGlTest<ScoreScreenTest, W, H> {
  protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        // The language is chosen before WithScreens() builds the panel, and the objective below is
        // opened before it too.
        ASSERT_TRUE(localisation->SetLang(sy::LanguageId::French));
        const auto cities = engine::Resources::Load<sy::MapCityData>(sy::MapCityData::RESOURCE);
        ASSERT_NE(cities, nullptr);
        sy::objectives::CityObjectiveData row;
        row.uniqueId = 9101;
        row.objective = sy::objectives::ObjectiveType::SCORE_X_IN_ROUND;
        // The target of 4000 points is never played for: the tests finish the objective through
        // Complete().
        row.X = 4000;
        row.fromLocation = cities->LookupCityFromName("Mons");
        auto reward = std::make_shared<sy::economy::RewardItem_Currency>();
        // The claim test expects exactly these 50 coins on top of the earlier balance.
        reward->amount = sy::economy::CurrencyAmount(sy::economy::Currency::Coins(), 50);
        row.reward = reward;
        sy::ObjectiveProgress progress;
        progress.state = sy::ObjectiveProgress::State::INPROGRESS;
        objective = std::make_unique<CityObjective>(
            row, sy::objectives::ObjectiveProgressRecord::Detached(progress), 0);
        objective->OpenObjective();
        WithScreens();
        panel = screens->objectivePanel.Get();
        ASSERT_NE(panel, nullptr);
        // The finder reads the unique_ptr on each call, so after TearDown resets it the panel
        // would be given null and not a stale pointer.
        panel->SetObjectiveFinder([this] { return objective.get(); });
    }
    void TearDown() override {
        objective.reset();
        OffscreenGlTest::TearDown();
    }
    // Without a device this returns at once and the test's other checks still run; the picture is
    // only kept, not compared with anything.
    void Draw(const std::string& name) {
        if (!device_) return;
        engine::ui::Canvas::ForceUpdateCanvases();
        testing_support::DrawOverlays(
            *device_, W, H, engine::Color(0.33f, 0.52f, 0.31f, 1.0f),
            (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "roundscreens" / (name + ".png"))
                .string());
    }
    // Changes the progress record alone; the panel has to notice it in a later frame.
    void Complete() { objective->progress()->MarkObjectiveComplete(); }

    std::unique_ptr<CityObjective> objective;
    sy::RoundObjectivePanel* panel = nullptr;
};

// The opening display has to last beyond 1.0 s and be over by 3.5 s (1.0 + 2.5), so changing its
// length outside that range breaks this test.
TEST_F(RoundObjectivePanelTest, ItShowsAsTheRoundStartsAndWhilePaused) {
    BeginInGame();
    Seconds(1.0);
    EXPECT_TRUE(panel->isShowing()) << "the round's first seconds";
    EXPECT_EQ(panel->objectiveLabel->text().empty(), false);
    Draw("round_objective_fr");
    Seconds(2.5);
    EXPECT_FALSE(panel->isShowing()) << "hidden once the opening display is over";
    gsm->PushState(GameState::Pause);
    Frame(2);
    EXPECT_TRUE(panel->isShowing()) << "paused";
    gsm->PopState();
    Frame(2);
    EXPECT_FALSE(panel->isShowing());
}

TEST_F(RoundObjectivePanelTest, AnObjectiveCompletedInPlayTurnsCompletedAndHidesAgain) {
    BeginInGame();
    // Waits out the opening display first, so that the panel showing again can only be due to the
    // completion.
    Seconds(3.5);
    ASSERT_FALSE(panel->isShowing());
    Complete();
    Frame();
    EXPECT_TRUE(panel->isShowing());
    // The completed look is due by about 0.6 s after the completion and the panel is hidden again
    // by about 1.8 s (0.6 + 1.2).
    Seconds(0.6);
    EXPECT_EQ(panel->look(), Look::Completed);
    Seconds(1.2);
    EXPECT_FALSE(panel->isShowing());
    EXPECT_FALSE(objective->IsFinished()) << "the reward waits for the post-game";
}

TEST_F(RoundObjectivePanelTest, AfterTheRoundACompletedObjectiveIsClaimedAndTheRoundMovesOn) {
    BeginInGame();
    Complete();
    EXPECT_TRUE(panel->WillShowFinishObjectiveAfterGameRound());
    // Read before the round ends, and nothing is delivered in this round, so the whole rise in the
    // balance is the reward.
    const std::int64_t coins = Balance("Coins");
    EndRound();
    FinishCountWithoutScreen();
    ASSERT_TRUE(RunUntil(GameState::PostGameClaimObjectives, 2.0));
    Seconds(1.0);
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(panel->look(), Look::Completed);
    Draw("round_objective_claim_fr");
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 4.0)) << "the round moves on once the reward is given";
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_EQ(Balance("Coins"), coins + 50);
}

TEST_F(RoundObjectivePanelTest, ARoundWithNothingToFinishSkipsTheClaimState) {
    BeginInGame();
    EXPECT_FALSE(panel->WillShowFinishObjectiveAfterGameRound());
    EndRound();
    FinishCountWithoutScreen();
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 2.0));
    // Reaching the score screen doesn't prove that the claim state was skipped, so the states
    // walked through are searched for it.
    for (GameState s : walked)
        EXPECT_NE(s, GameState::PostGameClaimObjectives);
    EXPECT_FALSE(objective->IsFinished());
}

}  // namespace round_objective_panel_test
