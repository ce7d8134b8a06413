#pragma once
// TutorialFlaggedSpawnData: the random-item spawn data to use for each state of the player's tutorial
// flags; the first entry whose condition holds decides. `Condition` is the tutorials' flag test, with
// `bool CheckCondition(const Progress&) const`.
#include <memory>
#include <vector>

#include "round/spawning/random_spawn_data.h"

namespace sy {

template <typename T, typename Condition>
struct TutorialFlaggedSpawnData {
    struct TutorialFlaggedPickupSpawnData {
        std::shared_ptr<RandomSpawnData> spawnData;
        Condition condition;
    };

    std::vector<TutorialFlaggedPickupSpawnData> tokenSpawnData;

    /// The spawn data of the first entry whose condition holds for `progress`, when it is of kind T; null
    /// when it is of another kind (later entries are not tried) or when no condition holds.
    template <typename Progress>
    std::shared_ptr<T> GetRandomSpawnData(const Progress& progress) const {
        for (const TutorialFlaggedPickupSpawnData& entry : tokenSpawnData) {
            if (entry.condition.CheckCondition(progress))
                return std::dynamic_pointer_cast<T>(entry.spawnData);
        }
        return nullptr;
    }
};

}  // namespace sy
