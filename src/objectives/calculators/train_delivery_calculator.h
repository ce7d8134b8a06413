#pragma once
// ObjectiveCalculatorTrainDelivery: the round-statistics calculator. It follows the round's statistics
// train by train and at the round's end: single-round kinds keep the best round, total kinds add each
// round's count to the value the objective had when the round began. Rounds elsewhere than the home city
// count only for the score kinds that name a target city.
#include "objectives/calculators/objective_calculator.h"

namespace sy {
class LevelStats;
class Train;
}  // namespace sy

namespace sy::objectives {

class ObjectiveCalculatorTrainDelivery : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

    /// Whether the kind is one this calculator measures.
    static bool Measures(ObjectiveType type);
    /// The statistics rule with the round's statistics (also called by the events).
    void ApplyStatistics(const LevelStats& stats);
    void HandleTrainExited(const Train& train);
    void HandleLevelBegan();

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundResultsJoined(LevelStats& results) override;
    void RoundJoined(TrainsRound& round) override;

  private:
    bool IsSpecialTrainType() const;
    int xProgressAtLevelStart_ = 0;
    int xProgressInRound_ = 0;
};

}  // namespace sy::objectives
