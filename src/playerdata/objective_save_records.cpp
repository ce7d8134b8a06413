/*
 * Answers completion queries from two places, the per-objective map and the compressed id list,
 * and makes a distributor record whose next update time is the current time.
 */
#include "playerdata/objective_save_records.h"

#include <algorithm>

#include "core/zintu_time.h"

namespace sy {

int ObjectiveProgressMap::CountCompletedObjectives() const {
    int count = static_cast<int>(compressedCompletedObjectives.size());
    for (const auto& [key, progress] : objectives) {
        if (progress.completed()) ++count;
    }
    return count;
}

bool ObjectiveProgressMap::IsObjectiveFullyComplete(const std::string& key) const {
    // A map entry decides alone: unless it is FINALIZED the answer is false, even when the list
    // holds the key.
    if (const auto it = objectives.find(key); it != objectives.end())
        return it->second.state == ObjectiveProgress::State::FINALIZED;
    return std::find(compressedCompletedObjectives.begin(), compressedCompletedObjectives.end(), key) !=
           compressedCompletedObjectives.end();
}

ObjectiveDistributorSaveData ObjectiveDistributorSaveData::Create() {
    ObjectiveDistributorSaveData data;
    data.nextUpdateTime = ZintuTime::UtcNow();
    return data;
}

}  // namespace sy
