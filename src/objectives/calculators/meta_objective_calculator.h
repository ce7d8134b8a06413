#pragma once
// MetaObjectiveCalculator: an objective about another objective (X is that objective's id): complete once
// the other has completed (500) or had its reward collected (501). The other's state is read when this
// opens, so an objective already done before counts at once.
#include <memory>

#include "objectives/calculators/objective_calculator.h"

namespace sy::objectives {

class MetaObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override { return xProgress() > 0; }
    void ObjectiveOpened() override;
    void ObjectiveClosed() override;

  private:
    void Examine(const CityObjective& target);
    CityObjective* target_ = nullptr;
};

/// One-event objectives: any shipment hurried (230), any shipment train bought (231).
class ShipmentActionObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override { return xProgress() > 0; }
    void ObjectiveOpened() override;
};

/// GlobalObjectiveCalculator: the player's network: the target city connected (320), X cities (321), X
/// factories (322) or X locations (323) connected.
class GlobalObjectiveCalculator : public ObjectiveCalculator {
  public:
    using ObjectiveCalculator::ObjectiveCalculator;

  protected:
    bool IsCompleted() override;
    void ObjectiveOpened() override;
    void RoundResultsJoined(LevelStats& results) override;
    /// A layout left after editing may have connected the goal.
    void MapJoined(MapContext& map) override;
};

}  // namespace sy::objectives
