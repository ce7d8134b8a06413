/*
 * Collects what happens in a round, turns delivered cargo into currency and writes the results to
 * the player's progress at the end. Start subscribes to the round's feeds, which raise the
 * counters and fill cargoStats; leaving PreGame resets them for the new round. Cargo is paid as
 * the difference between cargoStats' total and bankedCargoEarnings, so whatever is paid must also
 * be added to the latter. A round ends through TallyEarningsAndFinishLevel, which banks first, or
 * through a scene load from Pause, which does not; both go through FinishLevel.
 */
#include "round/scoring/level_stats.h"

#include "core/boot/loading_bar_display.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "round/level/level_data.h"
#include "round/level/round_level.h"
#include "round/scoring/game_scoring_system.h"
#include "round/scoring/level_stats_services.h"
#include "round/states/game_state_manager.h"
#include "trains/trains_round.h"

namespace sy {

namespace {

/// The level of the round the statistics count for; null without one.
const RoundLevelController* LevelStatsRoundLevel(const RoundContext* round) {
    return round ? round->level() : nullptr;
}

}  // namespace

SY_REGISTER_COMPONENT(LevelStats);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

void LevelStats::Awake() {
    SingletonBehaviour<LevelStats>::Awake();
    pickupValueCollectedThisRound = {};
    cargoStats.Reset();
}

void LevelStats::Start() {
    subscribedToPreGame_ = GameStateManager::SubscribeToEvent(GameState::PreGame, EventToSubscribe::EventExit,
                                                              this, &LevelStats::OnPreGameExit);
    // The score arrives as a total with the multiplier already applied, so the latest value
    // replaces the old one and the change is ignored.
    subscriptions_.push_back(
        GameScoringSystem::OnScoreUpdated.Subscribe([this](int score, int) { scoreInRound = score; }));
    // The round's own happenings; a scoreboard outside a round counts none.
    RoundContext* round = round_.Get();
    if (GameTimer* timer = round ? round->timer() : nullptr)
        subscriptions_.push_back(
            timer->OnTimeBarFull.Subscribe([this](bool full) { didAchieveMaxTime = full; }));
    if (round) {
        LevelStatsFeeds& feeds = round->statsFeeds();
        subscriptions_.push_back(feeds.OnTrainCrashed.Subscribe([this] { HandleTrainCrashed(); }));
        subscriptions_.push_back(
            feeds.OnTrainScoreCounted.Subscribe([this](bool s) { HandleOnTrainScoreCounted(s); }));
        subscriptions_.push_back(feeds.OnCargoSuccessfullyDelivered.Subscribe(
            [this](const Cargo& c, const Destination& d) { cargoStats.CollectedCargo(c, d); }));
        subscriptions_.push_back(feeds.OnCargoMissDelivered.Subscribe(
            [this](const Cargo& c, const Destination& d) { cargoStats.MissedCargo(c, d); }));
        subscriptions_.push_back(
            feeds.OnLevelEnded.Subscribe([this](EndGameReason r) { gameOverReason = r; }));
        subscriptions_.push_back(feeds.OnStarAttachedToTrain.Subscribe([this] { ++starsSpawnedInLevel; }));
        subscriptions_.push_back(feeds.OnStarCollected.Subscribe([this] { ++starsCollected; }));
        subscriptions_.push_back(
            feeds.OnStarDroppedFromTrain.Subscribe([this] { ++starsDroppedFromTrains; }));
        subscriptions_.push_back(
            feeds.OnPickedUpToken.Subscribe([this](const CurrencyAmount* v) { HandleOnPickedUpToken(v); }));
    }
    subscriptions_.push_back(
        LoadingBarDisplay::OnPreLoadScene.Subscribe([this](Scenes s) { HandleOnPreLoadScene(s); }));

    levelDifficultyManager = std::make_unique<LevelDifficulty>(nullptr, &TrainsRound::Of(*this));
    didLevelUpDuringRound = false;
    const LevelStatsCity* city = round ? round->statsCity() : nullptr;
    // Taken once at the start, so the completion FinishLevel writes goes to the level the round
    // began with, even if the city's current objective moves on meanwhile. Without a city it is 0.
    selectedDifficultyLevel = city ? city->CityLevelForCurrentObjective() : 0;
}

void LevelStats::Update() {
    if (levelDifficultyManager) levelDifficultyManager->UpdateDifficulty();
}

void LevelStats::OnDestroy() {
    // The difficulty is cleaned up while this object is still whole, and the subscriptions go next
    // because their handlers capture it.
    if (levelDifficultyManager) levelDifficultyManager->CleanUp();
    levelDifficultyManager.reset();
    subscriptions_.clear();
    if (subscribedToPreGame_)
        GameStateManager::UnsubscribeFromEvent(GameState::PreGame, EventToSubscribe::EventExit, this,
                                               &LevelStats::OnPreGameExit);
    SingletonBehaviour<LevelStats>::OnDestroy();
}

// --- Round start and counting ---------------------------------------------------------------------------

void LevelStats::OnPreGameExit() {
    // The reset comes before the event, so listeners of OnLevelBegan read the new round's counts.
    ResetStats();
    if (OnLevelBegan.HasSubscribers()) OnLevelBegan.Invoke(*this);
}

void LevelStats::ResetStats() {
    ResetTrains();
    ResetStars();
    ResetCargo();
    didAchieveMaxTime = false;
    hasFinished = false;
    // The difficulty is replaced by a new one here, and the old one gets its CleanUp before it is
    // let go, as in OnDestroy.
    if (levelDifficultyManager) levelDifficultyManager->CleanUp();
    levelDifficultyManager = std::make_unique<LevelDifficulty>(nullptr, &TrainsRound::Of(*this));
}

// The cargo must be on the carriages by this call: what is loaded later is not counted as spawned.
void LevelStats::HandleOnTrainSpawned(const ILevelStatsTrain& train) {
    ++trainsTotal;
    for (const Cargo& kind : train.CargoOnCarriages())
        cargoStats.SpawnedCargo(kind, train.destination());
}

void LevelStats::HandleOnTrainScoreCounted(bool success) {
    if (success)
        ++trainsDelivered;
    else
        ++trainsMissed;
}

void LevelStats::HandleOnPickedUpToken(const CurrencyAmount* value) {
    // A token without a value, passed as null, still counts as a pickup.
    if (value) pickupValueCollectedThisRound += *value;
    ++numPickupsThisRound;
}

void LevelStats::ResetStars() {
    // Stars not yet collected or dropped stay counted: 5 spawned, 2 collected and 1 dropped leave
    // 2. The subtraction needs the old counters, so they are zeroed after it.
    starsSpawnedInLevel -= starsCollected + starsDroppedFromTrains;
    starsCollected = 0;
    starsDroppedFromTrains = 0;
}

// With 10 trains counted, 6 delivered, 1 missed and 1 crashed, 2 carry over into the new count.
void LevelStats::ResetTrains() {
    // Trains still running stay counted.
    trainsTotal -= trainsDelivered + trainsMissed + trainsCrashed;
    trainsDelivered = 0;
    trainsMissed = 0;
    trainsCrashed = 0;
}

void LevelStats::ResetCargo() {
    cargoStats.Reset();
    pickupValueCollectedThisRound.Clear();
    wreckCargoBanked = 0;
}

void LevelStats::ResetDifficulty() {
    if (levelDifficultyManager) levelDifficultyManager->ResetDifficulty();
}

// --- Earnings -------------------------------------------------------------------------------------------

void LevelStats::SetRound(RoundContext& round) {
    round_ = &round;
}

RoundContext* LevelStats::round() const {
    return round_.Get();
}

bool LevelStats::CrashScreenEnabled() const {
    // The round's rule, from the player's progress; a round without one asks the linked screens.
    const RoundContext* round = round_.Get();
    // An answer of false from the round is final; only a missing answer goes on to the screens,
    // and with neither the crash screen counts as disabled.
    if (const std::optional<bool> rule = round ? round->crashScreenEnabled() : std::nullopt) return *rule;
    const LevelStatsScreens* screens = round ? round->statsScreens() : nullptr;
    return screens && screens->CrashScreenEnabled();
}

// Returns null after logging the amount when the round has no bank, so callers test the result
// before paying.
CargoCurrencyBank* LevelStats::Bank(const CurrencyAmount& amount) const {
    const RoundContext* round = round_.Get();
    if (CargoCurrencyBank* bank = round ? round->currencyBank() : nullptr) return bank;
    engine::Log::Error("LevelStats: no currency store to give {0} {1} to", amount.value, amount.currency);
    return nullptr;
}

// Pays only what has been earned since the last payment, so it can be called repeatedly: a total
// of 120 with 80 already banked pays 40, and a second call pays 0.
void LevelStats::BankAllEarningsFromCargo() {
    const MultiCurrency unbanked = cargoStats.totalValue() - bankedCargoEarnings;
    for (const CurrencyAmount& amount : unbanked.amounts()) {
        // Nothing to pay needs neither a deposit nor the error Bank logs when there is no store.
        if (amount.value == 0) continue;
        if (CargoCurrencyBank* bank = Bank(amount)) bank->AddToBank(amount, CurrencyQueueID::LEVEL_REWARD);
    }
    bankedCargoEarnings += unbanked;
}

// The cargo loss applies only with the crash screen enabled, but OnLostCollectedCargo is raised
// either way.
void LevelStats::DestroyCargoValue() {
    const RoundContext* round = round_.Get();
    if (CrashScreenEnabled())
        cargoStats.CrashCargo(crashCargoLossMultiplier, round ? round->containerKinds() : nullptr);
    if (OnLostCollectedCargo.HasSubscribers()) OnLostCollectedCargo.Invoke(*this);
}

void LevelStats::ReclaimDestroyedCargo() {
    // Reclaiming comes first, so that any value it returns to the total is part of the difference
    // banked next.
    cargoStats.ReclaimDestroyedCargo();
    BankAllEarningsFromCargo();
    cargoStats.BankAllDeliveredCargo();
    if (OnReclaimLostCargo.HasSubscribers()) OnReclaimLostCargo.Invoke(*this);
}

void LevelStats::ImmediateBankCargo(const Cargo& kind, float screenX, float screenY) {
    cargoStats.ImmediatelyBankCargo(kind);
    ++wreckCargoBanked;
    const CurrencyAmount value = cargo::unitValue(kind);
    if (CargoCurrencyBank* bank = Bank(value)) bank->AddToBank(value, screenX, screenY);
    // Recorded as paid, so the next BankAllEarningsFromCargo allows for this unit when it takes
    // its difference.
    bankedCargoEarnings += value;
}

// Keeps the same books as the overload with a screen position; only the way the bank receives the
// amount differs.
void LevelStats::ImmediateBankCargo(const Cargo& kind, CurrencyQueueID queue) {
    cargoStats.ImmediatelyBankCargo(kind);
    ++wreckCargoBanked;
    const CurrencyAmount value = cargo::unitValue(kind);
    if (CargoCurrencyBank* bank = Bank(value)) bank->AddToBank(value, queue);
    bankedCargoEarnings += value;
}

// --- The end of a round ---------------------------------------------------------------------------------

void LevelStats::TallyEarningsAndFinishLevel() {
    // Earnings are handed over before the results are written, and OnLevelCompleted comes last, so
    // its listeners find hasFinished set.
    BankAllEarningsFromCargo();
    FinishLevel(FinishLevelReason::COMPLETED_ROUND);
    if (OnLevelCompleted.HasSubscribers()) OnLevelCompleted.Invoke(*this);
}

void LevelStats::HandleOnPreLoadScene(Scenes scene) {
    GameStateManager* gsm = GameStateManager::instance();
    // Only a scene load with Pause as the top state counts as quitting; any other load leaves the
    // round's results alone.
    if (!gsm || !gsm->IsTopState(GameState::Pause)) return;
    const FinishLevelReason reason =
        scene == Scenes::World ? FinishLevelReason::QUIT_TO_MENU : FinishLevelReason::RESTART_LEVEL;
    FinishLevel(reason);  // earnings not yet banked are not given
    if (OnLevelQuit.HasSubscribers()) OnLevelQuit.Invoke(*this, reason);
}

int LevelStats::LevelLeaderboard() const {
    const RoundLevelController* controller = LevelStatsRoundLevel(round_.Get());
    const LevelData* level = controller ? controller->levelData() : nullptr;
    // A round without a level gives the same value as a level without a leaderboard, so
    // FinishLevel needs a single test before it posts a score.
    return level ? level->leaderboard : LevelData::LEADERBOARD_INVALID;
}

std::string LevelStats::CityName() const {
    const RoundLevelController* controller = LevelStatsRoundLevel(round_.Get());
    const RoundCity* city = controller ? controller->cityLocation() : nullptr;
    return city ? city->name() : std::string();
}

// Writes the results for completed, restarted and quit rounds alike; the reason decides only
// whether star completion and the city's coins are added. Each linked service may be absent, and
// its part is then skipped.
void LevelStats::FinishLevel(FinishLevelReason reason) {
    if (GameTimer* timer = GameTimer::instance()) gameTime = timer->time();
    const RoundLevelController* controller = LevelStatsRoundLevel(round_.Get());
    const RoundCity* roundCity = controller ? controller->cityLocation() : nullptr;
    // A level opened by its path stands for no city: its round adds nothing to a city's record.
    const bool cityRecord = !roundCity || roundCity->keepsProgress();
    // An empty name skips the city writes below. It is intended when the city keeps no progress,
    // and logged as an error when a record was expected.
    const std::string city = cityRecord ? CityName() : std::string();
    const RoundContext* round = round_.Get();
    LevelStatsProgress* progress = round ? round->statsProgress() : nullptr;
    if (!progress) engine::Log::Error("LevelStats: no player progress to write the round's results into");
    if (cityRecord && city.empty())
        engine::Log::Error("LevelStats: the round has no city; its record is not written");

    if (progress && !city.empty())
        progress->AddRoundToCity(city, trainsDelivered, cargoStats.totalDelivered());
    // The overall train total does not depend on a city, so it is written for a round without one
    // too.
    if (progress) progress->AddTotalTrainsDelivered(trainsDelivered);
    const int leaderboard = LevelLeaderboard();
    const bool hasLeaderboard = leaderboard != LevelData::LEADERBOARD_INVALID;
    if (progress && hasLeaderboard) progress->PostHighScore(leaderboard, scoreInRound);

    // A restarted or quit round gets no star completion and no coins for its city.
    if (reason == FinishLevelReason::COMPLETED_ROUND) {
        // At least one star must have spawned, which also keeps the division below from dividing
        // by zero.
        if (starsSpawnedInLevel >= 1 && hasLeaderboard) {
            // Whole-number division rounds down: 2 of 3 stars give 66.
            int completion = starsCollected * 100 / starsSpawnedInLevel;
            // 100 is kept for rounds that pass DidAchieveAllStars. With 4 of 4 stars collected but
            // an end other than TIME_UP, the level gets 99.
            if (completion >= 100 && !DidAchieveAllStars(true)) completion = 99;
            if (LevelStatsCity* cityLevels = round ? round->statsCity() : nullptr)
                didLevelUpDuringRound = cityLevels->SetLevelCompletion(selectedDifficultyLevel, completion);
        }
        if (progress && !city.empty()) progress->AddCoinsToCity(city, coinsThisRound());
    }

    if (LevelStatsPlayServices* services = round ? round->statsPlayServices() : nullptr) {
        services->SendIncrementEvent(LevelStatsPlayServices::FINISHED_ROUND, 1);
        services->SendIncrementEvent(LevelStatsPlayServices::DELIVERED_TRAINS, trainsDelivered);
    }
    hasFinished = true;
}

bool LevelStats::DidAchieveAllStars(bool requiresLeaderboards) const {
    // Only a round that ran out its time qualifies; one ended with FINISHED_GOAL does not,
    // whatever its stars.
    if (gameOverReason != EndGameReason::TIME_UP) return false;
    if (requiresLeaderboards && LevelLeaderboard() == LevelData::LEADERBOARD_INVALID) return false;
    // The first test keeps a round with 0 of 0 stars from passing as complete, and a single
    // dropped star is enough to fail.
    return starsSpawnedInLevel > 0 && starsCollected == starsSpawnedInLevel && starsDroppedFromTrains == 0;
}

}  // namespace sy
