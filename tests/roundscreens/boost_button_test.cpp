// The HUD's boost button: shown while the player can pay and has uses left in the round, it spends the
// currency and starts the boost; its ring shows how much of the boost is left.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "round/boosts/boost_add_component_to_all_trains.h"
#include "round/boosts/boost_manager.h"
#include "round_screens_fixture.h"
#include "roundscreens/hud/buttons/activate_boost_button.h"
#include "ui/badges/notification_circle.h"

namespace {

using namespace roundscreens_test;

// Gives the tests a boost with one use per round that lasts 2 seconds. The boost manager goes onto
// the round before the screens are made, and the boost is assigned after WithScreens, since the
// button is reached through the screens.
class BoostButtonTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        round->AddComponent<sy::BoostManager>();
        boost = std::make_shared<sy::Boost_AddComponentToAllTrains>();
        boost->boostId = "Boost_SpeedUp";
        boost->maxUsePerRound = 1;
        boost->boostTime = 2.0f;
        WithScreens();
        screens->speedUp->boostToActivate = boost;
    }
    sy::ActivateTimedBoostButton& button() { return *screens->speedUp; }
    std::shared_ptr<sy::Boost_AddComponentToAllTrains> boost;
};

// Two rockets are given and one is spent, so when the button hides at the end it is the use limit
// that hides it, not an empty balance.
TEST_F(BoostButtonTest, ARocketBuysOneUseAndTheRingEmptiesWithTheBoost) {
    SetBalance("RocketBoosters", 0);
    BeginInGame();
    EXPECT_FALSE(button().gameObject().activeSelf()) << "nothing to pay with";
    // No frame runs between this and the checks below: the button and its badge must follow the
    // balance change at once.
    sy::economy::CurrencyManager::Instance().GiveCurrency(sy::economy::Currency("RocketBoosters"), 2);
    EXPECT_TRUE(button().gameObject().activeSelf());
    EXPECT_TRUE(button().button->interactable());
    // The badge on its corner counts the rockets held.
    sy::NotificationCircle* rockets = button().noteificationCircle.Get();
    ASSERT_NE(rockets, nullptr);
    EXPECT_EQ(rockets->currentCount(), 2);
    EXPECT_TRUE(rockets->gameObject().activeSelf());

    button().button->onClick.Invoke();
    EXPECT_EQ(Balance("RocketBoosters"), 1);
    EXPECT_EQ(rockets->currentCount(), 1);
    EXPECT_TRUE(boost->IsActive());
    // Half of the 2 seconds has gone, so the ring should show about 0.5. The tolerance of 0.05
    // leaves room for frame steps. The next 1.5 s bring the total to 2.5, past the end.
    Seconds(1.0);
    EXPECT_NEAR(button().shownShare(), 0.5f, 0.05f);
    Seconds(1.5);
    EXPECT_FALSE(boost->IsActive());
    EXPECT_FALSE(button().gameObject().activeSelf()) << "the round's one use is spent";
    // Calls the handler directly, past the hidden button, to show that the handler itself refuses
    // the sale.
    button().HandleClick();
    EXPECT_EQ(Balance("RocketBoosters"), 1) << "a hidden button sells nothing";
}

// With three rockets and the one use unspent, leaving the game state is the only reason left for
// the button to refuse.
TEST_F(BoostButtonTest, OnceTheGameStateIsLeftTheButtonTakesNoPress) {
    SetBalance("RocketBoosters", 3);
    BeginInGame();
    EXPECT_TRUE(button().button->interactable());
    EndRound();
    EXPECT_FALSE(button().button->interactable());
    sy::economy::CurrencyManager::Instance().GiveCurrency(sy::economy::Currency("RocketBoosters"), 1);
    EXPECT_FALSE(button().button->interactable()) << "a balance change after the round does not wake it";
}

}  // namespace

#include "roundscreens/hud/buttons/auto_connect_all_trains_button.h"

namespace {

// Both times, 0.5 and 1, lie within the first 1.5 seconds, which gives two runs. Had the pause
// restarted the schedule, the further second would have reached at least the 0.5 mark and raised
// the count.
TEST_F(RoundScreensTest, AutoConnectRunsAtEachSetTimeOncePerGameEntry) {
    engine::GameObject& go = engine::GameObject::Create("AutoConnect");
    auto& tool = go.AddComponent<sy::AutoConnectAllTrainsButton>();
    tool.executeAfterGameTime = {0.5f, 1.0f};
    tool.CreateGuiButton(engine::GameObject::Create("Canvas").transform());
    BeginInGame();
    Seconds(1.5);
    EXPECT_EQ(tool.connectionRuns(), 2);
    gsm->PushState(GameState::Pause);
    Frame();
    gsm->PopState();
    Frame();
    Seconds(1.0);
    EXPECT_EQ(tool.connectionRuns(), 2) << "a pause does not enter Game again";
    ASSERT_NE(tool.guiButton(), nullptr);
    // A press runs the tool at once, independent of the times already used up.
    tool.guiButton()->onClick.Invoke();
    EXPECT_EQ(tool.connectionRuns(), 3);
}

}  // namespace

#include "round/assembly/round_assembly.h"
#include "support/engine_fixture.h"

namespace {

using AutoConnectPlacementTest = testing_support::EngineTest;

// Builds the round through the assembly itself, without the screens fixture, so the values checked
// are those the assembly leaves on the tool.
TEST_F(AutoConnectPlacementTest, EveryAssembledRoundCarriesTheToolWithoutItsButton) {
    engine::GameObject& built = sy::RoundAssembly::Build();
    auto* tool = built.GetComponentInChildren<sy::AutoConnectAllTrainsButton>();
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->showGUIButton) << "only the testers' debug runs show it";
    EXPECT_EQ(tool->guiButton(), nullptr);
    EXPECT_TRUE(tool->executeAfterGameTime.empty()) << "it never connects trains by itself";
}

}  // namespace
