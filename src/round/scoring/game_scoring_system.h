#pragma once
// GameScoringSystem: the round's running score and its integer multiplier (the Game scene's one instance).
// The score is shown through a counted display whose target is the score. GameMultiplierScoringSystem is the
// kind a round uses: each carriage that leaves by its correct exit adds its points times the multiplier of
// that moment, star power raises the multiplier and each collision lowers it, never below 1. Nothing here is
// saved; the level statistics copy the total from OnScoreUpdated.
#include <memory>

#include "core/display/fluid_number_display.h"
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "round/scoring/game_scoring_data.h"

namespace sy {

class GameScoringSystem : public SingletonBehaviour<GameScoringSystem> {
  public:
    static constexpr const char* kResourceName = "GameScoringSystem";

    /// (new value, requested change)
    using ValueChangedDelegate = engine::Event<int, int>;
    static inline ValueChangedDelegate OnScoreUpdated;
    static inline ValueChangedDelegate OnMultiplierUpdated;

    /// Point values, set in the scene.
    std::shared_ptr<const GameScoringData> scoringData;
    FluidNumberDisplay scoreDisplayNumber;

    int scoreMultiplier() const { return scoreMultiplier_; }
    /// Raises no event.
    void SetScoreMultiplier(int value) { scoreMultiplier_ = value; }

    /// Adds the points times the multiplier of this moment, then raises OnScoreUpdated.
    void AddScore(int unmultipliedScore);
    /// Moves the multiplier by `multi`, never below 1, then raises OnMultiplierUpdated with `multi`.
    void AddMultiplier(int multi);
    int GetScore() const { return scoreDisplayNumber.target(); }
    /// Score 0 at once and multiplier 1; raises OnScoreUpdated (0, 0) only.
    virtual void Reset();
    void DoOnScoreUpdated(int score, int change);

  protected:
    void Start() override;

  private:
    int scoreMultiplier_ = 1;
};

class GameMultiplierScoringSystem : public GameScoringSystem {
  public:
    /// Added to the multiplier when star power fills.
    int multiplierIncrease = 1;
    /// Added to the multiplier at each train collision.
    int removeMultiplierOnCrash = -1;

    /// Authored fields: "scoringData" (resource path of a GameScoringData), "multiplierIncrease",
    /// "removeMultiplierOnCrash".
    void Read(const engine::FieldReader& r);

    void HandleOnCarriageScoreCounted(bool isLocomotive, bool success);
    void HandleOnStarPowerFilled();
    void HandleOnTrainCollision();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription carriageCounted_;
    engine::Subscription starPowerFilled_;
    engine::Subscription trainCollision_;
};

}  // namespace sy
