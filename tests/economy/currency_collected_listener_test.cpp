// The currency bar: shown while coins come in, hidden a few seconds after, and forced by round states.
#include <gtest/gtest.h>

#include "economy/currency/currency_collected_listener.h"
#include "economy/currency/currency_collection_animation.h"
#include "economy_fixture.h"
#include "engine/ui/core/rect_transform.h"
#include "round/assembly/round_context.h"
#include "round/states/game_state_manager.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;
using GameState = sy::GameStateManager::GameState;

// Checks who decides whether the currency bar shows: coin gifts start a timed showing, while round
// states force it on or off and override that timer. The listener drives two tweens in opposition,
// so when the bar shows, the covered element hides, and it returns when the bar goes. Gifts reach
// the listener through CurrencyManager and states through OnGameStateChanged. SetUp registers the
// states with the round context before the listener is created.
class CurrencyCollectedListenerTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The round whose states the bar follows.
        engine::GameObject& round = engine::GameObject::Create("Round");
        states = &round.AddComponent<sy::GameStateManager>();
        sy::RoundContext::On(round).SetStates(*states);
        engine::GameObject& barObject = engine::GameObject::Create("CurrencyBar");
        engine::ui::RectTransform::Of(barObject);
        bar = &barObject.AddComponent<sy::UIShowHideTween>();
        engine::GameObject& otherObject = engine::GameObject::Create("Covered");
        engine::ui::RectTransform::Of(otherObject);
        other = &otherObject.AddComponent<sy::UIShowHideTween>();
        engine::GameObject& go = engine::GameObject::Create("Listener");
        listener = &go.AddComponent<CurrencyCollectedListener>();
        listener->showOnUpdatedCurrency = bar;
        listener->hideOnUpdatedCurrency = other;
        listener->alwaysShowInStates = {GameState::CargoCountScreen, GameState::ScoreScreen};
        // ScoreScreen stands in both lists, which gives the second test its conflict between
        // forced showing and forced hiding.
        listener->alwaysHideInStates = {GameState::Pause, GameState::ScoreScreen};
        other->Show();
        eng().RunFrames(1);
    }
    sy::UIShowHideTween* bar = nullptr;
    sy::UIShowHideTween* other = nullptr;
    CurrencyCollectedListener* listener = nullptr;
    sy::GameStateManager* states = nullptr;
};

TEST_F(CurrencyCollectedListenerTest, CoinsShowTheBarForAWhile) {
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 10);
    EXPECT_TRUE(bar->isShowing());
    EXPECT_FALSE(other->isShowing());
    eng().RunFrames(60 * 3);
    EXPECT_TRUE(bar->isShowing());
    // The bar is still up after 180 frames and gone after 241, which puts the time-out between 3 s
    // and just over 4 s.
    eng().RunFrames(61);
    EXPECT_FALSE(bar->isShowing());
    EXPECT_TRUE(other->isShowing());
    // Tokens never show it this way; Coins waiting for the level reward neither.
    CurrencyManager::Instance().GiveCurrency(Currency::Tokens(), 10);
    EXPECT_FALSE(bar->isShowing());
    // No collection animation exists in this fixture, so the waiting reward is put in the queue by
    // hand. With 30 Coins in that slot, a Coins gift that would otherwise show the bar leaves it
    // hidden.
    CurrencyCollectionAnimation::Queue().Add(sy::CurrencyQueueID::LEVEL_REWARD, CurrencyAmount(30));
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 10);
    EXPECT_FALSE(bar->isShowing());
    // The queue is reached through static functions and does not belong to the fixture, so the 30
    // Coins are cleared here.
    CurrencyCollectionAnimation::ClearAllCurrencyQueues();
}

TEST_F(CurrencyCollectedListenerTest, RoundStatesForceTheBar) {
    // The event is raised directly with the old and new state, so the listener reacts without the
    // round really moving through its states.
    states->OnGameStateChanged.Invoke(GameState::Game, GameState::CargoCountScreen);
    EXPECT_TRUE(listener->forceShowing());
    EXPECT_TRUE(bar->isShowing());
    // Six seconds is well beyond the time-out that ends a showing started by coins.
    eng().RunFrames(60 * 6);
    EXPECT_TRUE(bar->isShowing());  // forced: no time-out
    // ScoreScreen asks for both at once: the conflict is logged and hiding wins, even though the
    // bar was forced on a moment before.
    states->OnGameStateChanged.Invoke(GameState::CargoCountScreen, GameState::ScoreScreen);
    EXPECT_TRUE(log.Contains("Trying to forcefully show and hide the currency bar at the same time!"));
    EXPECT_FALSE(bar->isShowing());
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 10);
    EXPECT_FALSE(bar->isShowing());  // forced off wins over coins
}

}  // namespace
