#pragma once
// The saved queue of unopened reward containers (the save's queuedContainerRewards, oldest first) and the
// identity of one container: the name of its reward box template and its cargo kind.
#include <cstddef>
#include <string>
#include <vector>

#include "playerdata/records/other_save_records.h"

namespace engine {
class Prefab;
}

namespace sy::container_rewards {

/// hash(rewardName) × 31 + hash(cargoType).
std::size_t GetHashCode(const RewardBoxID& id);
/// "[QueuedContainerRewards: {0}]" with the reward name.
std::string ToString(const RewardBoxID& id);

/// Appends the container of `reward` (its template's name) and `kind`, and returns its id.
RewardBoxID Enqueue(QueuedContainerRewards& queue, const engine::Prefab& reward, const Cargo& kind);
RewardBoxID Enqueue(QueuedContainerRewards& queue, const std::string& rewardName, const Cargo& kind);
inline const std::vector<RewardBoxID>& GetAllContainers(const QueuedContainerRewards& queue) {
    return queue.queuedContainerNames;
}
inline bool HasRewardQueued(const QueuedContainerRewards& queue) {
    return !queue.queuedContainerNames.empty();
}
/// Removes the first equal id and answers true. With none equal nothing is removed (logged as an error)
/// and the answer is false.
bool Remove(QueuedContainerRewards& queue, const RewardBoxID& id);
/// The server's queue, unless the local one holds more entries: that queue itself, not a copy.
const QueuedContainerRewards& Merge(const QueuedContainerRewards& local,
                                    const QueuedContainerRewards& server);

}  // namespace sy::container_rewards
