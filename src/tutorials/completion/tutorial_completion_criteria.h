#pragma once
// TutorialCompletionCriteria: a condition of the game after a tutorial's last step (deliver trains, finish
// without a crash) that must be met before the tutorial counts as completed. A criterion watches while it
// is checking and reports its verdict once: it stops watching first, then reports success or failure; a
// round quit before the verdict cancels it. One asset may be shared: its run-time state belongs to the one
// tutorial listening at the time.
#include <functional>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"

namespace sy {

class LevelStats;
class TrainsRound;

class TutorialCompletionCriteria : public engine::DataAsset {
  public:
    using ReportCallback = std::function<void(bool success)>;
    using CancelCallback = std::function<void()>;

    bool IsCheckingForCriteria() const { return isChecking_; }

    /// The round whose trains and results (its statistics) the criterion watches from its next start (null:
    /// none, outside a round).
    void SetRound(TrainsRound* round, LevelStats* results = nullptr);

    /// Adds the listener's callbacks (replacing any earlier ones of the same listener), then starts
    /// watching unless it already does.
    void StartListeningForCriteria(const void* listener, ReportCallback criteriaCallback,
                                   CancelCallback cancelledCallback);
    /// Removes the listener's callbacks, then stops watching when it did.
    void StopListeningForCriteria(const void* listener);
    /// Stops watching (when it did), then reports the verdict to every listener.
    void ReportCriteria(bool success);
    /// Stops watching (when it did), then tells every listener that the criterion's round was quit.
    void Cancel();

  protected:
    /// The round set last; null when none was or it has gone.
    TrainsRound* round() const;
    /// The round's statistics set last; null when none were or they have gone.
    LevelStats* results() const;
    virtual void StartCheckingForCriteria() = 0;
    virtual void StopCheckingForCriteria() = 0;

  private:
    struct Listener {
        const void* owner;
        engine::Subscription reported;
        engine::Subscription cancelled;
    };
    engine::Event<bool> onCriteriaReported_;
    engine::Event<> onCriteriaCancelled_;
    std::vector<Listener> listeners_;
    bool isChecking_ = false;
    engine::Ref<TrainsRound> round_;
    engine::Ref<LevelStats> results_;
};

}  // namespace sy
