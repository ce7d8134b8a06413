/*
 * Fills the score weights from the reader's fields, checking the length of the one table before it
 * is copied into the fixed array.
 */
#include "worldmap/network/network_scoring_data.h"

#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(NetworkScoringData);

void NetworkScoringData::Read(const engine::FieldReader& r) {
    hubWeighting = r.Get<int>("hubWeighting");
    // Read into a vector first so that a table of any length can be counted; three entries are
    // reported as "got 3".
    const auto multipliers = r.Get<std::vector<int>>("directConnectionMultipliers");
    if (multipliers.size() != directConnectionMultipliers.size())
        r.Fail("directConnectionMultipliers",
               "needs one entry per tile tier (4), got " + std::to_string(multipliers.size()));
    for (std::size_t i = 0; i < directConnectionMultipliers.size(); ++i)
        directConnectionMultipliers[i] = multipliers[i];
    minimumScorePerConnection = r.Get<int>("minimumScorePerConnection");
    inefficiencyMultiplier = r.Get<int>("inefficiencyMultiplier");
    danglingBranchMultiplier = r.Get<int>("danglingBranchMultiplier");
    wastedInAllConnectionsMultiplier = r.Get<int>("wastedInAllConnectionsMultiplier");
    // The key repeats the member's spelling; the JSON must use the same letters or the field
    // counts as missing.
    wastedInDirectConnectionsMupliter = r.Get<int>("wastedInDirectConnectionsMupliter");
    tilesUsedMultiplier = r.Get<int>("tilesUsedMultiplier");
    citiesMultiplier = r.Get<int>("citiesMultiplier");
    totalMultiplier = r.Get<int>("totalMultiplier");
}

}  // namespace sy
