#pragma once
// TrainLayout: creates the train's carriages from the layout data (how many, which carriage for which
// position and destination) and, after every update, places them one behind the other along the train's
// track history, dropping a connection once the whole train has passed it.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace sy {

class Carriage;
class Train;

class TrainLayout : public TrainComponentUpdate {
  public:
    /// How far ahead of the history's position the front of the locomotive is placed.
    static constexpr float TRAIN_FRONT_POSITION_OFFSET = 20.0f;

    std::shared_ptr<TrainComponentData> componentData;
    /// The carriages' total mass when they were created (the engine's braking divides by it).
    float totalWeight = 0.0f;

    void PositionCarriages();
    void ForceUpdateLayout() { PositionCarriages(); }

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override {}
    void TrainLateUpdate() override { PositionCarriages(); }

  private:
    engine::Ref<Train> owner_;
    engine::Subscription postInitialise_;
    // The carriages being placed, copied first (a carriage's events may change the train's list); kept so
    // that placing them every frame does not allocate.
    std::vector<engine::Ref<Carriage>> placing_;
    bool placingNow_ = false;
};

}  // namespace sy
