/*
 * Keeps the two stores of an ObjectiveProgressMap, the key list and the records, in step, and
 * stamps new distributor records with the game clock.
 */
#include "playerdata/records/objective_save_records.h"

#include <algorithm>
#include <unordered_set>

#include "core/time/zintu_time.h"

namespace sy {

// With 3 listed keys and records in COMPLETE, INPROGRESS and FINALIZED the result is 5.
int ObjectiveProgressMap::CountCompletedObjectives() const {
    int count = static_cast<int>(compressedCompletedObjectives.size());
    for (const auto& [key, progress] : objectives) {
        if (progress.completed()) ++count;
    }
    return count;
}

// A record outranks the list: a listed key whose record is still INPROGRESS gives false. COMPLETE
// is not enough either.
bool ObjectiveProgressMap::IsObjectiveFullyComplete(const std::string& key) const {
    if (const auto it = objectives.find(key); it != objectives.end())
        return it->second.state == ObjectiveProgress::State::FINALIZED;
    return std::find(compressedCompletedObjectives.begin(), compressedCompletedObjectives.end(), key) !=
           compressedCompletedObjectives.end();
}

// List [a, b, a] with records b INPROGRESS, c FINALIZED and d COMPLETE becomes list [a, b, c] with
// d as the one record left.
void ObjectiveProgressMap::CompressCompletedObjectives() {
    std::vector<std::string> listed;
    std::unordered_set<std::string> seen;
    for (const std::string& key : compressedCompletedObjectives) {
        if (seen.insert(key).second) listed.push_back(key);
    }
    for (const auto& [key, progress] : objectives) {
        if (progress.state == ObjectiveProgress::State::FINALIZED && seen.insert(key).second)
            listed.push_back(key);
    }
    compressedCompletedObjectives = std::move(listed);
    SaveDict<ObjectiveProgress> kept;
    for (auto& [key, progress] : objectives) {
        // The set now holds old and new listed keys, so a listed key loses its record whatever its
        // state.
        if (!seen.contains(key)) kept.emplace(key, ObjectiveProgress(progress));
    }
    objectives = std::move(kept);
}

void ObjectiveProgressMap::ClearProgressForObjective(const std::string& key) {
    std::erase(compressedCompletedObjectives, key);
    objectives.erase(key);
}

ObjectiveDistributorSaveData ObjectiveDistributorSaveData::Create() {
    ObjectiveDistributorSaveData data;
    data.nextUpdateTime = ZintuTime::UtcNow();
    return data;
}

}  // namespace sy
