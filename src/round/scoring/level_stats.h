#pragma once
// LevelStats: the round's scoreboard (the Game scene's one instance, new for every round). It counts what
// happens in a round from the end of PreGame (trains, stars, pickups, the score, the cargo per kind), applies
// the crash loss of cargo and its reclaim after a salvage, gives the round's cargo earnings to the player,
// and when the round is finished writes the results into the player's progress: the city's record, the
// game-wide trains total, the high-score table and the city level's star completion. It asks for no save:
// the end of the round has just saved, and the next save writes these changes.
#include <memory>
#include <string>
#include <vector>

#include "core/boot/scenes.h"
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "round/cargo/cargo_currency.h"
#include "round/cargo/cargo_round_stats.h"
#include "round/level/level_difficulty.h"
#include "round/states/end_game_reason.h"

namespace sy {

class RoundContext;

/// What the statistics read of a train that has just spawned.
class ILevelStatsTrain {
  public:
    virtual ~ILevelStatsTrain() = default;
    virtual const Destination& destination() const = 0;
    /// The cargo pieces' kinds, carriage by carriage in order.
    virtual std::vector<Cargo> CargoOnCarriages() const = 0;
};

class LevelStats : public SingletonBehaviour<LevelStats> {
  public:
    static constexpr const char* kResourceName = "LevelStats";

    enum class FinishLevelReason { COMPLETED_ROUND = 0, QUIT_TO_MENU = 1, RESTART_LEVEL = 2 };

    /// The round has begun (its PreGame ended; the counts start from nothing).
    engine::Event<LevelStats&> OnLevelBegan;
    /// The round was played to its end: earnings banked and results written.
    engine::Event<LevelStats&> OnLevelCompleted;
    /// The round was left from the pause menu, for the map or a restart (its unbanked earnings are lost).
    engine::Event<LevelStats&, FinishLevelReason> OnLevelQuit;

    /// This round's collected cargo was lost in a crash / was reclaimed after a salvage.
    engine::Event<LevelStats&> OnLostCollectedCargo;
    engine::Event<LevelStats&> OnReclaimLostCargo;

    float crashTokenLossMultiplier = 0.5f;
    float crashCargoLossMultiplier = 0.5f;

    int trainsDelivered = 0;
    int trainsMissed = 0;
    int trainsCrashed = 0;
    int trainsTotal = 0;
    int starsDroppedFromTrains = 0;
    int starsCollected = 0;
    int starsSpawnedInLevel = 0;
    int numPickupsThisRound = 0;
    /// Cargo units a salvage took from the wreck and banked this round.
    int wreckCargoBanked = 0;
    TotalCargoRoundStats cargoStats;
    MultiCurrency pickupValueCollectedThisRound;
    MultiCurrency bankedCargoEarnings;
    float gameTime = 0.0f;
    int scoreInRound = 0;
    int selectedDifficultyLevel = 0;
    EndGameReason gameOverReason = EndGameReason::TIME_UP;
    bool didAchieveMaxTime = false;
    bool hasFinished = false;
    bool didLevelUpDuringRound = false;
    std::unique_ptr<LevelDifficulty> levelDifficultyManager;

    float TokenLossMultiplier() const { return crashTokenLossMultiplier; }
    int selectedDifficulty() const { return selectedDifficultyLevel; }
    int cargoDeliveredThisRound() const { return cargoStats.totalDelivered(); }
    MultiCurrency cargoValueThisRound() const { return cargoStats.totalValue(); }
    MultiCurrency currencyEarnedInRound() const { return cargoStats.totalValue(); }
    int coinsThisRound() const { return cargoStats.totalValue().ValueOf(CurrencyAmount::COINS); }
    /// Floating point: infinite or not a number without spawned stars.
    float starsCollectedPercent() const {
        return static_cast<float>(starsCollected) * 100.0f / static_cast<float>(starsSpawnedInLevel);
    }
    float deliveryAccuracy() const {
        return static_cast<float>(trainsDelivered) / static_cast<float>(trainsTotal);
    }

    /// The round it counts for: its earnings go to the round's currency store. The round's assembly hands
    /// it over when it makes the statistics; without one the earnings are logged and not given.
    void SetRound(RoundContext& round);
    /// The round it counts for; null before it is handed one (and once that is gone).
    RoundContext* round() const;

    // The round screens' calls.
    /// Banks the unbanked earnings, writes the completed round's results and raises OnLevelCompleted.
    void TallyEarningsAndFinishLevel();
    bool DidAchieveAllStars(bool requiresLeaderboards) const;
    /// A crash ended the round: with the crash screen in use the unbanked cargo loses its share; then
    /// OnLostCollectedCargo in any case.
    void DestroyCargoValue();
    /// A crash costs the round its cargo and may offer a salvage: the round's rule says so (the player has
    /// laid tiles), else the round's screens.
    bool CrashScreenEnabled() const;
    /// A salvaged piece of cargo is paid out from its screen point.
    void ImmediateBankCargo(const Cargo& kind, float screenX, float screenY);
    /// A salvaged piece of cargo is paid out at once, its coins queued under `queue` for the box that
    /// shows it on the count-up to send flying.
    void ImmediateBankCargo(const Cargo& kind, CurrencyQueueID queue);
    void ReclaimDestroyedCargo();
    void UndoCrash() { trainsCrashed = 0; }
    void CountTrainsAsDelivered(int count) { trainsDelivered += count; }

    // Counting.
    void HandleOnTrainSpawned(const ILevelStatsTrain& train);
    void HandleOnTrainScoreCounted(bool success);
    void HandleTrainCrashed() { ++trainsCrashed; }
    void HandleOnPickedUpToken(const CurrencyAmount* value);
    void HandleOnPreLoadScene(Scenes scene);
    void OnPreGameExit();

    // Resets (tutorial steps).
    void ResetStars();
    void ResetTrains();
    void ResetCargo();
    void ResetDifficulty();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ResetStats();
    void BankAllEarningsFromCargo();
    void FinishLevel(FinishLevelReason reason);
    int LevelLeaderboard() const;
    std::string CityName() const;
    /// The round's currency store, or null (logged, naming the amount) when the round has none.
    CargoCurrencyBank* Bank(const CurrencyAmount& amount) const;

    engine::Ref<RoundContext> round_;
    std::vector<engine::Subscription> subscriptions_;
    bool subscribedToPreGame_ = false;
};

}  // namespace sy
