// The round's scoreboard: what it counts, what a finished round writes into the player's progress, and the
// crash loss and salvage of cargo earnings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/loading_bar_display.h"
#include "round/assembly/round_context.h"
#include "round/cargo_test_rows.h"
#include "round/level/level_data.h"
#include "round/level/round_level.h"
#include "round/round_test_support.h"
#include "round/scoring/game_scoring_system.h"
#include "round/scoring/level_stats.h"
#include "round/scoring/level_stats_services.h"

namespace {

using sy::LevelStats;
namespace cargo = sy::cargo;

class FakeCity : public sy::RoundCity {
  public:
    std::string name() const override { return "Mons"; }
    float daylength(const sy::RoundWorldMap*) const override { return 60.0f; }
    float maximumDayLength() const override { return 60.0f; }
};

class FakeController : public sy::RoundLevelController {
  public:
    FakeController() { level = std::make_shared<sy::LevelData>(); }
    const sy::RoundCity* cityLocation() const override { return &city; }
    const sy::LevelData* levelData() const override { return level.get(); }
    void EndGameRound(sy::EndGameReason) override {}
    // The round's actions are empty here, because these tests raise the events themselves.
    void BoostFinalTrainIfPossible() override {}
    bool CheckIfAllTrainsExited() const override { return true; }
    FakeCity city;
    std::shared_ptr<sy::LevelData> level;
};

/// The player's progress and the city's levels, as plain counters.
class FakeProgress : public sy::LevelStatsProgress,
                     public sy::LevelStatsCity,
                     public sy::LevelStatsPlayServices,
                     public sy::CargoCurrencyBank {
  public:
    // One object stands behind four services, so a test can compare what was recorded for the city
    // with what was paid to the player.
    FakeProgress() = default;
    void AddRoundToCity(const std::string& c, int trains, int freight) override {
        EXPECT_EQ(c, "Mons");
        ++rounds;
        totalTrainsOfCity += trains;
        freightOfCity += freight;
    }
    // Coins of the city are a record in the progress; coinsGiven below counts what was paid into
    // the bank. The two differ as soon as a payment is missed or made twice.
    void AddCoinsToCity(const std::string&, int coins) override { coinsOfCity += coins; }
    void AddTotalTrainsDelivered(int trains) override { gameTrains += trains; }
    void PostHighScore(int leaderboard, int score) override { highScores.push_back({leaderboard, score}); }
    int CityLevelForCurrentObjective() const override { return 2; }
    bool SetLevelCompletion(int level, int completion) override {
        completions.push_back({level, completion});
        // True reports that the level is now complete, and the statistics keep that answer as
        // didLevelUpDuringRound.
        return completion >= 100;
    }
    void SendIncrementEvent(const std::string& event, int amount) override {
        // The amount is joined to the name, so two trains read as DELIVERED_TRAINS+2 and one
        // comparison checks names, amounts and order.
        events.push_back(event + "+" + std::to_string(amount));
    }
    void AddToBank(const sy::CurrencyAmount& amount, sy::CurrencyQueueID) override {
        coinsGiven += amount.value;
    }
    // Both ways of paying feed the same sum, so the total holds whether coins were paid at the
    // tally or at once.
    void AddToBank(const sy::CurrencyAmount& amount, float, float) override { coinsGiven += amount.value; }

    int rounds = 0, totalTrainsOfCity = 0, freightOfCity = 0, coinsOfCity = 0, gameTrains = 0, coinsGiven = 0;
    std::vector<std::pair<int, int>> highScores, completions;
    std::vector<std::string> events;
};

class CrashScreen : public sy::LevelStatsScreens {
  public:
    // With this screen enabled a crash destroys cargo value; a round without it loses nothing.
    bool CrashScreenEnabled() const override { return true; }
};

class LevelStatsTest : public round_test::RoundTest {
  protected:
    // Fills the context with its services before the statistics receive it, and begins in the
    // state before the game, so that a test can raise events there first.
    void SetUp() override {
        RoundTest::SetUp();
        cargo_test::UseABC();  // A 1, B 2, C 5 coins
        controller.level->leaderboard = 7;
        engine::GameObject& go = engine::GameObject::Create("LevelStats");
        stats = &go.AddComponent<LevelStats>();
        sy::RoundContext& context = sy::RoundContext::On(go);
        context.SetCurrencyBank(&progress);
        context.SetLevel(&controller);
        context.SetStatsProgress(&progress);
        context.SetStatsCity(&progress);
        context.SetStatsPlayServices(&progress);
        stats->SetRound(context);
        Begin();  // [PreGame]
    }
    /// What the round's parts raise for the statistics to count.
    sy::LevelStatsFeeds& Feeds() { return stats->round()->statsFeeds(); }
    void StartRound() {
        gsm().ChangeState(round_test::GameState::Game);
        Apply();
    }
    // Raises the events in the order a star lives through: all attached first, then the collected,
    // then the dropped. The counts are independent, so a test may collect every star and still
    // drop one.
    void Stars(int spawned, int collected, int dropped = 0) {
        for (int i = 0; i < spawned; ++i)
            Feeds().OnStarAttachedToTrain.Invoke();
        for (int i = 0; i < collected; ++i)
            Feeds().OnStarCollected.Invoke();
        for (int i = 0; i < dropped; ++i)
            Feeds().OnStarDroppedFromTrain.Invoke();
    }
    void Deliver(const std::string& kind, int units) {
        // One event stands for one unit of cargo.
        for (int i = 0; i < units; ++i)
            Feeds().OnCargoSuccessfullyDelivered.Invoke(cargo::Make(kind), sy::Destination("1"));
    }

    FakeController controller;
    FakeProgress progress;
    LevelStats* stats = nullptr;
};

TEST_F(LevelStatsTest, LeavingPreGameRestartsTheFinishedCountsButKeepsRunningTrains) {
    // Five trains are known before the start and two of them finish, one delivered and one missed.
    // Leaving the opening state takes those two off the total, so the 3 still running remain.
    for (int i = 0; i < 5; ++i)
        ++stats->trainsTotal;
    Feeds().OnTrainScoreCounted.Invoke(true);
    Feeds().OnTrainScoreCounted.Invoke(false);
    int began = 0;
    // The subscription is kept in a variable, so that it lasts until the round has begun.
    auto sub = stats->OnLevelBegan.Subscribe([&](LevelStats&) { ++began; });
    StartRound();
    EXPECT_EQ(stats->trainsTotal, 3);
    EXPECT_EQ(stats->trainsDelivered, 0);
    EXPECT_EQ(stats->trainsMissed, 0);
    EXPECT_EQ(began, 1);
}

struct StarCase {
    int spawned, collected, dropped;
    sy::EndGameReason reason;
    int written;
};

class LevelStatsStarTest : public LevelStatsTest, public testing::WithParamInterface<StarCase> {};

// The percentage is collected over spawned, so 3 of 4 gives 75. A full set is written as 100 when
// time runs out with no star dropped; a dropped star, a crash or a finished goal holds it at 99,
// which does not level up.
TEST_P(LevelStatsStarTest, CompletionIsWrittenFromTheStars) {
    const StarCase c = GetParam();
    StartRound();
    Stars(c.spawned, c.collected, c.dropped);
    // The reason must arrive before the tally, because the tally decides on the completion with
    // it.
    Feeds().OnLevelEnded.Invoke(c.reason);
    stats->TallyEarningsAndFinishLevel();
    EXPECT_EQ(progress.completions, (std::vector<std::pair<int, int>>{{2, c.written}}));
    EXPECT_EQ(stats->didLevelUpDuringRound, c.written >= 100);
}

INSTANTIATE_TEST_SUITE_P(Stars, LevelStatsStarTest,
                         testing::Values(StarCase{4, 3, 0, sy::EndGameReason::TIME_UP, 75},
                                         StarCase{4, 4, 0, sy::EndGameReason::TIME_UP, 100},
                                         StarCase{4, 4, 1, sy::EndGameReason::TIME_UP, 99},
                                         StarCase{4, 4, 0, sy::EndGameReason::CRASHED_TRAINS, 99},
                                         StarCase{4, 4, 0, sy::EndGameReason::FINISHED_GOAL, 99}));

TEST_F(LevelStatsTest, ACompletedRoundWritesEveryResult) {
    StartRound();
    Feeds().OnTrainScoreCounted.Invoke(true);
    Feeds().OnTrainScoreCounted.Invoke(true);
    Deliver("C", 3);  // 15 coins
    // The total is 120 and the second number is not what gets posted.
    sy::GameScoringSystem::OnScoreUpdated.Invoke(120, 20);
    int completed = 0;
    auto sub = stats->OnLevelCompleted.Subscribe([&](LevelStats& s) {
        // The round is already marked as finished when its listeners are called.
        EXPECT_TRUE(s.hasFinished);
        ++completed;
    });
    stats->TallyEarningsAndFinishLevel();
    EXPECT_EQ(progress.rounds, 1);
    EXPECT_EQ(progress.totalTrainsOfCity, 2);
    EXPECT_EQ(progress.gameTrains, 2);
    EXPECT_EQ(progress.freightOfCity, 3);
    EXPECT_EQ(progress.coinsOfCity, 15);
    // The player is paid the same 15 that the city's record shows: three units of C at 5 coins.
    EXPECT_EQ(progress.coinsGiven, 15);
    EXPECT_EQ(progress.highScores, (std::vector<std::pair<int, int>>{{7, 120}}));
    EXPECT_TRUE(progress.completions.empty());  // no stars spawned
    // Each event carries its own amount, one round and two trains.
    EXPECT_EQ(progress.events, (std::vector<std::string>{"FINISHED_ROUND+1", "DELIVERED_TRAINS+2"}));
    EXPECT_EQ(completed, 1);
}

TEST_F(LevelStatsTest, ALevelWithoutALeaderboardWritesNoScoreAndNoCompletion) {
    controller.level->leaderboard = sy::LevelData::LEADERBOARD_INVALID;
    StartRound();
    Stars(4, 4);
    Feeds().OnTrainScoreCounted.Invoke(true);
    Deliver("A", 2);
    stats->TallyEarningsAndFinishLevel();
    EXPECT_TRUE(progress.highScores.empty());
    EXPECT_TRUE(progress.completions.empty());
    EXPECT_EQ(progress.rounds, 1);
    EXPECT_EQ(progress.totalTrainsOfCity, 1);
    EXPECT_EQ(progress.freightOfCity, 2);
    EXPECT_EQ(progress.coinsOfCity, 2);
    // All four stars were collected and none dropped, so the argument alone turns the answer from
    // true to false.
    EXPECT_FALSE(stats->DidAchieveAllStars(true));
    EXPECT_TRUE(stats->DidAchieveAllStars(false));
}

TEST_F(LevelStatsTest, QuittingFromPauseWritesNoCoinsNoCompletionAndGivesNothing) {
    StartRound();
    Stars(4, 3);
    Feeds().OnTrainScoreCounted.Invoke(true);
    Deliver("B", 2);
    sy::GameScoringSystem::OnScoreUpdated.Invoke(40, 40);
    gsm().PushState(round_test::GameState::Pause);
    Apply();
    std::vector<LevelStats::FinishLevelReason> quits;
    // Listening before the load matters, since the quit is reported during the scene event.
    auto sub = stats->OnLevelQuit.Subscribe(
        [&](LevelStats&, LevelStats::FinishLevelReason r) { quits.push_back(r); });
    // The load of the world from pause is a quit to the menu. Trains, freight and the score are
    // kept, while the 4 coins for two units of B are neither recorded nor paid.
    sy::LoadingBarDisplay::OnPreLoadScene.Invoke(sy::Scenes::World);
    EXPECT_EQ(quits,
              (std::vector<LevelStats::FinishLevelReason>{LevelStats::FinishLevelReason::QUIT_TO_MENU}));
    EXPECT_EQ(progress.rounds, 1);
    EXPECT_EQ(progress.totalTrainsOfCity, 1);
    EXPECT_EQ(progress.freightOfCity, 2);
    EXPECT_EQ(progress.highScores, (std::vector<std::pair<int, int>>{{7, 40}}));
    EXPECT_EQ(progress.coinsOfCity, 0);
    EXPECT_TRUE(progress.completions.empty());
    EXPECT_EQ(progress.coinsGiven, 0);
    EXPECT_TRUE(stats->hasFinished);
}

TEST_F(LevelStatsTest, RestartingFromPauseIsARestartAndLoadingOutsidePauseWritesNothing) {
    StartRound();
    // Still in the game state, so this load is ignored and no round is recorded.
    sy::LoadingBarDisplay::OnPreLoadScene.Invoke(sy::Scenes::Game);  // not paused
    EXPECT_EQ(progress.rounds, 0);
    gsm().PushState(round_test::GameState::Pause);
    Apply();
    std::vector<LevelStats::FinishLevelReason> quits;
    auto sub = stats->OnLevelQuit.Subscribe(
        [&](LevelStats&, LevelStats::FinishLevelReason r) { quits.push_back(r); });
    // The same event now comes from pause. The scene decides the reason: loading the game again is
    // a restart, loading the world is a quit.
    sy::LoadingBarDisplay::OnPreLoadScene.Invoke(sy::Scenes::Game);
    EXPECT_EQ(quits,
              (std::vector<LevelStats::FinishLevelReason>{LevelStats::FinishLevelReason::RESTART_LEVEL}));
}

TEST_F(LevelStatsTest, AfterACrashLossAndASalvageEveryUnitIsPaidOnce) {
    CrashScreen screen;
    // The screen has to be known before the crash, or the cargo would not be destroyed.
    stats->round()->SetStatsScreens(&screen);
    StartRound();
    Deliver("A", 4);
    int lost = 0;
    auto sub = stats->OnLostCollectedCargo.Subscribe([&](LevelStats&) { ++lost; });
    stats->DestroyCargoValue();
    EXPECT_EQ(lost, 1);
    // Two of the four delivered units are lost, half of the cargo.
    EXPECT_EQ(stats->cargoStats.totalCrashed(), 2);
    stats->ReclaimDestroyedCargo();
    // Reclaiming pays for all four units of A at 1 coin, the two that survived and the two that
    // were lost.
    EXPECT_EQ(progress.coinsGiven, 4);
    // The salvage collects two more pieces of the wreck.
    for (int i = 0; i < 2; ++i) {
        Feeds().OnCargoSuccessfullyDelivered.Invoke(cargo::Make("C"), sy::Destination("2"));
        // The event above counts the delivery and this call pays for it at once. Two units of C at
        // 5 coins bring the sum from 4 to 14.
        stats->ImmediateBankCargo(cargo::Make("C"), 0.5f, 0.5f);
    }
    EXPECT_EQ(progress.coinsGiven, 14);
    stats->TallyEarningsAndFinishLevel();
    // The tally finds everything already paid and adds nothing, but still records the full 14 for
    // the city.
    EXPECT_EQ(progress.coinsGiven, 14);  // nothing paid twice
    EXPECT_EQ(progress.coinsOfCity, 14);
}

TEST_F(LevelStatsTest, WithoutTheCrashScreenACrashDestroysNoCargo) {
    StartRound();
    Deliver("A", 4);
    stats->DestroyCargoValue();
    EXPECT_EQ(stats->cargoStats.totalCrashed(), 0);
}

TEST_F(LevelStatsTest, SpawnedTrainsCountTheirCargoByDestination) {
    struct Train : sy::ILevelStatsTrain {
        sy::Destination d{"3"};
        const sy::Destination& destination() const override { return d; }
        // Two units of one kind and one of another, to show that spawned cargo is counted by kind
        // and that the train itself counts once.
        std::vector<sy::Cargo> CargoOnCarriages() const override {
            return {cargo::Make("A"), cargo::Make("A"), cargo::Make("B")};
        }
    } train;
    StartRound();
    stats->HandleOnTrainSpawned(train);
    EXPECT_EQ(stats->trainsTotal, 1);
    EXPECT_EQ(stats->cargoStats.Get(cargo::Make("A")).spawned, 2);
    EXPECT_EQ(stats->cargoStats.Get(cargo::Make("B")).spawned, 1);
}

TEST_F(LevelStatsTest, PickupsCountWithTheirValue) {
    StartRound();
    const sy::CurrencyAmount coins{"Coins", 3};
    Feeds().OnPickedUpToken.Invoke(&coins);
    // A pickup without a currency amount still raises the count to 2, while the value stays at the
    // first one's 3.
    Feeds().OnPickedUpToken.Invoke(nullptr);
    EXPECT_EQ(stats->numPickupsThisRound, 2);
    EXPECT_EQ(stats->pickupValueCollectedThisRound.ValueOf("Coins"), 3);
}

TEST_F(LevelStatsTest, ResetStarsTakesTheSettledStarsOffTheSpawnedCount) {
    StartRound();
    Stars(5, 2, 1);
    // Two collected and one dropped are settled, so 5 - 2 - 1 leaves 2 spawned stars still open,
    // and both settled counts restart at 0.
    stats->ResetStars();
    EXPECT_EQ(stats->starsSpawnedInLevel, 2);
    EXPECT_EQ(stats->starsCollected, 0);
    EXPECT_EQ(stats->starsDroppedFromTrains, 0);
}

}  // namespace
