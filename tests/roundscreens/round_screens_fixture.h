#pragma once
// A round's state stack, statistics and screens over a loaded save, for the round screens' tests: cargo
// kinds A (1 coin), B (2) and C (3); a 1280 x 720 screen; frames of 1/60 s on the engine's own clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/economy_fixture.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "round/cargo_test_rows.h"
#include "round/level/game_timer.h"
#include "round/round_doubles.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_game.h"
#include "round/states/state_pause.h"
#include "round/states/state_post_game.h"
#include "roundscreens/postgame/post_game_claim_containers.h"
#include "roundscreens/round_screens.h"

namespace roundscreens_test {

using GameState = sy::GameStateManager::GameState;
constexpr double FRAME = 1.0 / 60;

class RoundScreensTest : public economy_test::EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        cargo_test::UseRows({cargo_test::Row("A", 1), cargo_test::Row("B", 2), cargo_test::Row("C", 3)});
        sy::PostGameClaimContainers::queuedContainersToOpen().clear();
        canvasSize();
        round = &engine::GameObject::Create("Round");
        gsm = &round->AddComponent<sy::GameStateManager>();
        round->AddComponent<sy::StatePostGame>();
        round->AddComponent<sy::StateCountCargo>();
        round->AddComponent<sy::StatePause>();
        round->AddComponent<sy::GameTimer>();
        round->AddComponent<sy::StateGame>();
        sy::RoundContext& context = sy::RoundContext::On(*round);
        context.SetCurrencyBank(&sy::economy::CurrencyManager::Instance());  // the bank the round pays into
        stats = &engine::GameObject::Create("LevelStats").AddComponent<sy::LevelStats>();
        context.SetLevelStats(*stats);
        stats->SetRound(context);
        changes =
            gsm->OnGameStateChanged.Subscribe([this](GameState, GameState next) { walked.push_back(next); });
    }
    void TearDown() override {
        changes = {};
        sy::PostGameClaimContainers::queuedContainersToOpen().clear();
        sy::StatePause::allowPauseStack = 0;
        EconomyTest::TearDown();
    }
    static void canvasSize() { engine::Screen::SetSize(1280, 720); }

    /// The round's hand-on of the cargo count, as a round without a count-up screen runs it each update.
    void FinishCountWithoutScreen() { round->GetComponent<sy::StateCountCargo>()->FinishWithoutScreen(); }
    /// The screens under the round.
    sy::RoundScreens& WithScreens() {
        screens = &sy::RoundScreens::Create(round->transform());
        return *screens;
    }
    /// Runs the frames up to [PreGame], then [Game].
    void BeginInGame() {
        eng().RunFrames(2);
        gsm->ChangeState(GameState::Game);
        Frame();
    }
    /// Frames with the screens laid out, as a drawn frame would have them.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::ui::Canvas::ForceUpdateCanvases();
            eng().Frame(FRAME);
        }
    }
    void Seconds(double s) { Frame(static_cast<int>(s / FRAME + 0.5)); }
    /// One unit of `kind` delivered to `destination`.
    void Deliver(const std::string& kind, const char* destination) {
        stats->cargoStats.CollectedCargo(sy::cargo::Make(kind), sy::Destination(destination));
    }
    /// What the level controller does at the end of a round.
    void EndRound() {
        gsm->ChangeState(GameState::CargoCountScreen);
        Frame();
    }
    /// Frames until the top state is `state` (at most `seconds`); true when it got there.
    bool RunUntil(GameState state, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            if (gsm->CurrentState() == state) return true;
            Frame();
        }
        return gsm->CurrentState() == state;
    }

    engine::GameObject* round = nullptr;
    sy::GameStateManager* gsm = nullptr;
    sy::LevelStats* stats = nullptr;
    sy::RoundScreens* screens = nullptr;
    std::vector<GameState> walked;
    engine::Subscription changes;
};

}  // namespace roundscreens_test
