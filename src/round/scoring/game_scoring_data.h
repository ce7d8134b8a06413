#pragma once
// GameScoringData: what a carriage that leaves by its correct exit is worth, before the multiplier
// ("type": "GameScoringData"; fields scorePerLoco and scorePerCarriage, 10 each when left out).
#include "engine/assets/data_asset.h"

namespace sy {

class GameScoringData : public engine::DataAsset {
  public:
    void Read(const engine::FieldReader& r) override;

    /// Points for the locomotive (carriage 0 of its train).
    int scorePerLoco = 10;
    /// Points for every other carriage.
    int scorePerCarriage = 10;

    int GetCarriageScore(bool isLoco) const { return isLoco ? scorePerLoco : scorePerCarriage; }
};

}  // namespace sy
