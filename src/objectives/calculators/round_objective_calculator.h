#pragma once
// RoundObjectiveCalculator: objectives met by one whole round at home (every train delivered, every
// train missed, every star, no star with enough trains, the full day). X progress becomes 1 once a round
// meets the condition and stays 1.
#include "objectives/calculators/objective_calculator.h"

namespace sy {
class LevelStats;
}

namespace sy::objectives {

class RoundObjectiveCalculator : public ObjectiveCalculator {
  public:
    static constexpr int COMPLETED = 1;
    using ObjectiveCalculator::ObjectiveCalculator;
    void HandleLevelCompleted(const LevelStats& stats);

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundResultsJoined(LevelStats& results) override;
};

/// ObjectiveCalculatorAllStars: the home city's unlocked city level has reached X.
class ObjectiveCalculatorAllStars : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundResultsJoined(LevelStats& results) override;
};

/// CrashObjectiveCalculator: trains crashed in one round at home.
class CrashObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundJoined(TrainsRound& round) override;
};

}  // namespace sy::objectives
