#pragma once
// TrainStarsLevelData: a level's star tuning ("type": "TrainStarsLevelData"): how long in total a train may
// stand stopped before it loses its star, and how many collected stars fill the star-power bar (1 to 5:
// the bar's sound tables hold five entries; a value outside is logged and clamped).
#include "engine/assets/data_asset.h"

namespace sy {

class TrainStarsLevelData : public engine::DataAsset {
  public:
    static constexpr int MIN_STARS_TO_STEP_UP = 1;
    static constexpr int MAX_STARS_TO_STEP_UP = 5;

    void Read(const engine::FieldReader& r) override;

    float stoppedTimeToLoseStar = 2.0f;
    int numberOfStarsToStepUp = 3;
};

}  // namespace sy
