/*
 * Reads the points for locomotives and other carriages from a scoring asset's authored fields.
 */
#include "round/scoring/game_scoring_data.h"

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(GameScoringData);

void GameScoringData::Read(const engine::FieldReader& r) {
    r.Read("scorePerLoco", scorePerLoco);
    r.Read("scorePerCarriage", scorePerCarriage);
}

}  // namespace sy
