#pragma once
// What follows the field merge of two saves: open objectives that the merged progress shows as complete
// are closed. The objective system tells which objectives are active; until it exists nothing is active.
#include <string>
#include <vector>

#include "playerdata/map_coord.h"

namespace sy {

class PlayerDataStore;

/// An objective the objective system holds open at a city.
struct ActiveCityObjective {
    std::string city;              // the city's name (its key in the save's levelProgress)
    MapCoord cityCoord;            // where the city's open objective is held
    std::string objectiveSaveKey;  // the objective's key in the city's progress map
};

/// Removes from the merged save's open objectives each active one whose city progress shows it fully
/// complete, then logs "Open After Merge: [...]".
void RepairOpenObjectivesAfterMerge(PlayerDataStore& merged, const std::vector<ActiveCityObjective>& active);

}  // namespace sy
