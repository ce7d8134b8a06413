#pragma once
// The merge of the A/B group of two saves: an assigned group beats Unassigned, and of two assigned
// groups the one of the earlier install wins, so a player keeps the group first drawn.
#include "playerdata/merge/merging.h"

namespace sy {

class PlayerDataStore;

class ABGroupMerger final : public IMergeable<PlayerDataStore> {
  public:
    explicit ABGroupMerger(PlayerDataStore& mergedSave) : merged(mergedSave) {}
    void Merge(const PlayerDataStore& local, const PlayerDataStore& server, MergingInfo info) override;
    PlayerDataStore& merged;
};

}  // namespace sy
