#pragma once
// State_MergeUserProfiles: the queued map event that shows the merge window while the back end holds a
// server copy of the save that waits for a decision and can be merged. It asks again after each load of
// the server copy. The window follows the runner's state; the runner itself shows nothing.
#include <memory>

#include "mapscreens/states/i_state_runner.h"
#include "mapscreens/states/merge/save_merge_source.h"

namespace sy {

class State_MergeUserProfiles : public IStateRunner {
  public:
    /// Where the pending copy is asked about; the back end when unset.
    std::shared_ptr<SaveMergeSource> source;

    bool ShouldShow() override;
    void Init() override;
    void Show() override {}
    void Cleanup() override { updated_ = {}; }

    SaveMergeSource& Source();

  private:
    engine::Subscription updated_;
};

}  // namespace sy
