#pragma once
// Calculators of things done in a round or around it: targets smashed (120 a share of a full round's
// targets, 121 the best round, 122 in total), boosts used (130 in the round, 131 in total), tutorials
// (150 completed, 155 their round's goal met) and a tile pack bought in the shop (232).
#include "objectives/calculators/objective_calculator.h"

namespace sy {
class IngameBoost;
class LevelStats;
}  // namespace sy

namespace sy::objectives {

class SmashTargetsObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;
    static constexpr const char* COUNTER_NAME = "TokenCounter";

    void HandleLevelBegan();
    void HandleTokenPickedUp();
    void HandleLevelCompleted(const LevelStats& stats);

    int xProgressAtLevelStart = 0;
    int xProgressInRound = 0;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundResultsJoined(LevelStats& results) override;
    void ObjectiveClosed() override;

  private:
    /// No home, or the round is played at home.
    bool CityMatches() const;

    /// The tokens of the round under way, heard from its beginning.
    engine::Subscription roundTokens_;
};

class BoostsObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundResultsJoined(LevelStats& results) override;
    void ObjectiveClosed() override;

  private:
    void HandleBoostActivated(IngameBoost& boost);

    /// The boosts of the round under way, heard from its beginning.
    engine::Subscription roundBoosts_;
};

/// The tutorial events come from the tutorials through ObjectiveSeams (they are built on the objectives);
/// the round's goal events come from the round itself.
class ObjectiveCalculatorTutorial : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;
    /// The tutorial in question: the first per-play tutorial of the row's level override, else the row's.
    std::string TutorialInQuestion() const;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    /// Follows the progress of the round's goal.
    void RoundJoined(TrainsRound& round) override;
};

class BuyTilePackObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override { return xProgress() > 0; }
    void ObjectiveOpened() override;
};

}  // namespace sy::objectives
