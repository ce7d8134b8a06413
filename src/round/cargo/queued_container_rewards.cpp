/*
 * Works on the saved list of unopened reward containers that the caller passes in, and keeps no
 * state of its own. Enqueue adds at the back and Remove takes out a single match, so the entries
 * stay in the order they were added. Equal ids may stand in the list together, since nothing here
 * checks for duplicates.
 */
#include "round/cargo/queued_container_rewards.h"

#include <algorithm>
#include <functional>

#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "round/cargo/cargo.h"

namespace sy::container_rewards {

std::size_t GetHashCode(const RewardBoxID& id) {
    return std::hash<std::string>{}(id.rewardName) * 31 + cargo::GetHashCode(id.cargoType);
}

std::string ToString(const RewardBoxID& id) {
    return "[QueuedContainerRewards: " + id.rewardName + "]";
}

RewardBoxID Enqueue(QueuedContainerRewards& queue, const engine::Prefab& reward, const Cargo& kind) {
    return Enqueue(queue, reward.name, kind);
}

RewardBoxID Enqueue(QueuedContainerRewards& queue, const std::string& rewardName, const Cargo& kind) {
    RewardBoxID id{rewardName, kind};
    queue.queuedContainerNames.push_back(id);
    return id;
}

bool Remove(QueuedContainerRewards& queue, const RewardBoxID& id) {
    std::vector<RewardBoxID>& list = queue.queuedContainerNames;
    // The search runs from the front, so of two equal ids the older goes: removing A from A, B, A
    // leaves B, A.
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) {
        list.erase(it);
        return true;
    }
    // Another container in its place would lose the player a reward they have not opened.
    engine::Log::Error("Failed to remove cargo {0} from queued cargo: it is not queued; nothing removed",
                       ToString(id));
    return false;
}

const QueuedContainerRewards& Merge(const QueuedContainerRewards& local,
                                    const QueuedContainerRewards& server) {
    // Only the counts are compared: 3 local entries against 2 give the local queue, 2 against 2
    // the server's. The result refers to one of the arguments, so it must not outlive them.
    return local.queuedContainerNames.size() > server.queuedContainerNames.size() ? local : server;
}

}  // namespace sy::container_rewards
