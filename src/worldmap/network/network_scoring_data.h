#pragma once
// NetworkScoringData: the weights of the network score (data/worldmap/NetworkScoringData.json, "type":
// "NetworkScoringData"). Every field is required; a missing one, or a multiplier table without exactly
// one entry per tile tier, fails the load with the file and field named.
#include <array>

#include "engine/assets/data_asset.h"

namespace sy {

class NetworkScoringData : public engine::DataAsset {
  public:
    void Read(const engine::FieldReader& r) override;

    int hubWeighting = 0;
    /// By the weakest tier of a directly joined pair's path, Wood to Platinum.
    std::array<int, 4> directConnectionMultipliers{};
    int minimumScorePerConnection = 0;
    int inefficiencyMultiplier = 0;
    int danglingBranchMultiplier = 0;
    int wastedInAllConnectionsMultiplier = 0;
    int wastedInDirectConnectionsMupliter = 0;
    int tilesUsedMultiplier = 0;
    int citiesMultiplier = 0;
    int totalMultiplier = 0;
};

}  // namespace sy
