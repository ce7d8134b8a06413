#pragma once
// TrainEfficiencyData: one rated trip as the round's difficulty keeps it: the stopped and travel scores (−1
// when not measured), the trip's efficiency (0 to 1) and how much it weighs in the round's average.
namespace sy {

struct TrainEfficiencyData {
    float stoppedScore = -1.0f;
    float travelScore = -1.0f;
    float efficiency = 0.0f;
    float trainWeighting = 0.0f;

    TrainEfficiencyData() = default;
    TrainEfficiencyData(float efficiency_, float stoppedScore_, float travelScore_, float weight)
        : stoppedScore(stoppedScore_),
          travelScore(travelScore_),
          efficiency(efficiency_),
          trainWeighting(weight) {}

    /// The same record with `weightToRemove` less weight.
    TrainEfficiencyData SubtractWeight(float weightToRemove) const {
        TrainEfficiencyData d = *this;
        d.trainWeighting -= weightToRemove;
        return d;
    }

    bool operator==(const TrainEfficiencyData&) const = default;
};

}  // namespace sy
