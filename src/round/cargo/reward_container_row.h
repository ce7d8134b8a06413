#pragma once
// RewardContainerRow: the row of reward containers waiting to be opened, beside the XP bar, as whoever
// wins or hands over a container reaches it. The row records a new container in the save's queue and
// shows it flying in; the economy's row display implements it. A round's context holds its screen's row;
// the map's context holds the map's; a reward given with no row goes straight into the save's queue.
#include "playerdata/records/other_save_records.h"

namespace engine {
class Transform;
}

namespace sy {

class RewardContainerRow {
  public:
    /// A new container of `id`, won at `start` (or at the first slot), joins the save's queue and the row.
    virtual void QueueRewardBoxForCollection(const RewardBoxID& id, engine::Transform* start) = 0;
    /// Shows a container already in the save's queue (recorded when it was won) flying in from `start`.
    virtual void ShowQueuedRewardBox(const RewardBoxID& id, engine::Transform* start) = 0;

  protected:
    RewardContainerRow() = default;
    RewardContainerRow(const RewardContainerRow&) = default;
    RewardContainerRow& operator=(const RewardContainerRow&) = default;
    virtual ~RewardContainerRow() = default;
};

}  // namespace sy
