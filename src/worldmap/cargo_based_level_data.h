#pragma once
// CargoBasedLevelData: a level a city plays in place of its own while a given cargo is the next one
// waiting there (a city file's "levelDataForCargoTypes" entry), and the special round it makes.
#include <string>

#include "playerdata/records/other_save_records.h"
#include "round/level/level_data.h"

namespace sy {

struct CargoBasedLevelData {
    LevelData::SpecialRound specialRoundType = LevelData::SpecialRound::None;
    /// The waiting cargo that selects this level.
    Cargo cargo;
    /// Resource path of the level data played instead.
    std::string levelData;
};

}  // namespace sy
