#pragma once
// TrainSpeedOnClearExit: lets a train run faster once it is on its target track and nothing stands
// between it and its exit (optionally only once the player has laid it a connection). The top speed is
// multiplied while that holds and divided back when it stops holding or the component goes.
#include <memory>

#include "trains/component_base/train_component.h"

namespace sy {

class ComponentSpeedOnClearExitData;
class Train;

class TrainSpeedOnClearExit : public TrainComponentUpdate {
  public:
    /// Samples along the path ahead are this far apart, and a carriage this near a sample blocks it.
    static constexpr float PATH_STEP = 10.0f;
    static constexpr float PATH_CLEARANCE_SQ = PATH_STEP * PATH_STEP;
    /// Samples looked at, at most: a path that never leaves the level (a loop) counts as blocked beyond.
    static constexpr int MAX_PATH_SAMPLES = 1000;

    std::shared_ptr<ComponentSpeedOnClearExitData> data;
    bool didSpeedUp = false;
    bool hasEverMadeConnection = false;

    /// No carriage of another train lies near a sample of the train's path to its exit, starting one step
    /// ahead of it. Always true when the data does not ask for the check.
    bool IsPathClear() const;
    /// On the target track, the path clear, and a connection laid if the data asks for one.
    bool ShouldSpeedUp();

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    void SetSpeedUp(bool on);
};

}  // namespace sy
