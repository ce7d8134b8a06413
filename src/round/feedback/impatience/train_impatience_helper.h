#pragma once
// TrainImpatienceHelper: makes a stopped train impatient. Owned by the train's touch controller (made
// through the impatience factory the round registers), it counts how long the train has stood still,
// shows the warning a little before the train's patience runs out and then starts the engine itself. The
// first time a train runs out of patience it fires a red ring over the level: every other stopped train
// catches the impatience when the ring reaches it and restarts soon after.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "round/feedback/impatience/impatience_counter.h"
#include "trains/data/component_controller_data.h"
#include "trains/train_impatience.h"

namespace sy {

class Train;
class TrainController;
struct ImpatienceEvents;

class TrainImpatienceHelper : public ITrainImpatience {
  public:
    using ImpatienceData = ComponentControllerData::ImpatienceData;
    static constexpr const char* SPAWN_POOL_IMPATIENCE_RING = "GamePool";

    explicit TrainImpatienceHelper(TrainController& controller);

    /// This train's own countdown reached its warning (a caught impatience does not raise it).
    engine::Event<> OnTrainWarning;

    /// The stopping limit: the round's difficulty row (clamped to the table); the end-of-round time once
    /// the time bar has filled; else by impatience and whether the track ahead is blocked. 0 without rows.
    static float GetMaxStoppingTime(const ImpatienceData& data, int difficulty, bool didAchieveMaxTime,
                                    bool isImpatient, bool isBlocked);
    /// Makes the factory that gives every touch controller a helper.
    static void Register();

    void UpdateImpatience(float seconds) override;
    void CatchViralImpatience() override;
    bool isShowingImpatientWarning() const override { return counter_.showingWarning(); }

    float GetStoppedTime() const { return counter_.timeSpentStopped(); }
    bool IsImpatient() const { return isImpatient_; }
    bool canTriggerViralImpatience() const { return canTriggerViralImpatience_; }
    float CalculateMaxStoppingTime() const;

  private:
    /// The impatience events of this train's round (its ImpatienceEvents); null outside a round.
    ImpatienceEvents* RoundEvents() const;

    bool TrainMoving() const;
    void SetShowingWarning(bool value);
    void MakeAllTrainsImpatient();
    void SpawnRing();

    TrainController& controller_;
    ImpatienceData data_;
    ImpatienceCounter counter_;
    bool isImpatient_ = false;
    bool canTriggerViralImpatience_ = true;
};

}  // namespace sy
