#pragma once
// ComponentLookAheadData: where a train looks ahead for closed exits and slower trains (TrainLookAhead).
#include <string_view>
#include <vector>

#include "trains/component_base/train_component_data.h"

namespace sy {

class ComponentLookAheadData : public TrainComponentData {
  public:
    std::vector<float> lookAheadPoints;
    float minDistance = 5.0f;
    float brokenTrackStopDistance = 10.0f;
    bool dontSlowForTrainsInFront = false;

    std::string_view ComponentType() const override { return "TrainLookAhead"; }
    void Read(const engine::FieldReader& r) override;

    float minDistanceSq() const { return minDistance * minDistance; }
    bool slowForTrainsInFront() const { return !dontSlowForTrainsInFront; }
};

}  // namespace sy
